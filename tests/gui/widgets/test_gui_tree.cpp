/*
 * Checks how a widget tree passes input and updates to its widgets, moves the focus, finds widgets
 * by id, orders drawing and treats widgets it owns or is lent. Probe widgets write their input,
 * update and draw calls into a log shared with the test and answer with a kind set beforehand, so
 * the order of calls can be compared as a list of strings. A dispatch asks children before their
 * parent and ends at the first answer that is not null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/result_codes.h"
#include "engine/gui/widgets/gui_tree.h"
#include "gui/support/scripted_input.h"

using ZOR::ZC_GUI_OBJECT;

namespace {

// A widget that answers each input with a chosen kind (0: nothing), records
// the order in which it was asked and drawn, and carries a made-up texture.
class ProbeWidget : public ZC_GUI_OBJECT {
public:
    ProbeWidget(int32_t id, std::vector<std::string>* log, const char* name, int texture = 0)
        : ZC_GUI_OBJECT(id), log(log), name(name), texture(texture) {}

    ZS_GUI_EVENT* OnPointerDown() override { return Answer("down", downKind); }
    ZS_GUI_EVENT* OnPointerUp() override { return Answer("up", 0); }
    ZS_GUI_EVENT* OnPointerMove() override { return Answer("move", 0); }
    ZS_GUI_EVENT* Update() override { return Answer("update", updateKind); }
    void Draw() override { log->push_back(name + ":draw"); }
    // The number becomes a pointer that is only good for comparing, so nothing may dereference it;
    // 0, the default, stands for no texture.
    ZCTexture* GetTexture() override { return reinterpret_cast<ZCTexture*>(static_cast<intptr_t>(texture)); }

    int downKind = 0;
    int updateKind = 0;
    bool consume = false;

private:
    // Logs first, so a call shows up even when it answers nothing. Consume outranks a kind that is
    // set as well.
    ZS_GUI_EVENT* Answer(const char* what, int kind) {
        log->push_back(name + ":" + what);
        if (consume) return GuiEventConsumed();
        return kind == 0 ? nullptr : Report(kind);
    }

    std::vector<std::string>* log;
    std::string name;
    int texture;
};

// Members are destroyed in reverse order, so the log goes before the tree and its widgets. A
// probe's destructor must therefore not write to the log.
struct TreeFixture : ::testing::Test {
    ProbeWidget* Make(int id, const char* name, int texture = 0) { return new ProbeWidget(id, &log, name, texture); }

    test::ScriptedInput input;
    ZCGuiTree tree;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TreeFixture, ChildrenAnswerBeforeParentsAndTheFirstSiblingWins) {
    ProbeWidget* panel = Make(1, "panel");
    ProbeWidget* first = Make(2, "first");
    ProbeWidget* second = Make(3, "second");
    first->downKind = EVENT_PRESS;
    second->downKind = EVENT_PRESS;
    panel->downKind = EVENT_PRESS;
    panel->AddChild(first);
    panel->AddChild(second);
    tree.AddObject(panel);

    // The walk asks first, gets a press and ends there, so second and panel, which would answer
    // too, leave no trace in the log.
    ZS_GUI_EVENT* answer = input.Press(tree);
    ASSERT_TRUE(IsGuiEventRecord(answer));
    EXPECT_EQ(answer->id, 2);
    EXPECT_EQ(answer->kind, EVENT_PRESS);
    EXPECT_EQ(tree.GetLastEvent(), answer);
    EXPECT_EQ(log, (std::vector<std::string>{"first:down"}));
}

TEST_F(TreeFixture, FocusMovesToTheAnsweringBranchAndClearsTheOthers) {
    ProbeWidget* panel = Make(1, "panel");
    ProbeWidget* before = Make(2, "before");
    ProbeWidget* beforeChild = Make(3, "beforeChild");
    ProbeWidget* button = Make(4, "button");
    ProbeWidget* after = Make(5, "after");
    before->AddChild(beforeChild);
    panel->AddChild(before);
    panel->AddChild(button);
    panel->AddChild(after);
    tree.AddObject(panel);

    struct Case {
        const char* what;
        bool update;
        int kind;
        bool panelFocus;
        bool afterFocus;
    };
    const Case cases[] = {
        {"press moves focus and clears every other child", false, EVENT_PRESS, true, false},
        {"click moves focus", false, EVENT_CLICK, true, false},
        {"kind 2 moves focus", false, EVENT_FOCUS, true, false},
        {"activate moves focus", false, EVENT_ACTIVATE, true, false},
        {"enter does not move focus", false, EVENT_ENTER, false, true},
        {"drag does not move focus", false, EVENT_DRAG, false, true},
        {"an update clears only the children before the answer", true, EVENT_PRESS, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts with panel and button unfocused and both neighbours focused. SetFocus
        // passes down to children, which is how beforeChild gets its focus, but not up, so panel
        // stays without.
        tree.GetRoot()->SetFocus(false);
        before->SetFocus(true);
        after->SetFocus(true);
        button->downKind = c.update ? 0 : c.kind;
        button->updateKind = c.update ? c.kind : 0;
        ZS_GUI_EVENT* answer = c.update ? tree.Update() : input.Press(tree);
        ASSERT_EQ(test::KindOf(answer), c.kind);
        EXPECT_EQ(panel->HasFocus(), c.panelFocus);
        EXPECT_EQ(tree.GetRoot()->HasFocus(), c.panelFocus);
        EXPECT_EQ(before->HasFocus(), !c.panelFocus);
        EXPECT_EQ(beforeChild->HasFocus(), !c.panelFocus);
        // With an update the walk clears before, gets the button's answer and stops, so after is
        // not reached and keeps its focus. With a press it is cleared too.
        EXPECT_EQ(after->HasFocus(), c.afterFocus);
    }
}

TEST_F(TreeFixture, TheConsumedAnswerStopsTheWalkWithoutMovingFocus) {
    ProbeWidget* busy = Make(1, "busy");
    ProbeWidget* other = Make(2, "other");
    busy->consume = true;
    other->downKind = EVENT_PRESS;
    other->SetFocus(true);
    tree.AddObject(busy);
    tree.AddObject(other);

    // The consumed answer is not null, so busy ends the walk. It has a kind but is no event
    // record, so callers need IsGuiEventRecord before they treat an answer as an event.
    ZS_GUI_EVENT* answer = input.Press(tree);
    EXPECT_EQ(answer, GuiEventConsumed());
    EXPECT_FALSE(IsGuiEventRecord(answer));
    EXPECT_EQ(answer->kind, RESULT_CONSUMED);
    EXPECT_TRUE(other->HasFocus());
    EXPECT_FALSE(IsGuiEventRecord(nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"busy:down"}));
}

TEST_F(TreeFixture, FindByIdSearchesPreOrderAndNeverAnswersTheRoot) {
    EXPECT_EQ(tree.FindById(0), nullptr);
    ProbeWidget* a = Make(5, "a");
    ProbeWidget* deep = Make(0, "deep");
    ProbeWidget* b = Make(0, "b");
    ProbeWidget* deepSeven = Make(7, "deepSeven");
    ProbeWidget* c = Make(7, "c");
    a->AddChild(deep);
    b->AddChild(deepSeven);
    tree.AddObject(a);
    tree.AddObject(b);
    tree.AddObject(c);
    // Pre-order visits a, deep, b, deepSeven, c. Id 0 thus gives deep although b is nearer the
    // root, and id 7 gives deepSeven; a search level by level would give b and c.
    EXPECT_EQ(tree.FindById(0), deep);
    EXPECT_EQ(tree.FindById(7), deepSeven);
    EXPECT_EQ(tree.FindById(5), a);
    EXPECT_EQ(tree.FindById(99), nullptr);
}

TEST_F(TreeFixture, ADisabledBranchIsSilentWhateverItsChildrenSay) {
    ProbeWidget* panel = Make(1, "panel");
    ProbeWidget* button = Make(2, "button");
    button->downKind = EVENT_PRESS;
    button->updateKind = EVENT_PRESS;
    panel->AddChild(button);
    tree.AddObject(panel);
    // Disabling panel passes down to the button's own flag. Setting that flag again does not help,
    // because the walk already turns back at the disabled panel.
    panel->SetEnabled(false);
    EXPECT_FALSE(button->IsEnabled());
    button->SetEnabled(true);  // the child's own flag does not matter

    input.MoveTo(tree, 10, 10);
    EXPECT_EQ(input.Press(tree), nullptr);
    EXPECT_EQ(input.Release(tree), nullptr);
    EXPECT_EQ(tree.Update(), nullptr);
    EXPECT_TRUE(log.empty());
    // A move never reached the widget, so its cursor still holds where the
    // input was when it was made.
    EXPECT_EQ(button->GetCursorX(), 0);

    tree.SetEnabled(true);
    EXPECT_EQ(test::KindOf(input.Press(tree)), EVENT_PRESS);
}

TEST_F(TreeFixture, CursorStartsAtTheInputAndFollowsMoves) {
    // Place has to come before Make, because the widget takes its cursor from the input when it is
    // made. MoveTo later sends a move through the tree, so the widget must be added by then.
    input.Place(40, 50);
    ProbeWidget* widget = Make(1, "w");
    EXPECT_EQ(widget->GetCursorX(), 40);
    EXPECT_EQ(widget->GetCursorY(), 50);
    tree.AddObject(widget);
    input.MoveTo(tree, 300, 200);
    EXPECT_EQ(widget->GetCursorX(), 300);
    EXPECT_EQ(widget->GetCursorY(), 200);
}

TEST_F(TreeFixture, HiddenButEnabledWidgetsStillReceiveInput) {
    ProbeWidget* button = Make(1, "button");
    button->downKind = EVENT_PRESS;
    tree.AddObject(button);
    button->SetVisible(false);
    EXPECT_EQ(test::KindOf(input.Press(tree)), EVENT_PRESS);
}

TEST(GroupByTexture, BringsEachTextureTogetherInFirstSeenOrder) {
    std::vector<std::string> log;
    ProbeWidget a1(1, &log, "A1", 1), b1(2, &log, "B1", 2), b2(3, &log, "B2", 2), a2(4, &log, "A2", 1);
    std::vector<ZC_GUI_OBJECT*> list{&a1, &b1, &b2, &a2};
    // Textures 1, 2, 2, 1 become 1, 1, 2, 2. The result equals swapping a2 with b1, which puts b1
    // behind b2, so callers cannot rely on the order within one texture.
    GroupByTexture(list);
    EXPECT_EQ(list, (std::vector<ZC_GUI_OBJECT*>{&a1, &a2, &b2, &b1}));
}

TEST_F(TreeFixture, DrawsDepthByDepthGroupedByTexture) {
    ProbeWidget* panel = Make(1, "panel", 1);
    ProbeWidget* label = Make(2, "label", 2);
    ProbeWidget* button = Make(3, "button", 3);
    ProbeWidget* icon = Make(4, "icon", 2);
    ProbeWidget* top = Make(5, "top", 3);
    ProbeWidget* hidden = Make(6, "hidden", 1);
    panel->AddChild(label);
    panel->AddChild(button);
    panel->AddChild(icon);
    tree.AddObject(panel);
    tree.AddObject(top);
    tree.AddObject(hidden);
    hidden->SetVisible(false);  // the tree draws it anyway; its own Draw decides
    tree.RebuildDrawLists();
    ASSERT_EQ(tree.GetDrawLists().size(), 2u);

    tree.Draw();
    // Depth one is panel, top, hidden with textures 1, 3, 1, so hidden moves up beside panel.
    // Depth two is label, button, icon with 2, 3, 2, so icon moves up beside label.
    EXPECT_EQ(log, (std::vector<std::string>{"panel:draw", "hidden:draw", "top:draw", "label:draw", "icon:draw",
                                             "button:draw"}));

    log.clear();
    panel->DrawTree();  // a subtree drawn by hand follows child order
    EXPECT_EQ(log, (std::vector<std::string>{"panel:draw", "label:draw", "button:draw", "icon:draw"}));

    // Detaching also empties the draw lists, so a later Draw cannot reach the widgets. They then
    // belong to the test, which deletes them.
    tree.DetachAll();
    EXPECT_TRUE(tree.GetDrawLists().empty());
    log.clear();
    tree.Draw();
    EXPECT_TRUE(log.empty());
    delete panel;
    delete top;
    delete hidden;
}

TEST(GuiTreeOwnership, AttachedWidgetsSurviveDetachAllAndTheTree) {
    std::vector<std::string> log;
    ZC_GUI_OBJECT foreignRoot(9);
    ProbeWidget* child = new ProbeWidget(1, &log, "child");
    foreignRoot.AddChild(child);
    foreignRoot.SetPosition(100, 0, 0);
    {
        // The inner scope ends the tree while foreignRoot, which lives on the stack, and its child
        // are still in use. If the tree deleted them, the read of child after the scope would
        // touch freed memory.
        ZCGuiTree tree;
        tree.GetRoot()->SetPosition(5, 0, 0);
        tree.AttachObject(&foreignRoot);
        EXPECT_EQ(foreignRoot.GetParent(), tree.GetRoot());
        // Attaching sets the widget's parent but not its transform's parent, so the root's offset
        // of 5 does not move it.
        EXPECT_EQ(foreignRoot.GetTransform()->parent, nullptr);
        EXPECT_EQ(tree.FindById(1), child);
        tree.DetachAll();
        EXPECT_EQ(tree.FindById(9), nullptr);
    }
    EXPECT_EQ(child->GetTransform()->parent, foreignRoot.GetTransform());
}

TEST(GuiObject, AlphaReachesEveryWidgetBeforeItsOwnHook) {
    struct AlphaProbe : ZC_GUI_OBJECT {
        explicit AlphaProbe(std::vector<float>* seen) : ZC_GUI_OBJECT(1), seen(seen) {}
        void OnAlphaChanged(float value) override {
            seen->push_back(value);
            seen->push_back(GetChildren().empty() ? -1.0f : GetChildren()[0]->GetAlpha());
        }
        std::vector<float>* seen;
    };
    std::vector<float> seen;
    AlphaProbe* parent = new AlphaProbe(&seen);
    parent->AddChild(new AlphaProbe(&seen));
    ZCGuiTree tree;
    tree.AddObject(parent);
    tree.SetAlpha(0.25f);
    // The child's hook runs first and adds 0.25 and, having no children, -1. The parent's hook
    // follows and already finds 0.25 on its child.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, -1.0f, 0.25f, 0.25f}));
}

// A widget whose own reaction puts new widgets beside it (under its parent)
// and then answers nothing, so that the walk over its siblings goes on.
class SproutWidget : public ProbeWidget {
public:
    using ProbeWidget::ProbeWidget;
    // The base call runs before Sprout, so the widget's own log entry is written before its
    // siblings are added.
    ZS_GUI_EVENT* OnPointerDown() override { return Sprout(ProbeWidget::OnPointerDown()); }
    ZS_GUI_EVENT* OnPointerUp() override { return Sprout(ProbeWidget::OnPointerUp()); }
    ZS_GUI_EVENT* OnPointerMove() override { return Sprout(ProbeWidget::OnPointerMove()); }
    ZS_GUI_EVENT* Update() override { return Sprout(ProbeWidget::Update()); }
    std::vector<std::string>* sproutLog = nullptr;

private:
    ZS_GUI_EVENT* Sprout(ZS_GUI_EVENT* answer) {
        // Adds siblings once only; later calls just pass the answer through. The widget needs a
        // parent by then, as the new ones are added to it.
        if (sprouted) return answer;
        sprouted = true;
        // Enough to make the sibling list grow its storage.
        for (int i = 0; i < 8; ++i) GetParent()->AddChild(new ProbeWidget(10 + i, sproutLog, "new"));
        return answer;
    }
    bool sprouted = false;
};

TEST_F(TreeFixture, WidgetsAddedBesideTheAnsweringOneDuringADispatchAreAskedInIt) {
    struct Case {
        const char* what;
        ZS_GUI_EVENT* (ZCGuiTree::*dispatch)();
        const char* kind;
    };
    const Case cases[] = {
        {"press", &ZCGuiTree::OnPointerDown, "new:down"},
        {"release", &ZCGuiTree::OnPointerUp, "new:up"},
        {"move", &ZCGuiTree::OnPointerMove, "new:move"},
        {"update", &ZCGuiTree::Update, "new:update"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // A fresh tree and sprout for each case, because a sprout adds its siblings only once.
        ZCGuiTree grown;
        auto* sprout = new SproutWidget(1, &log, "sprout");
        sprout->sproutLog = &log;
        grown.AddObject(sprout);
        grown.AddObject(Make(2, "after"));
        EXPECT_EQ((grown.*c.dispatch)(), nullptr);
        // Two widgets plus eight new ones make 10. The walk has to cope with a sibling list that
        // grows under it: an iterator kept from before would point into released storage.
        ASSERT_EQ(grown.GetRoot()->GetChildren().size(), 10u);
        // The sprout, the widget after it, then the eight new ones, in one walk.
        ASSERT_EQ(log.size(), 10u);
        EXPECT_EQ(log[1].substr(0, 6), "after:");
        for (size_t i = 2; i < log.size(); ++i) EXPECT_EQ(log[i], c.kind);
    }
}
