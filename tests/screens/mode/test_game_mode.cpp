/*
 * Tests the mode window with a small tutorial of its own: where its buttons lead, how its score
 * labels are filled, when showing it starts a step, and which widgets a running step locks. The
 * fixture loads the steps, and Current adds and selects a profile, which most tests need before
 * the window is shown. Results are read from the window manager, the profile, the recorded game
 * calls and the widgets themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <pugixml.hpp>

#include "engine/gui/widgets/gui_wlabel.h"
#include "game/screens/common/step_widgets.h"
#include "game/screens/mode/game_mode_window.h"
#include "game/services/events/event_id.h"
#include "game/services/tutorial/tutorial_step.h"
#include "screens/support/screen_fixture.h"

namespace test {
namespace {

// Steps whose "disable_gui" names widgets of several windows.
const char* kSteps = R"(<tutorial>
  <step open="open.mode_select">
    <disable_gui>
      <item value="mode_select.3"/>
      <item value="packs.3"/>
      <item value="mode_select_pack_lock.2"/>
      <item value="mode_select"/>
      <item value="mode_select."/>
      <item value="mode_select.x1"/>
      <item value="mode_select.99"/>
    </disable_gui>
  </step>
  <step open="open.packs"/>
</tutorial>)";

// The base SetUp has to run first, since the window is looked up among those it prepares. The
// steps are loaded last, before any test shows the window.
class ModeScreen : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        mode = FindAs<SG_WINDOW_GAME_MODE>("mode_select");
        ASSERT_NE(mode, nullptr);
        ASSERT_TRUE(stepsDocument.load_string(kSteps));
        ASSERT_TRUE(tutorial.Load(stepsDocument.document_element(), &strings));
    }
    // The tutorial flag is set before the profile is selected, and the calls are cleared after it,
    // so a test counts only what its own actions record.
    gPlayer_Solitaire* Current(bool passedTutorial) {
        gPlayer_Solitaire* player = AddPlayer(L"Ann");
        player->SetPassedTutorial(passedTutorial);
        game.SelectPlayer(player);
        game.calls.clear();
        return player;
    }
    std::wstring LabelText(int32_t id) {
        return static_cast<ZOR::ZC_GUI_WLABEL*>(mode->GetGuiTree()->FindById(id))->GetText();
    }
    // Opens the second pack of the normal list, which unlocks the hard mode.
    static void UnlockHard(gPlayer_Solitaire* player) {
        // Both packs go into the easy list. With Pack01 alone the hard button shows the lock
        // message instead.
        player->OpenPack("Pack01", PACKS_EASY);
        player->OpenPack("Pack02", PACKS_EASY);
    }

    // Kept as a member so that the nodes given to the tutorial stay valid while the test body
    // runs.
    pugi::xml_document stepsDocument;
    SG_WINDOW_GAME_MODE* mode = nullptr;
};

// The name must be followed directly by the dot: "mode_select_pack_lock.2" starts with the right
// name but goes on with an underscore. After the dot only digits may stand, and 9999999999 is
// refused because it exceeds the int32_t maximum of 2147483647.
TEST(StepWidgetText, TakesOnlyTheNameTheDotAndADecimalId) {
    struct Case {
        const char* text;
        bool taken;
        int32_t id;
    };
    const Case cases[] = {
        {"mode_select.3", true, 3},           {"mode_select.12", true, 12},
        {"packs.3", false, 0},                {"mode_select_pack_lock.2", false, 0},
        {"mode_select", false, 0},            {"mode_select.", false, 0},
        {"mode_select.x1", false, 0},         {"mode_select.3a", false, 0},
        {"mode_select:3", false, 0},          {"mode_select.-3", false, 0},
        {"mode_select.9999999999", false, 0}, {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No accepted case expects -7, so a taken text passes only if the parser wrote the id.
        int32_t id = -7;
        EXPECT_EQ(ParseStepWidget(c.text, "mode_select", id), c.taken);
        if (c.taken) {
            EXPECT_EQ(id, c.id);
        }
    }
}

TEST_F(ModeScreen, EachButtonLeadsWhereItSays) {
    gPlayer_Solitaire* player = Current(true);
    UnlockHard(player);
    struct Case {
        int32_t button;
        bool packs;
        int32_t difficulty;
    };
    // Hard (3) sets difficulty 1 and normal (2) sets 0, both going on to packs. Button 1 goes back
    // to the title and must leave the difficulty alone.
    for (const Case c : {Case{3, true, 1}, Case{1, false, 7}, Case{2, true, 0}}) {
        SCOPED_TRACE(c.button);
        // Neither mode button sets 7, so finding it afterwards shows that the back button changed
        // nothing.
        player->SetDifficulty(7);
        game.calls.clear();
        ShowAndSettle("mode_select");
        mode->OnButton(c.button);
        Frames(12);
        EXPECT_EQ(windows->FindVisibleWindow("mode_select"), nullptr);
        EXPECT_EQ(player->GetDifficulty(), c.difficulty);
        EXPECT_EQ(windows->FindVisibleWindow("packs") != nullptr, c.packs);
        EXPECT_EQ(std::count(game.calls.begin(), game.calls.end(), "title 0"), c.packs ? 0 : 1);
        EXPECT_EQ(mode->IsBack(), !c.packs);
        // The first round leaves packs open. Without this the second round, which expects no packs
        // window, would find the old one.
        windows->HideAll(true);
        Frames(4);
    }
}

TEST_F(ModeScreen, TotalsAreFormattedFromTheFormatsTakenOnce) {
    gPlayer_Solitaire* player = Current(true);
    ShowAndSettle("mode_select");
    // The first show overwrites the label with "Score: 0", which has no %d left. The format
    // therefore has to be kept apart from the label for later shows.
    EXPECT_EQ(mode->GetEasyFormat(), L"Score: %d");
    EXPECT_EQ(LabelText(4), L"Score: 0");
    EXPECT_EQ(LabelText(5), L"Score: 0");
    windows->Hide("mode_select", true);
    Frames(3);

    // The totals rise: the next show formats them from the kept formats.
    player->OpenPack("Pack01", PACKS_EASY);
    player->GetPacks(PACKS_EASY)[0].GetLevel(0)->GetProgress().push_back(120);
    ShowAndSettle("mode_select");
    EXPECT_EQ(mode->GetEasyFormat(), L"Score: %d");
    EXPECT_EQ(LabelText(4), L"Score: " + std::to_wstring(player->GetTotalScoreEasy()));
    // A total of 0 would let a label that was never refreshed pass the check above.
    EXPECT_NE(player->GetTotalScoreEasy(), 0);
}

TEST_F(ModeScreen, AFormatReadingTheWrongKindShowsAsItStands) {
    Current(true);
    // The text is changed before the first show because that is when the format is taken. The
    // total is a number, so %s cannot be filled and the text stays whole.
    static_cast<ZOR::ZC_GUI_WLABEL*>(mode->GetGuiTree()->FindById(5))->SetText(L"Hard %s");
    ShowAndSettle("mode_select");
    EXPECT_EQ(LabelText(5), L"Hard %s");
}

TEST_F(ModeScreen, StartsTheFirstStepOnlyForAProfileThatHasNotPassed) {
    Current(true);
    ShowAndSettle("mode_select");
    EXPECT_EQ(tutorial.GetCurrentIndex(), -1);
    windows->Hide("mode_select", true);
    Frames(3);

    players.RemoveByName(L"Ann");
    // The app and the tutorial let go of the removed profile before another one with the same name
    // is added and selected.
    gcApp::Instance().SetPlayer(nullptr);
    tutorial.SetPlayer(nullptr);
    Current(false);
    ShowAndSettle("mode_select");
    // Index 0 is the step with "open.mode_select"; -1 above means that no step is current.
    EXPECT_EQ(tutorial.GetCurrentIndex(), 0);
}

TEST_F(ModeScreen, WithoutAProfileTheShowAndTheModeButtonsDoNothing) {
    ShowAndSettle("mode_select");
    // No profile was selected, so the label still holds its raw format and none has been taken
    // from it.
    EXPECT_EQ(LabelText(4), L"Score: %d");
    EXPECT_TRUE(mode->GetEasyFormat().empty());
    for (int32_t button : {2, 3}) {
        mode->OnButton(button);
        Frames(6);
        EXPECT_NE(windows->FindVisibleWindow("mode_select"), nullptr);
        EXPECT_EQ(windows->FindVisibleWindow(SG_WINDOW_GAME_MODE::kLockWindow), nullptr);
    }
}

TEST_F(ModeScreen, LockedHardModeShowsTheMessageThatAnyClickCloses) {
    gPlayer_Solitaire* player = Current(true);
    player->OpenPack("Pack01", PACKS_EASY);
    ShowAndSettle("mode_select");
    ASSERT_TRUE(ClickWidget(mode, SG_WINDOW_GAME_MODE::ID_HARD));
    Frames(6);
    ZCWindow* lock = windows->FindVisibleWindow(SG_WINDOW_GAME_MODE::kLockWindow);
    ASSERT_NE(lock, nullptr);
    // The refused click must not store difficulty 1, and IsBack stays true because the window has
    // not gone on to packs.
    EXPECT_EQ(player->GetDifficulty(), 0);
    EXPECT_TRUE(mode->IsBack());
    // A click on the lock picture, not only on its button.
    ASSERT_TRUE(ClickWidget(lock, 1));
    Frames(6);
    EXPECT_EQ(windows->FindVisibleWindow(SG_WINDOW_GAME_MODE::kLockWindow), nullptr);
    EXPECT_NE(windows->FindVisibleWindow("mode_select"), nullptr);
    EXPECT_TRUE(mode->IsBack());
}

TEST_F(ModeScreen, StepLocksFollowStartCompletionAndClosing) {
    // A profile that has passed the tutorial keeps the show from starting a step, so the locks
    // below come only from the events sent by hand.
    Current(true);
    ShowAndSettle("mode_select");
    ZOR::ZC_GUI_OBJECT* hard = mode->GetGuiTree()->FindById(3);
    ZOR::ZC_GUI_OBJECT* normal = mode->GetGuiTree()->FindById(2);
    ZCTutorialStep* step = tutorial.GetStep(0);
    // Each round locks the button again before ending the step, so completion and closing are both
    // shown to release it. Of the listed items only "mode_select.3" touches the three buttons
    // checked here.
    for (int32_t end : {GAME_EVENT_TUTORIAL_STEP_COMPLETED, GAME_EVENT_TUTORIAL_STEP_CLOSED}) {
        SCOPED_TRACE(end);
        hub.Send(GAME_EVENT_TUTORIAL_STEP_STARTED, step);
        EXPECT_FALSE(hard->IsEnabled());
        EXPECT_TRUE(normal->IsEnabled()) << "\"mode_select_pack_lock.2\" is not for this window";
        EXPECT_TRUE(mode->GetGuiTree()->FindById(1)->IsEnabled());
        hub.Send(end, step);
        EXPECT_TRUE(hard->IsEnabled());
    }
}

}  // namespace
}  // namespace test
