/*
 * Tests the sliding switch in a real tree: its state, the knob's position, its click answers and
 * its pixels. The fixture builds the switch on generated images but leaves LoadResources to the
 * tests, since one checks the time before it. Input steps go through the tree, and RunFrames then
 * lets the knob travel; while it moves, a further press leaves the state alone.
 */
#include <gtest/gtest.h>

#include "engine/core/delegate.h"
#include "engine/gui/widgets/gui_checkbox_ios.h"
#include "engine/gui/widgets/gui_panel.h"
#include "gui/support/bot_frames.h"
#include "gui/support/widget_fixture.h"

using ZOR::ZC_GUI_CHECKBOX_IOS;
using test::KindOf;

namespace {

constexpr uint32_t kPanel = 0xFF404040u, kKnob = 0xFFFFFFFFu;
constexpr int kKeyReturn = 0x0D;

// Click records get the widget as their argument.
int gClicks = 0;
int CountClick(intptr_t) {
    ++gClicks;
    return 0;
}

float KnobX(const ZC_GUI_CHECKBOX_IOS& box) { return box.GetKnob()->transform->position.x; }

// A switch of 80 x 30 with a 30 x 30 knob centred at (400, 300): the knob's
// centre travels 25 either side of the panel's.
class Switch : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        WriteStrip("switch_panel.png", 80, 30, {kPanel});
        WriteStrip("switch_knob.png", 30, 30, {kKnob});
        MountImages();
        box = new ZC_GUI_CHECKBOX_IOS(9, "switch_panel.png", "switch_knob.png");
        box->SetPosition(400, 300, 0);
        tree->AddObject(box);
        tree->RebuildDrawLists();
        // The count is global because CountClick is a plain function, so it restarts here for each
        // test.
        gClicks = 0;
        clickRecord.function = &CountClick;
        // The widget holds the address of a fixture member, which outlives it: TearDown deletes
        // the tree before the members go.
        box->clickRecord = &clickRecord;
    }

    // Frames of 0.1 s until the knob stops, at most limit; the frames run.
    int RunFrames(int limit) {
        test::FrameDelta delta(0.1f);
        int frames = 0;
        // The limit ends the loop if the knob never rests, so a caller that needs the end state
        // checks it afterwards.
        while (!box->IsIdle() && frames < limit) {
            tree->Update();
            ++frames;
        }
        return frames;
    }

    ZC_GUI_CHECKBOX_IOS* box = nullptr;
    ZCDelegate clickRecord;
};

TEST_F(Switch, MadeOnWithTheKnobAtTheLeftEndAndIgnoresSettingsBeforeThat) {
    box->SetChecked(false, true);  // no meshes yet: nothing
    EXPECT_TRUE(box->IsChecked());
    tree->LoadResources();
    // Half the free width, (80 - 30) / 2 = 25: on is the left end at -25, off the right end at 25.
    EXPECT_EQ(KnobX(*box), -25.0f);
    EXPECT_EQ(box->GetOffPosition().x, 25.0f);
    box->SetChecked(true, false);  // the current value: no animation
    EXPECT_TRUE(box->IsIdle());
    box->SetChecked(false, true);
    EXPECT_TRUE(box->IsIdle());
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(KnobX(*box), 25.0f);
}

TEST_F(Switch, TwoPressesWithinTheMoveToggleOnce) {
    tree->LoadResources();
    input.MoveTo(*tree, 410, 305);
    EXPECT_EQ(KindOf(input.Press(*tree)), EVENT_CLICK);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_FALSE(box->IsIdle());
    input.Release(*tree);
    {
        test::FrameDelta delta(0.1f);
        tree->Update();
    }
    // The second press still answers a click but changes nothing.
    EXPECT_EQ(KindOf(input.Press(*tree)), EVENT_CLICK);
    EXPECT_FALSE(box->IsChecked());
    // A running move holds back only the toggle: both presses invoked the click record.
    EXPECT_EQ(gClicks, 2);
    const int frames = RunFrames(20);
    EXPECT_TRUE(box->IsIdle());
    EXPECT_LE(frames, 5);  // 0.3 s, after the start frame
    EXPECT_EQ(KnobX(*box), 25.0f);

    input.Release(*tree);
    EXPECT_EQ(KindOf(input.Press(*tree)), EVENT_CLICK);
    EXPECT_TRUE(box->IsChecked());
    RunFrames(20);
    EXPECT_EQ(KnobX(*box), -25.0f);
}

TEST_F(Switch, AnyPressDispatchedOnThePanelToggles) {
    tree->LoadResources();
    input.MoveTo(*tree, 400, 300);
    EXPECT_EQ(KindOf(input.Press(*tree, kKeyReturn)), EVENT_CLICK);
    EXPECT_FALSE(box->IsChecked());
    RunFrames(20);
    // The press already gave the click, so the release has nothing to answer.
    EXPECT_EQ(KindOf(input.Release(*tree, kKeyReturn)), 0);
    EXPECT_EQ(KindOf(input.Press(*tree, 2)), EVENT_CLICK);  // the right button too
    EXPECT_TRUE(box->IsChecked());
    RunFrames(20);
    input.Release(*tree, 2);
    // The panel spans 400 - 40 = 360 to 440.
    input.MoveTo(*tree, 441, 300);  // just off the panel
    EXPECT_EQ(KindOf(input.Press(*tree)), 0);
}

TEST_F(Switch, DisabledSwitchIgnoresEverything) {
    tree->LoadResources();
    // Disabling the tree is enough; the switch's own flag isn't touched by the test.
    tree->SetEnabled(false);
    input.MoveTo(*tree, 400, 300);
    EXPECT_EQ(KindOf(input.Press(*tree)), 0);
    EXPECT_EQ(KindOf(input.Release(*tree)), 0);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(gClicks, 0);
}

TEST_F(Switch, DrawsPanelThenKnobEvenWhenHidden) {
    tree->LoadResources();
    box->SetVisible(false);
    test::TestImage image = DrawTreeImage("switch_on");
    // When on, the knob covers x 360 to 390, and when off 410 to 440, so 380 and 430 swap colours.
    // The mask drops the alpha byte.
    EXPECT_EQ(image.At(380, 300) & 0xFFFFFF, kKnob & 0xFFFFFF);
    EXPECT_EQ(image.At(430, 300) & 0xFFFFFF, kPanel & 0xFFFFFF);
    box->SetChecked(false, true);
    image = DrawTreeImage("switch_off");
    EXPECT_EQ(image.At(380, 300) & 0xFFFFFF, kPanel & 0xFFFFFF);
    EXPECT_EQ(image.At(430, 300) & 0xFFFFFF, kKnob & 0xFFFFFF);
}

TEST_F(Switch, DeletedWhileTheKnobMoves) {
    tree->LoadResources();
    box->SetChecked(false, false);
    delete tree;  // the running move goes with the switch
    // TearDown deletes the tree as well; on null that does nothing.
    tree = nullptr;
}

}  // namespace
