/*
 * Drives the window manager through small described windows and judges it by a shared log and by
 * the list of visible windows. A test describes its windows, loads them together, shows or hides
 * them and steps frames. The windows and the manager's event callback append to the same
 * gWindowLog, so tests clear it just before the step they measure. Handlers that must call back
 * into the manager reach it through a file-wide pointer. The last tests cover the class registry,
 * the loading of window lists and the translation of labels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/graphics/localization.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_confirm.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/gui/windows/window_simple.h"
#include "gui/support/window_fixture.h"

using test::gWindowLog;
using test::LoggingWindow;

namespace {

using Log = std::vector<std::string>;

// The manager's reports only, in order.
Log Reports() {
    Log reports;
    for (const std::string& line : gWindowLog) {
        // rfind with position 0 matches only at the start of the line, so "open.a" is kept while a
        // window's own "a:opened" is left out.
        if (line.rfind("open.", 0) == 0 || line.rfind("close.", 0) == 0 || line.rfind("click.", 0) == 0) {
            reports.push_back(line);
        }
    }
    return reports;
}

// Names come front to back, in the manager's own order, so the first one is the topmost window.
std::vector<std::string> VisibleNames(const ZCWindowManager& manager) {
    std::vector<std::string> names;
    for (const ZCWindow* window : manager.GetVisibleWindows()) names.push_back(window->GetName());
    return names;
}

class WindowManagerTest : public test::WindowFixture {
protected:
    // Descriptions of instantly shown and hidden windows, one per name, with
    // extra attributes (the first of two equal names counts); loaded after
    // the images are mounted.
    void Describe(const std::string& name, const std::string& attributes = "") {
        // The extra attributes go before the defaults so that they win: with
        // _typeOpen='SH_MOVE_DOWN' passed in, the later _typeOpen='none' is ignored and the window
        // slides.
        WriteDescription(name + ".xml", "<window " + attributes + " _type='T' _name='" + name +
                                            "' _typeOpen='none' _typeClose='none'/>");
        names.push_back(name);
    }
    void LoadAll() {
        MountImages();
        for (const std::string& name : names) ASSERT_NE(manager->LoadWindow(name + ".xml"), nullptr) << name;
    }
    // Finds a loaded window whether or not it is shown, so tests can add buttons and callbacks
    // before the first Show.
    ZCWindow* W(const std::string& name) { return manager->FindWindow(name); }

    std::vector<std::string> names;
};

TEST_F(WindowManagerTest, LayersKeepTheLatestOnTopWithinALayer) {
    Describe("a");
    Describe("b");
    Describe("c", "_layer='5'");
    LoadAll();
    manager->Show("c", true);
    manager->Show("a", true);
    manager->Show("b", true);
    // c was shown first but its layer 5 keeps it in front; a and b share a layer, so the later b
    // precedes a. The reports below follow the order of the calls instead.
    EXPECT_EQ(VisibleNames(*manager), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(Reports(), (Log{"open.c", "open.a", "open.b"}));
    EXPECT_TRUE(W("a")->IsOpen());  // a first show opens the window
    EXPECT_EQ(manager->Show("missing", true), nullptr);
    EXPECT_EQ(manager->Hide("missing", true), nullptr);
}

TEST_F(WindowManagerTest, ModalWindowTakesWhatTheTopWindowLeavesAndShieldsThoseBelow) {
    Describe("bottom");
    Describe("modal", "_modal='1' _layer='1'");
    Describe("top", "_layer='2'");
    LoadAll();
    for (const char* name : {"bottom", "modal", "top"}) manager->Show(name, true);
    Frames(1);  // the instant shows end
    gWindowLog.clear();
    EXPECT_TRUE(Press());
    EXPECT_TRUE(Release());
    // The press walks down from the top window and ends at the modal one, so there is no
    // "bottom:down". The log is compared after the release too, which must add no line.
    EXPECT_EQ(gWindowLog, (Log{"top:down", "modal:down"}));
    // Activation: up to and including the modal window.
    gWindowLog.clear();
    manager->UpdateActivation();
    // Lines are counted rather than compared as a whole, so the order of the activation messages
    // is left open here.
    EXPECT_EQ(std::count(gWindowLog.begin(), gWindowLog.end(), "bottom:deactivated"), 1);
    EXPECT_EQ(std::count(gWindowLog.begin(), gWindowLog.end(), "modal:activated"), 1);
    EXPECT_EQ(std::count(gWindowLog.begin(), gWindowLog.end(), "top:activated"), 1);
}

TEST_F(WindowManagerTest, PressOnASlidingWindowIsTaken) {
    Describe("slider", "_typeOpen='SH_MOVE_DOWN'");
    Describe("below", "_layer='0'");
    LoadAll();
    manager->Show("below", true);
    // Not instant, so after the single frame below the slide is still running when the press
    // arrives.
    manager->Show("slider", false);
    Frames(1);
    gWindowLog.clear();
    EXPECT_TRUE(Press());
    EXPECT_EQ(gWindowLog, (Log{"slider:down"}));
    EXPECT_FALSE(Release());  // a release in transition answers nothing
}

TEST_F(WindowManagerTest, ClickReportWithAndWithoutACallback) {
    Describe("options");
    LoadAll();
    AddButton(*W("options"), 4);
    manager->Show("options", true);
    Frames(1);
    gWindowLog.clear();
    // This point lies on the button that AddButton made; the report joins the window's name and
    // the button's id, giving "click.options.4".
    EXPECT_TRUE(ClickAt(512, 384));
    EXPECT_EQ(Reports(), (Log{"click.options.4"}));

    // A null callback turns the reports off. The click still answers true because the button takes
    // it, whereas the one at 100, 100 hits nothing and answers false.
    manager->SetEventCallback(0, nullptr);
    gWindowLog.clear();
    EXPECT_TRUE(ClickAt(512, 384));
    EXPECT_EQ(Reports(), Log{});
    EXPECT_FALSE(ClickAt(100, 100));
}

TEST_F(WindowManagerTest, TwoHidesEndingInOneFrameLeaveInTwoFramesUpperFirst) {
    Describe("low");
    Describe("high", "_layer='1'");
    LoadAll();
    manager->Show("low", true);
    manager->Show("high", true);
    Frames(2);
    // Even an instant hide is finished by a later frame, not by this call: the log is cleared
    // after it and still receives both close reports. Each frame takes out one window, the higher
    // layer first.
    manager->HideAll(true);
    gWindowLog.clear();
    Frames(1);
    EXPECT_EQ(Reports(), (Log{"close.high"}));
    Frames(1);
    EXPECT_EQ(Reports(), (Log{"close.high", "close.low"}));
    EXPECT_TRUE(manager->GetVisibleWindows().empty());
}

// Callbacks are plain functions that carry only an integer, so they find the manager here. A test
// that installs one of these handlers must set the pointer to its own manager first.
ZCWindowManager* gManager = nullptr;
void ShowOther(intptr_t, int32_t) {
    gWindowLog.push_back("handler");
    gManager->Show("other", true);
    // The click walk is still going through the visible windows, so the new one must not be in the
    // list yet.
    EXPECT_TRUE(gManager->FindVisibleWindow("other") == nullptr);
}

TEST_F(WindowManagerTest, ShowFromAClickHandlerWaitsForTheWalk) {
    Describe("title");
    Describe("other");
    LoadAll();
    gManager = manager.get();
    AddButton(*W("title"), 3);
    W("title")->SetEventCallback(EVENT_CLICK, 0, &ShowOther);
    manager->Show("title", true);
    Frames(1);
    gWindowLog.clear();
    ClickAt(512, 384);
    // The put-off show is carried out after the click has been reported, which is why "open.other"
    // comes second. Being the later one in the same layer, other then stands in front of title.
    EXPECT_EQ(Reports(), (Log{"click.title.3", "open.other"}));
    EXPECT_EQ(VisibleNames(*manager), (std::vector<std::string>{"other", "title"}));
}

void HideAllThenShow(intptr_t, int32_t) {
    // HideAll makes a walk of its own inside the click's walk. Its end must not end the outer one,
    // or the Show that follows would change the list while the click still goes through it.
    gManager->HideAll(false);
    gManager->Show("other", true);
    EXPECT_TRUE(gManager->IsDispatching());
}

TEST_F(WindowManagerTest, HideAllInsideAWalkKeepsTheWalkDeferring) {
    Describe("title");
    Describe("other");
    LoadAll();
    gManager = manager.get();
    AddButton(*W("title"), 3);
    W("title")->SetEventCallback(EVENT_CLICK, 0, &HideAllThenShow);
    manager->Show("title", true);
    Frames(1);
    gWindowLog.clear();
    ClickAt(512, 384);
    EXPECT_EQ(Reports(), (Log{"click.title.3", "open.other"}));
    // Once the outer walk is over the manager must be back to normal, otherwise later shows would
    // go on being deferred.
    EXPECT_FALSE(manager->IsDispatching());
}

// Runs while the window's hide is ending, when its entry is still in the visible list; showing it
// again must reuse that entry and not add a second.
void ShowSelf(intptr_t) { gManager->Show("phoenix", true); }

TEST_F(WindowManagerTest, ShowFromTheHiddenCallbackKeepsOneEntry) {
    Describe("phoenix");
    LoadAll();
    gManager = manager.get();
    W("phoenix")->SetUserCallback(ZCWindow::USER_HIDDEN, 0, &ShowSelf);
    manager->Show("phoenix", true);
    Frames(1);
    manager->Hide("phoenix", true);
    // This frame ends the hide and runs the hidden callback, which shows the window again before
    // it can be taken out.
    Frames(1);
    EXPECT_EQ(VisibleNames(*manager), (std::vector<std::string>{"phoenix"}));
    EXPECT_TRUE(W("phoenix")->IsShown());
    // Further frames make sure that no belated removal takes the window out after all.
    Frames(2);
    EXPECT_EQ(VisibleNames(*manager), (std::vector<std::string>{"phoenix"}));
    // The listener hears of the second show too (the window never left).
    EXPECT_EQ(Reports(), (Log{"open.phoenix", "open.phoenix"}));
}

void ShowLate(intptr_t) { gManager->Show("late", true); }

TEST_F(WindowManagerTest, WindowShownByAnActivationHookJoinsAfterTheWalk) {
    Describe("a");
    Describe("modal", "_modal='1'");
    Describe("late");
    LoadAll();
    gManager = manager.get();
    W("modal")->SetUserCallback(ZCWindow::USER_ACTIVATED, 0, &ShowLate);
    manager->Show("a", true);
    gWindowLog.clear();
    manager->Show("modal", true);  // the activation walk runs the hook
    // All three share a layer, so the order is by time of showing: late entered last and comes
    // first.
    EXPECT_EQ(VisibleNames(*manager), (std::vector<std::string>{"late", "modal", "a"}));
    // The late window opens at once; it enters the list when the walk is over.
    EXPECT_EQ(gWindowLog, (Log{"modal:opened", "modal:activated", "late:opened", "a:deactivated", "open.modal",
                               "open.late"}));
    EXPECT_FALSE(manager->IsDispatching());
}

// A window whose click handlers throw its widget tree away and build a new
// one, from its own button hook or from the click callback.
class RebuildWindow : public LoggingWindow {
public:
    // The base class logs the press first. The rebuild then deletes the tree holding the pressed
    // button, so code that runs after this hook must not touch that widget again.
    void OnButton(int32_t id) override {
        LoggingWindow::OnButton(id);
        if (rebuildInHook) Rebuild();
    }
    void Rebuild() {
        // Resources are released while the old tree still exists. The new root must be tied to the
        // window's rootTransform again, or it would no longer follow the window's placement.
        guiTree->ReleaseResources();
        delete guiTree;
        guiTree = new ZCGuiTree();
        guiTree->GetRoot()->GetTransform()->parent = rootTransform;
    }
    bool rebuildInHook = false;
};

// Window factory for the manager: it loads the window from its description itself and hands the
// new object to the caller.
ZCWindow* MakeRebuildWindow(const pugi::xml_document& document) {
    auto* window = new RebuildWindow();
    window->Load(document.document_element());
    return window;
}

// The integer must hold a RebuildWindow pointer, as the test below registers it.
void RebuildFromCallback(intptr_t window, int32_t) { reinterpret_cast<RebuildWindow*>(window)->Rebuild(); }

class ClickRebuild : public WindowManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClickRebuild, ReportReadsTheIdBeforeTheHandlersRebuildTheTree) {
    const bool inHook = GetParam();
    Describe("options");
    // Replaces the fixture's manager to bring in the other factory. The new manager starts without
    // a listener, so the callback has to be set again before any report can be logged.
    manager = std::make_unique<ZCWindowManager>(&MakeRebuildWindow, nullptr);
    manager->SetEventCallback(0, &test::LogManagerEvent);
    LoadAll();
    auto* window = static_cast<RebuildWindow*>(W("options"));
    window->rebuildInHook = inHook;
    // Only one route rebuilds in each run: the hook when the parameter is true, the click callback
    // when it is false.
    if (!inHook) window->SetEventCallback(EVENT_CLICK, reinterpret_cast<intptr_t>(window), &RebuildFromCallback);
    AddButton(*window, 4);
    manager->Show("options", true);
    Frames(1);
    gWindowLog.clear();
    EXPECT_TRUE(ClickAt(512, 384));
    // Id 4 must still be reported although its button is gone by then; the empty root checked next
    // proves that the rebuild did happen.
    EXPECT_EQ(Reports(), (Log{"click.options.4"}));
    EXPECT_TRUE(window->GetGuiTree()->GetRoot()->GetChildren().empty());
}

INSTANTIATE_TEST_SUITE_P(Handlers, ClickRebuild, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ButtonHook" : "ClickCallback");
                         });

TEST_F(WindowManagerTest, QueueShowsItsWindowsOneAfterAnother) {
    Describe("q1");
    Describe("q2");
    Describe("q3");
    LoadAll();
    // Only q1 appears at once. The others wait until the window before them has been hidden, so
    // each pass of the loop below finds exactly one visible window.
    for (const char* name : {"q1", "q2", "q3"}) manager->QueueWindow(name, true);
    EXPECT_EQ(VisibleNames(*manager), (std::vector<std::string>{"q1"}));
    for (const char* name : {"q1", "q2", "q3"}) {
        SCOPED_TRACE(name);
        Frames(3);
        EXPECT_EQ(VisibleNames(*manager), (std::vector<std::string>{name}));
        manager->Hide(name, false);  // not instant: the queue shows the next one sliding
        Frames(8);
    }
    EXPECT_TRUE(manager->GetVisibleWindows().empty());
    EXPECT_EQ(Reports(), (Log{"open.q1", "close.q1", "open.q2", "close.q2", "open.q3", "close.q3"}));
}

TEST_F(WindowManagerTest, ShowDuringTheHideDoesNothing) {
    Describe("w", "_typeClose='SH_FADE'");
    LoadAll();
    manager->Show("w", true);
    Frames(1);
    manager->Hide("w", false);
    Frames(1);
    // The call still returns the window, but the running fade goes on and the window leaves the
    // list a few frames later.
    EXPECT_EQ(manager->Show("w", true), W("w"));
    Frames(6);
    EXPECT_TRUE(manager->GetVisibleWindows().empty());
}

// A window whose update answers 1 stops the walk.
class StopWindow : public ZCWindow {
public:
    void OnButton(int32_t) override {}
    int32_t Update() override {
        // The normal update still runs, so only the answer differs from an ordinary window.
        ZCWindow::Update();
        return 1;
    }
};

ZCWindow* MakeStopWindow(const pugi::xml_document& document) {
    ZCWindow* window = nullptr;
    // Chooses by _name because Describe gives every window the same _type.
    if (std::string(document.document_element().attribute("_name").value()) == "stop") {
        window = new StopWindow();
    } else {
        window = new LoggingWindow();
    }
    window->Load(document.document_element());
    return window;
}

TEST_F(WindowManagerTest, UpdateAnsweringOneStopsTheWalk) {
    Describe("stop", "_layer='1'");
    Describe("under", "_typeOpen='SH_MOVE_DOWN'");
    manager = std::make_unique<ZCWindowManager>(&MakeStopWindow, nullptr);
    LoadAll();
    manager->Show("stop", true);
    manager->Show("under", false);
    // stop lies on the higher layer and is updated first in each frame, so its answer keeps the
    // slide of under from advancing at all.
    Frames(10);
    EXPECT_TRUE(W("under")->IsInTransition());  // never ticked
}

TEST(WindowClassRegistry, EngineClassesResolveInALinkedProgram) {
    // Nothing in this program registered the confirm window explicitly.
    std::unique_ptr<ZCWindow> confirm(CreateRegisteredWindow("G_WINDOW_CONFIRM"));
    EXPECT_NE(dynamic_cast<ZCWindow_Confirm*>(confirm.get()), nullptr);
    // Names must match in case, and an unknown or empty name yields null rather than a default
    // window.
    EXPECT_EQ(CreateRegisteredWindow("g_window_confirm"), nullptr);
    EXPECT_EQ(CreateRegisteredWindow(""), nullptr);

    // The name has to be unknown up to here, so it is reserved for this test.
    EXPECT_EQ(CreateRegisteredWindow("TEST_SIMPLE"), nullptr);
    RegisterWindowClass<ZCWindow_Simple>("TEST_SIMPLE");
    std::unique_ptr<ZCWindow> simple(CreateRegisteredWindow("TEST_SIMPLE"));
    EXPECT_NE(dynamic_cast<ZCWindow_Simple*>(simple.get()), nullptr);
    RegisterWindowClass<LoggingWindow>("TEST_SIMPLE");  // replaces
    std::unique_ptr<ZCWindow> logging(CreateRegisteredWindow("TEST_SIMPLE"));
    EXPECT_NE(dynamic_cast<LoggingWindow*>(logging.get()), nullptr);
}

TEST_F(WindowManagerTest, RegistryIsAskedBeforeTheFactory) {
    WriteDescription("c.xml", "<w _type='G_WINDOW_CONFIRM' _name='c'/>");
    WriteDescription("none.xml", "<w _name='none'/>");
    // The elements' tags do not matter, only their file attribute: a and z are loaded, while b has
    // none and is passed over.
    WriteDescription("list.xml", "<list><a file='c.xml'/><b/><z file='none.xml'/></list>");
    MountImages();
    ASSERT_TRUE(manager->LoadWindowList("list.xml"));
    EXPECT_EQ(test::gFactoryCalls, 1);  // only for the unregistered one, which it refuses
    // The refused window is not kept, yet the list as a whole counts as loaded.
    ASSERT_EQ(manager->GetLoadedWindows().size(), 1u);
    EXPECT_NE(dynamic_cast<ZCWindow_Confirm*>(W("c")), nullptr);
    EXPECT_EQ(W("c")->GetManager(), manager.get());

    // Without a factory the list load fails outright, even for c.xml, whose class the registry
    // knows.
    ZCWindowManager noFactory(nullptr, nullptr);
    EXPECT_FALSE(noFactory.LoadWindowList("list.xml"));
    EXPECT_TRUE(noFactory.GetLoadedWindows().empty());
}

}  // namespace

namespace {

TEST(WindowManagerLabels, LabelsAtAnyDepthAreTranslated) {
    pugi::xml_document strings;
    // One row holds one entry: the first cell is the key and the second its translation.
    ASSERT_TRUE(strings.load_string(
        "<Workbook><Worksheet><Table><Row><Cell><Data>hello</Data></Cell><Cell><Data>Bonjour</Data></Cell></Row>"
        "</Table></Worksheet></Workbook>"));
    ZCLocalization table;
    ASSERT_TRUE(table.Load(&strings, 1, 2));
    ZCWindowManager manager(nullptr, &table);
    ZOR::ZC_GUI_OBJECT root(0);
    auto* panel = new ZOR::ZC_GUI_OBJECT(1);
    // Placed two levels below the root, so it is reached only if the translation descends through
    // the panel.
    auto* deep = new ZOR::ZC_GUI_WLABEL(2, "font.xml", "font.png", L"hello");
    auto* missing = new ZOR::ZC_GUI_WLABEL(3, "font.xml", "font.png", L"no key");
    panel->AddChild(deep);
    root.AddChild(panel);
    root.AddChild(missing);
    manager.LocalizeLabels(&root);
    EXPECT_EQ(deep->GetText(), L"Bonjour");
    // A label whose text is not in the table keeps it unchanged.
    EXPECT_EQ(missing->GetText(), L"no key");
    manager.LocalizeLabels(nullptr);
}

}  // namespace
