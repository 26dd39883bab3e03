/*
 * Tests the window class itself: how a description element becomes settings, placement and
 * widgets, and how show, hide, open and close run over time. The description tests load XML into a
 * logging window and read the values back; the frame tests drive a window's updates directly with
 * a fixed frame time. A show or hide runs as transition bots, where a move or fade changes the
 * look and a sleep decides when the transition ends. The hooks and callbacks write into one global
 * log, whose order is compared, so tests clear it where earlier lines would disturb them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/graphics/sprite.h"
#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_description.h"
#include "engine/platform/app/frame_clock.h"
#include "gui/support/bot_frames.h"
#include "gui/support/window_fixture.h"

using test::gWindowLog;
using test::KindOf;
using test::LoadDescription;
using test::LoggingWindow;

namespace {

struct ParseCase {
    const char* attributes;
    int32_t openType, closeType;
    float showTime, hideTime;
    uint32_t layer;
    bool modal;
};

// A show time given alone also sets the hide time, while a hide time of its own wins wherever it
// stands among the attributes. An unknown keyword switches the transition off and leaves both
// times at 0.5, even when a time is given. The attribute _layer beats layer in either order, and
// the modal flag accepts yes or True.
TEST(WindowDescription, AttributesFollowTheirReadingOrder) {
    const ParseCase cases[] = {
        {"", SH_MOVE_DOWN, SH_MOVE_DOWN, 0.5f, 0.5f, 0, false},
        {"_timeShow='1'", SH_MOVE_DOWN, SH_MOVE_DOWN, 1.0f, 1.0f, 0, false},
        {"_timeShow='1' _timeHide='0.2'", SH_MOVE_DOWN, SH_MOVE_DOWN, 1.0f, 0.2f, 0, false},
        {"_timeHide='0.2' _timeShow='1'", SH_MOVE_DOWN, SH_MOVE_DOWN, 1.0f, 0.2f, 0, false},
        // No keyword: no transition, and its times are not read.
        {"_typeOpen='bogus' _timeShow='2'", SH_NONE, SH_MOVE_DOWN, 0.5f, 0.5f, 0, false},
        {"_typeClose='sh_fade' _timeHide='3'", SH_MOVE_DOWN, SH_NONE, 0.5f, 0.5f, 0, false},
        {"_typeOpen='SH_FADE' _typeClose='SH_MOMENTAL'", SH_FADE, SH_MOMENTAL, 0.5f, 0.5f, 0, false},
        {"_typeOpen='SH_MOVE_LEFT' _typeClose='SH_MOVE_RIGHT'", SH_MOVE_LEFT, SH_MOVE_RIGHT, 0.5f, 0.5f, 0, false},
        {"_layer='5' layer='2'", SH_MOVE_DOWN, SH_MOVE_DOWN, 0.5f, 0.5f, 5, false},
        {"layer='2' _layer='5'", SH_MOVE_DOWN, SH_MOVE_DOWN, 0.5f, 0.5f, 5, false},
        {"layer='7'", SH_MOVE_DOWN, SH_MOVE_DOWN, 0.5f, 0.5f, 7, false},
        {"_modal='yes'", SH_MOVE_DOWN, SH_MOVE_DOWN, 0.5f, 0.5f, 0, true},
        {"_modal='True'", SH_MOVE_DOWN, SH_MOVE_DOWN, 0.5f, 0.5f, 0, true},
        {"_modal='0'", SH_MOVE_DOWN, SH_MOVE_DOWN, 0.5f, 0.5f, 0, false},
        {"_modal='no'", SH_MOVE_DOWN, SH_MOVE_DOWN, 0.5f, 0.5f, 0, false},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.attributes);
        LoggingWindow window;
        ASSERT_TRUE(LoadDescription(window, std::string("<w ") + c.attributes + "/>"));
        // No case gives a _name, so the window keeps its built-in one, spelled just like this.
        EXPECT_EQ(window.GetName(), "gWidnow");
        EXPECT_EQ(window.GetOpenType(), c.openType);
        EXPECT_EQ(window.GetCloseType(), c.closeType);
        EXPECT_FLOAT_EQ(window.GetShowTime(), c.showTime);
        EXPECT_FLOAT_EQ(window.GetHideTime(), c.hideTime);
        EXPECT_EQ(window.GetLayer(), c.layer);
        EXPECT_EQ(window.IsModal(), c.modal);
    }
}

// Pixel positions are taken as they are and leave the fractions at zero; relative ones are
// multiplied by the screen size, so 0.2 0.4 on 1000 by 500 gives 200 200. The uneven size shows up
// a mix-up of width and height.
TEST(WindowDescription, PositionByPositionType) {
    SetScreenSize(1000, 500);
    struct Case {
        const char* attributes;
        float x, y, fx, fy;
    } cases[] = {
        {"_position='100 200'", 500, 250, 0.5f, 0.5f},  // centred: read but without effect
        {"_typePos='POS_IN_PIX' _position='100 200'", 100, 200, 0, 0},
        {"_typePos='POS_RELATIVE' _position='0.2 0.4'", 200, 200, 0.2f, 0.4f},
        {"_typePos='pos_in_pix' _position='0.2 0.4'", 200, 200, 0.2f, 0.4f},  // no keyword: fractions
        {"_typePos='X' _position='0.3'", 0, 0, 0, 0},                       // one number: the point 0 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        LoggingWindow window;
        ASSERT_TRUE(LoadDescription(window, std::string("<w _typeOpen='SH_FADE' ") + c.attributes + "/>"));
        EXPECT_FLOAT_EQ(window.GetTarget().position.x, c.x);
        EXPECT_FLOAT_EQ(window.GetTarget().position.y, c.y);
        EXPECT_FLOAT_EQ(window.GetTarget().fractionX, c.fx);
        EXPECT_FLOAT_EQ(window.GetTarget().fractionY, c.fy);
    }
    // The screen size is shared by the whole process, and other tests count on 1024 by 768.
    SetScreenSize(1024, 768);
}

TEST(WindowDescription, KeywordsAreExact) {
    EXPECT_EQ(ParseShowHideType("SH_MOVE_UP"), SH_MOVE_UP);
    EXPECT_EQ(ParseShowHideType("SH_MOVE_UP "), SH_NONE);
    EXPECT_EQ(ParseShowHideType("sh_move_up"), SH_NONE);
    EXPECT_EQ(ParsePositionType("POS_MIDDLE_SCREEN"), POS_MIDDLE_SCREEN);
    // The fallbacks differ: an unknown position type means relative, while an unknown transition
    // type means none.
    EXPECT_EQ(ParsePositionType(""), POS_RELATIVE);
}

TEST(WindowDescription, ChildrenSoundsBotsAndHooks) {
    gWindowLog.clear();  // earlier cases in this process log into it too
    LoggingWindow window;
    // The bots list counts each child element whatever its name, so the empty x makes a second
    // description. The sounds list starts at the first item element: junk before it is skipped,
    // elements after it count under any name, and a repeated id takes the later sound.
    ASSERT_TRUE(LoadDescription(window, R"(<w _name='dlg'>
        <GUI/>
        <bots><bot><p key='type' value='show'/><p key='gui' value='3|4|'/></bot><x/></bots>
        <sounds><junk id='9' sound='never'/><item id='3' sound='click'/><other id='4' sound='pop'/>
                <!-- a comment --><item id='3' sound='clack'/></sounds>
        <SETTINGS/>
    </w>)"));
    EXPECT_EQ(window.GetName(), "dlg");
    // The hook for the widgets runs before the one for the settings.
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"dlg:gui", "dlg:settings SETTINGS"}));
    EXPECT_EQ(window.GetButtonSound(3), "clack");
    EXPECT_EQ(window.GetButtonSound(4), "pop");
    EXPECT_EQ(window.GetButtonSound(9), "");  // before the first item
    ASSERT_EQ(window.GetBotDescriptions().size(), 2u);
    EXPECT_EQ(window.GetBotDescriptions()[0].Get("gui").GetString(), "3|4|");

    gWindowLog.clear();
    LoggingWindow bare;
    ASSERT_TRUE(LoadDescription(bare, "<w><settings/><SETTINGS/></w>"));
    // With both spellings present the settings hook runs once, for the lower-case element.
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"gWidnow:settings settings"}));
}

// A slide from the centre starts one screen away on one side and ends one screen away on the
// other. SH_MOVE_UP, for example, starts at fraction 1.5 below the screen, passes 0.5 and ends at
// -0.5 above it. The other types start and end at the target.
TEST(WindowPlacement, SlidesStartAndEndOffScreenByFractions) {
    struct Case {
        const char* type;
        float startX, startY, endX, endY;
    } cases[] = {
        {"SH_MOVE_UP", 0.5f, 1.5f, 0.5f, -0.5f},
        {"SH_MOVE_DOWN", 0.5f, -0.5f, 0.5f, 1.5f},
        {"SH_MOVE_LEFT", 1.5f, 0.5f, -0.5f, 0.5f},
        {"SH_MOVE_RIGHT", -0.5f, 0.5f, 1.5f, 0.5f},
        {"SH_FADE", 0.5f, 0.5f, 0.5f, 0.5f},
        {"SH_MOMENTAL", 0.5f, 0.5f, 0.5f, 0.5f},
        {"none", 0.5f, 0.5f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        LoggingWindow window;
        ASSERT_TRUE(LoadDescription(window, std::string("<w _typeOpen='") + c.type + "' _typeClose='" + c.type + "'/>"));
        EXPECT_FLOAT_EQ(window.GetOpenStart().fractionX, c.startX);
        EXPECT_FLOAT_EQ(window.GetOpenStart().fractionY, c.startY);
        EXPECT_FLOAT_EQ(window.GetCloseEnd().fractionX, c.endX);
        EXPECT_FLOAT_EQ(window.GetCloseEnd().fractionY, c.endY);
        // Loading alone already puts the root at the open start, before any show: for SH_MOVE_UP,
        // y is 1.5 * 768 = 1152.
        EXPECT_FLOAT_EQ(window.GetRootTransform().position.x, c.startX * 1024);
        EXPECT_FLOAT_EQ(window.GetRootTransform().position.y, c.startY * 768);
    }
    LoggingWindow corner;
    ASSERT_TRUE(LoadDescription(corner, "<w _typeOpen='SH_MOVE_UP' _typePos='F' _position='0.2 0.2'/>"));
    // The start scales with the target's own fraction instead of adding a whole screen: 0.5 gives
    // 1.5, and 0.2 gives 3 * 0.2 = 0.6.
    EXPECT_FLOAT_EQ(corner.GetOpenStart().fractionY, 0.6f);  // still on the screen
    LoggingWindow pixels;
    ASSERT_TRUE(LoadDescription(pixels, "<w _typePos='POS_IN_PIX' _position='300 100'/>"));
    // A pixel target has zero fractions, and the start is worked out from those, so it comes out
    // at 0 0 wherever the target lies.
    EXPECT_FLOAT_EQ(pixels.GetOpenStart().position.x, 0.0f);
    EXPECT_FLOAT_EQ(pixels.GetOpenStart().position.y, 0.0f);
    EXPECT_FLOAT_EQ(pixels.GetTarget().position.x, 300.0f);
}

// A window driven alone, frame by frame, at a fixed frame time.
class WindowFrames : public test::WindowFixture {
protected:
    // Keeps the answer of the last update: 2 while the window is shown or still hiding, 0 once it
    // is hidden. The frame time is set again on each call because it is a global that tests also
    // set themselves.
    void Tick(int count) {
        gFrameDelta = kDelta;
        for (int i = 0; i < count; ++i) lastAnswer = window.Update();
    }
    // Old key states are aged before the new one is written, so the press is still fresh when the
    // window looks at it. The event goes straight to the window, without a manager.
    ZS_GUI_EVENT* WindowPress() {
        input.Get().AgeStates();
        input.Get().keyStates[1] = ZCInput::kPressedNow;
        return window.OnPointerDown(1);
    }
    ZS_GUI_EVENT* WindowRelease() {
        input.Get().AgeStates();
        input.Get().keyStates[1] = ZCInput::kReleasedNow;
        return window.OnPointerUp(1);
    }

    LoggingWindow window;
    int32_t lastAnswer = 0;
};

TEST_F(WindowFrames, SlideMovesTheRootLinearlyAndEndsAtTheSleep) {
    const char* types[] = {"SH_MOVE_UP", "SH_MOVE_DOWN", "SH_MOVE_LEFT", "SH_MOVE_RIGHT"};
    for (const char* type : types) {
        SCOPED_TRACE(type);
        LoggingWindow w;
        ASSERT_TRUE(LoadDescription(w, std::string("<w _typeOpen='") + type + "' _typeClose='" + type + "'/>"));
        const ZS_VECTOR3 start = w.GetOpenStart().position, end = w.GetTarget().position;
        w.Show(false);
        gFrameDelta = kDelta;
        // The first tick shows the start; each later one a quarter of the way.
        for (int k = 1; k <= 5; ++k) {
            w.Update();
            const float t = (k - 1) * 0.25f;
            EXPECT_FLOAT_EQ(w.GetRootTransform().position.x, start.x + (end.x - start.x) * t) << k;
            EXPECT_FLOAT_EQ(w.GetRootTransform().position.y, start.y + (end.y - start.y) * t) << k;
            // The sleep runs out on the fourth tick, when the root is only three quarters of the
            // way, so the transition is over one tick before the move arrives. Input is therefore
            // open slightly before the window rests.
            EXPECT_EQ(w.IsInTransition(), k < 4) << k;
        }
        w.Hide(false);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(w.Update(), 2);
        EXPECT_EQ(w.Update(), 0);  // hidden by the fourth tick
        EXPECT_FALSE(w.IsShown());
        // Back at the open start for the next show.
        EXPECT_FLOAT_EQ(w.GetRootTransform().position.x, start.x);
        EXPECT_FLOAT_EQ(w.GetRootTransform().position.y, start.y);
    }
}

TEST_F(WindowFrames, FadeTweensTheTreeAlpha) {
    ASSERT_TRUE(LoadDescription(window, "<w _typeOpen='SH_FADE' _typeClose='SH_FADE'/>"));
    ZOR::ZC_GUI_BUTTON5* button = AddButton(window, 3);
    window.Show(false);
    // The show sets alpha to zero at once, before any tick, so the window cannot flash up at full
    // strength.
    EXPECT_FLOAT_EQ(button->GetAlpha(), 0.0f);
    Tick(3);  // the tween starts on its first tick, then 0.25, 0.5
    EXPECT_FLOAT_EQ(button->GetAlpha(), 0.5f);
    Tick(2);
    EXPECT_FLOAT_EQ(button->GetAlpha(), 1.0f);
    // A fade leaves the root at its target, x 0.5 * 1024 = 512, through the whole show.
    EXPECT_FLOAT_EQ(window.GetRootTransform().position.x, 512.0f);
    window.Hide(false);
    Tick(3);
    EXPECT_FLOAT_EQ(button->GetAlpha(), 0.5f);
}

// After a fade-out the widgets rest at alpha 0; a show of another kind, or an
// instant one, must bring them back visible.
TEST_F(WindowFrames, ShowAfterAFadeOutRestoresFullAlpha) {
    struct Case {
        const char* openType;
        bool instant;
    } cases[] = {{"SH_MOVE_DOWN", false}, {"SH_MOMENTAL", false}, {"none", false},
                 {"SH_FADE", true},       {"SH_MOVE_UP", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.openType) + (c.instant ? " instant" : ""));
        LoggingWindow w;
        ASSERT_TRUE(LoadDescription(w, std::string("<w _typeOpen='") + c.openType + "' _typeClose='SH_FADE'/>"));
        ZOR::ZC_GUI_BUTTON5* button = AddButton(w, 3);
        w.Show(true);
        gFrameDelta = kDelta;
        w.Update();
        w.Hide(false);
        // A hide needs four ticks; six make sure it has ended before the next show.
        for (int k = 0; k < 6; ++k) w.Update();
        ASSERT_FALSE(w.IsShown());
        ASSERT_LT(button->GetAlpha(), 0.5f);  // faded out
        w.Show(c.instant);
        // Alpha must be full right after the call, without waiting for an update.
        EXPECT_FLOAT_EQ(button->GetAlpha(), 1.0f);
        for (int k = 0; k < 6; ++k) w.Update();
        EXPECT_FLOAT_EQ(button->GetAlpha(), 1.0f);
    }
}

// Reading a description again replaces the widget tree: the old widgets
// are deleted and their textures given back, the new ones loaded while open.
TEST_F(WindowFrames, LoadingADescriptionAgainReplacesTheWidgetTree) {
    MountImages();
    const char* xml = "<w _name='w'><GUI><BUTTON5 ID='3' TEXTURE='button.png'/></GUI></w>";
    auto uses = [this] {
        // The base class is named because the window fixture has a manager of its own, which hides
        // the resource manager. A missing entry gives -1, which keeps it apart from an entry whose
        // uses have dropped to 0.
        const ZCResourceEntry* entry = WidgetFixture::manager.Lookup("button.png");
        return entry != nullptr ? entry->useCount : -1;
    };
    ASSERT_TRUE(LoadDescription(window, xml));
    window.Open();
    ASSERT_NE(window.GetGuiTree()->FindById(3), nullptr);
    const int usesOpen = uses();
    ASSERT_GT(usesOpen, 0);
    ASSERT_TRUE(LoadDescription(window, xml));
    EXPECT_EQ(window.GetGuiTree()->GetRoot()->GetChildren().size(), 1u);
    // The count is unchanged only if the old tree gave its textures back and the new one took
    // them; a leak would leave it higher.
    EXPECT_EQ(uses(), usesOpen);
    // The new root has to hang under the window's transform again, or the widgets would stay
    // behind when the window slides.
    EXPECT_EQ(window.GetGuiTree()->GetRoot()->GetTransform()->parent,
              static_cast<const ZS_TRANSFORM*>(&window.GetRootTransform()));
    window.Close(true);
    EXPECT_EQ(uses(), 0);
    // A closed window reads it again without loading anything.
    ASSERT_TRUE(LoadDescription(window, xml));
    EXPECT_EQ(uses(), 0);
    window.Open();
    EXPECT_EQ(uses(), usesOpen);
    window.Close(true);
}

// With an instant show only the delay is left of the transition: 0.5 seconds are four ticks, so
// the window is still busy after three and free after the fourth.
TEST_F(WindowFrames, InstantShowWithDelayBlocksPressesUntilTheDelayEnds) {
    ASSERT_TRUE(LoadDescription(window, "<w _delayShow='0.5'/>"));
    window.Open();
    window.Show(true);
    EXPECT_FLOAT_EQ(window.GetRootTransform().position.y, 384.0f);  // at its target at once
    Tick(3);
    EXPECT_TRUE(window.IsInTransition());
    // An event of kind -1 means the window took the press and nothing happened, while null means
    // it was not taken at all. After the delay the same press gives null, since the window has no
    // widget to hit.
    EXPECT_EQ(KindOf(WindowPress()), -1);  // taken without effect
    Tick(1);
    EXPECT_FALSE(window.IsInTransition());
    EXPECT_EQ(WindowPress(), nullptr);
}

TEST_F(WindowFrames, MomentalShowRestsAtTheTargetButLastsTheShowTime) {
    ASSERT_TRUE(LoadDescription(window, "<w _typeOpen='SH_MOMENTAL'/>"));
    window.Show(false);
    Tick(1);
    // Under a sliding type the root would still be at its start on this tick.
    EXPECT_FLOAT_EQ(window.GetRootTransform().position.y, 384.0f);
    Tick(2);
    EXPECT_TRUE(window.IsInTransition());
    Tick(1);
    EXPECT_FALSE(window.IsInTransition());
}

// The two ways of blocking input answer differently. During a transition a press is swallowed with
// kind -1, while release and move give null. A locked window gives null for all three, so a press
// can pass on to something else. Unlocking brings back the normal press and click.
TEST_F(WindowFrames, InputGatingAnswers) {
    MountImages();
    ASSERT_TRUE(LoadDescription(window, "<w/>"));
    AddButton(window, 3);
    window.Open();
    window.Show(false);
    Tick(1);
    EXPECT_EQ(KindOf(WindowPress()), -1);
    EXPECT_EQ(WindowRelease(), nullptr);
    EXPECT_EQ(window.OnPointerMove(), nullptr);
    Tick(4);
    ASSERT_FALSE(window.IsInTransition());
    // The screen centre is where the button lies once the window rests, so the move reports an
    // enter.
    input.Place(512, 384);
    EXPECT_EQ(KindOf(window.OnPointerMove()), EVENT_ENTER);
    window.SetInputLocked(true);
    EXPECT_EQ(WindowPress(), nullptr);
    EXPECT_EQ(WindowRelease(), nullptr);
    EXPECT_EQ(window.OnPointerMove(), nullptr);
    window.SetInputLocked(false);
    EXPECT_EQ(KindOf(WindowPress()), EVENT_PRESS);
    EXPECT_EQ(KindOf(WindowRelease()), EVENT_CLICK);
}

void LogSound(intptr_t, const std::string& sound) { gWindowLog.push_back("sound '" + sound + "'"); }
void LogClick(intptr_t, int32_t id) { gWindowLog.push_back("click " + std::to_string(id)); }

TEST_F(WindowFrames, ClickCallsSoundThenButtonThenClickCallback) {
    MountImages();
    ASSERT_TRUE(LoadDescription(window, "<w _name='w'><sounds><item id='3' sound='tick'/></sounds></w>"));
    AddButton(window, 3, -100, 0);
    AddButton(window, 4, 100, 0);
    window.SetSoundCallback(0, &LogSound);
    window.SetEventCallback(EVENT_PRESS, 0, &LogClick);  // not a click: ignored
    window.SetEventCallback(EVENT_CLICK, 0, &LogClick);
    window.Open();
    window.Show(true);
    Tick(1);
    gWindowLog.clear();
    // The buttons sit 100 pixels left and right of the centre: 512 - 100 = 412 and 512 + 100 =
    // 612.
    for (int x : {412, 612}) {
        input.Place(x, 384);
        window.OnPointerMove();  // the button left answers first
        window.OnPointerMove();
        WindowPress();
        WindowRelease();
    }
    // The press hook logs as well, but only the order within a click matters here.
    gWindowLog.erase(std::remove(gWindowLog.begin(), gWindowLog.end(), "w:down"), gWindowLog.end());
    // Button 4 has no sound entry, yet the sound callback still runs, with an empty name. For both
    // buttons the order is sound, the window's own button hook, then the click callback.
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"sound 'tick'", "w:button3", "click 3", "sound ''",
                                                    "w:button4", "click 4"}));
}

TEST_F(WindowFrames, ClosePendingDuringATransitionVersusForced) {
    ASSERT_TRUE(LoadDescription(window, "<w _name='w'/>"));
    window.Open();
    window.Show(false);
    // During a transition an unforced close is only noted. It stays pending through the rest of
    // the show and is carried out when the next hide ends, four ticks after it starts.
    window.Close(false);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_TRUE(window.IsClosePending());
    Tick(5);  // the end of a show does not carry it out
    EXPECT_TRUE(window.IsOpen());
    window.Hide(false);
    Tick(4);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FALSE(window.IsClosePending());

    gWindowLog.clear();
    window.Open();
    window.Show(false);
    Tick(1);
    // A forced close does not wait, even one tick into the show, and the log has neither shown nor
    // hidden between opened and closed.
    window.Close(true);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"w:opened", "w:closed"}));
}

TEST_F(WindowFrames, SecondHideDuringAHideIsIgnored) {
    ASSERT_TRUE(LoadDescription(window, "<w _name='w'/>"));
    int hiddenCalls = 0;
    window.SetUserCallback(ZCWindow::USER_HIDDEN, reinterpret_cast<intptr_t>(&hiddenCalls), &test::CountCall);
    window.Show(true);
    Tick(1);
    window.Hide(false);
    Tick(2);
    // Were this hide accepted, a second sleep would run out later and report hidden twice.
    window.Hide(false);
    Tick(6);
    EXPECT_EQ(hiddenCalls, 1);
    EXPECT_EQ(std::count(gWindowLog.begin(), gWindowLog.end(), "w:hidden"), 1);
}

// The two sleeps run side by side. The show's ends on tick 4 and the hide's, begun after tick 2,
// on tick 6, so shown is reported before hidden although the hide was asked for in between.
TEST_F(WindowFrames, HideDuringShowEndsTheShowFirst) {
    ASSERT_TRUE(LoadDescription(window, "<w _name='w'/>"));
    window.Show(false);
    Tick(2);
    window.Hide(false);
    Tick(2);  // the show's sleep fires
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"w:shown"}));
    EXPECT_TRUE(window.IsShown());
    Tick(2);
    EXPECT_EQ(lastAnswer, 0);
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"w:shown", "w:hidden"}));
}

TEST_F(WindowFrames, ShowWhileHidingIsIgnored) {
    ASSERT_TRUE(LoadDescription(window, "<w/>"));
    window.Show(true);
    Tick(1);
    window.Hide(false);
    Tick(1);
    // The hide has had one tick and needs three more. The show neither cancels it nor waits behind
    // it, so the window ends up hidden.
    window.Show(false);
    Tick(3);
    EXPECT_EQ(lastAnswer, 0);
    EXPECT_FALSE(window.IsShown());
}

// Runs from inside the window's own update, so the new show adds its bots while that update is
// still handling the hide that just ended.
void ShowAgain(intptr_t window) { reinterpret_cast<ZCWindow*>(window)->Show(false); }

TEST_F(WindowFrames, ShowFromTheHiddenCallbackRunsSafely) {
    ASSERT_TRUE(LoadDescription(window, "<w/>"));
    window.SetUserCallback(ZCWindow::USER_HIDDEN, reinterpret_cast<intptr_t>(&window), &ShowAgain);
    window.Show(true);
    Tick(1);
    window.Hide(true);
    Tick(1);  // the hide ends inside the tick and the callback shows again
    EXPECT_TRUE(window.IsShown());
    // The answer reflects the state at the end of the update: the window is shown again, so it is
    // 2 and not the 0 of a finished hide.
    EXPECT_EQ(lastAnswer, 2);
    EXPECT_EQ(window.GetTransitionBotCount(), 2u);  // the new show's move and sleep
    Tick(4);
    EXPECT_FALSE(window.IsInTransition());
}

TEST_F(WindowFrames, OnSecondFiresOnceAndRestarts) {
    ASSERT_TRUE(LoadDescription(window, "<w _name='w'/>"));
    window.Show(true);
    gFrameDelta = 0.6f;
    window.Update();
    gFrameDelta = 0.5f;
    // 0.6 + 0.5 = 1.1 passes one second and fires once. The count then restarts from zero: if the
    // surplus 0.1 were kept, the 0.9 below would bring it back to about a full second.
    window.Update();
    EXPECT_EQ(std::count(gWindowLog.begin(), gWindowLog.end(), "w:second"), 1);
    gFrameDelta = 0.9f;
    window.Update();  // 0.9 since the restart: not yet
    EXPECT_EQ(std::count(gWindowLog.begin(), gWindowLog.end(), "w:second"), 1);
}

// A description with several ids makes one bot for each widget found. An unknown type such as
// spin, or an id without a widget such as 7, makes none and does not stop the rest.
TEST_F(WindowFrames, EveryShowRebuildsTheDescriptionBots) {
    ASSERT_TRUE(LoadDescription(window, R"(<w><bots>
        <b><p key='type' value='show'/><p key='gui' value='3|4|9'/><p key='time' value='1'/></b>
        <b><p key='type' value='move_loop'/><p key='gui' value='3'/><p key='time' value='1'/></b>
        <b><p key='type' value='spin'/><p key='gui' value='3'/></b>
        <b><p key='type' value='animation'/><p key='gui' value='3'/></b>
        <b><p key='type' value='hide'/><p key='gui' value='7'/></b>
    </bots></w>)"));
    AddButton(window, 3);
    AddButton(window, 4);
    window.Show(true);
    EXPECT_EQ(window.GetDescriptionBotCount(), 3u);  // two shows (no widget 9) and the loop; a button has no animation
    Tick(1);
    window.Hide(true);
    Tick(1);
    window.Show(true);
    // The count is still 3 and not 6, so a new show replaces the earlier bots instead of adding to
    // them.
    EXPECT_EQ(window.GetDescriptionBotCount(), 3u);
}

TEST_F(WindowFrames, BackgroundColourTweensOnlyWhenTheColoursDiffer) {
    ASSERT_TRUE(LoadDescription(window, "<w><background START_COLOR='0 0 0 0' END_COLOR='255 0 0 0' "
                                        "SIZE='1024 768'>bg.png</background></w>"));
    ASSERT_NE(window.GetBackground(), nullptr);
    // The start colour is already set by the load. The first of the four numbers is the alpha, as
    // the value 0xFF010203 for 255 1 2 3 shows further down.
    EXPECT_EQ(window.GetBackground()->GetColor(), 0x00000000u);
    EXPECT_FLOAT_EQ(window.GetBackground()->GetWidth(), 1024.0f);
    window.Show(false);
    // Move, sleep and the colour tween. With equal start and end colours the tween is left out and
    // two remain.
    EXPECT_EQ(window.GetTransitionBotCount(), 3u);
    Tick(6);
    EXPECT_EQ(window.GetBackground()->GetColor(), 0xFF000000u);

    LoggingWindow same;
    ASSERT_TRUE(LoadDescription(same, "<w><background START_COLOR='255 1 2 3' END_COLOR='255 1 2 3'>b</background></w>"));
    same.Show(false);
    EXPECT_EQ(same.GetTransitionBotCount(), 2u);
    EXPECT_EQ(same.GetBackground()->GetColor(), 0xFF010203u);
}

}  // namespace
