// The controller's "level_" command texts: pause and resume with a counter
// that never goes below 0, restart, leaving and the next level (all of which
// wait for idle cards), the window opener, and undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/events/event_id.h"
#include "gameplay/support/controller_fixture.h"

namespace controllertest {

// Starts each test with the fixture level loaded and its deal finished, since restart, leaving and
// next do nothing while cards move.
class LevelActions : public ControllerTest {
protected:
    void SetUp() override {
        // The base must run first, as the lines below use what it sets up. A failed assertion in
        // SetUp makes gtest skip the test's body.
        ControllerTest::SetUp();
        ASSERT_TRUE(LoadFixtureLevel());
        ASSERT_TRUE(Settle());
    }
    // Tells whether a press gets through to a card. The selection is cleared afterwards, so that
    // the next press does not meet a card still selected and try to form a pair.
    bool PressSelects(int id) {
        Press(ById(id));
        const bool selected = ById(id)->IsSelected();
        gameplay->GetBoard().GetDeck().ClearSelection();
        return selected;
    }
};

TEST_F(LevelActions, PauseTwiceResumeOnceStaysPaused) {
    // Shown by hand, so that its hiding by the last resume can be observed.
    screens->Show("gameplay_pause", true);
    gameplay->OnLevelAction("level_pause");
    gameplay->OnLevelAction("level_pause");
    gameplay->OnLevelAction("level_resume");
    // Two pauses less one resume leave 1, and any value above 0 keeps the level and the tutorial
    // paused.
    EXPECT_EQ(gameplay->GetPauseCounter(), 1);
    EXPECT_TRUE(IsShown("gameplay_pause"));
    EXPECT_TRUE(tutorial.IsPaused());
    EXPECT_FALSE(PressSelects(1)) << "presses are dropped while paused";
    gameplay->OnLevelAction("level_resume");
    EXPECT_EQ(gameplay->GetPauseCounter(), 0);
    // The panel is hidden once, by the resume that reaches 0, and not by the earlier one.
    EXPECT_EQ(PanelCount("hide gameplay_pause"), 1);
    EXPECT_FALSE(tutorial.IsPaused());
    EXPECT_TRUE(PressSelects(1));
}

TEST_F(LevelActions, ResumeWithNothingPausedLeavesPauseWorking) {
    // Without the floor at 0 the counter would be at -3 here, and the pause that follows would
    // only raise it to -2 and stop nothing.
    for (int i = 0; i < 3; ++i) gameplay->OnLevelAction("level_resume");
    EXPECT_EQ(gameplay->GetPauseCounter(), 0);
    gameplay->OnLevelAction("level_pause");
    EXPECT_EQ(gameplay->GetPauseCounter(), 1);
    EXPECT_FALSE(PressSelects(1));
}

TEST_F(LevelActions, EveryFinishPanelSequenceLeavesPauseWorking) {
    // The finish panel blocks input around its showing, then sends its
    // button's command; restart, next and leaving all resume.
    for (const char* command : {"level_restart", "level_next_level", "level_close_levels", "level_close_main_menu"}) {
        // Loaded anew in each round, because the command before may have left the level.
        ASSERT_TRUE(LoadFixtureLevel());
        ASSERT_TRUE(Settle());
        gameplay->OnLevelAction("level_block_input");
        gameplay->OnLevelAction("level_unblock_input");
        gameplay->OnLevelAction(command);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(gameplay->GetPauseCounter(), 0) << command;
        gameplay->OnLevelAction("level_pause");
        EXPECT_EQ(gameplay->GetPauseCounter(), 1) << command;
        // Takes back the pause made for the check, so that the next round starts from 0.
        gameplay->OnLevelAction("level_resume");
    }
}

TEST_F(LevelActions, BlockAndUnblockInput) {
    // Puts a card on the allowed list so that the unblocking can be seen to empty it.
    gameplay->GetBoard().GetDeck().AllowCard(3);
    gameplay->OnLevelAction("level_block_input");
    EXPECT_TRUE(gameplay->GetBoard().IsInputBlocked());
    EXPECT_TRUE(gameplay->GetBoard().GetPileSet().IsInputBlocked());
    // Blocking has to reach the board, the pile set and the loaded windows separately, and
    // unblocking has to release them all.
    for (ZCWindow* window : gameplay->GetWindows().GetManager()->GetLoadedWindows()) {
        EXPECT_TRUE(window->IsInputLocked()) << window->GetName();
    }
    gameplay->OnLevelAction("level_unblock_input");
    EXPECT_FALSE(gameplay->GetBoard().IsInputBlocked());
    EXPECT_FALSE(gameplay->GetBoard().GetPileSet().IsInputBlocked());
    EXPECT_TRUE(gameplay->GetBoard().GetDeck().GetAllowedCards().empty());
    for (ZCWindow* window : gameplay->GetWindows().GetManager()->GetLoadedWindows()) {
        EXPECT_FALSE(window->IsInputLocked()) << window->GetName();
    }
}

TEST_F(LevelActions, RestartLeaveAndNextDoNothingWhileCardsFly) {
    player.SetPassedTutorial(false);
    // Starting from 0 makes a refund visible at once.
    player.SetCounter("player_undo_amount", 0);
    const size_t hud = gameplay->GetWindows().GetManager()->GetVisibleWindows().size();
    for (const char* command : {"level_restart", "level_close_levels", "level_close_main_menu", "level_next_level"}) {
        ASSERT_TRUE(LoadFixtureLevel());
        // A single step leaves the deal under way, so the board is busy when the command arrives.
        Step();
        ASSERT_TRUE(gameplay->GetBoard().IsBusy()) << "the deal is in flight";
        gameplay->OnLevelAction("level_pause");
        // Emptied after loading, so that the entries made by the load itself do not count against
        // the command.
        controllerGame.calls.clear();
        gPanelLog.clear();
        gameplay->OnLevelAction(command);
        // A restart checks for idle cards before anything else, so the pause stays at 1 and the
        // test has to resume by itself. The other three commands resume first and stop only then,
        // which leaves 0.
        if (std::string(command) == "level_restart") {
            EXPECT_EQ(gameplay->GetPauseCounter(), 1) << "a restart does nothing at all";
            gameplay->OnLevelAction("level_resume");
        }
        EXPECT_EQ(gameplay->GetPauseCounter(), 0) << command << ": the first step, resume, runs";
        EXPECT_EQ(player.GetCounter("player_undo_amount"), 0) << command << ": no refunds";
        EXPECT_EQ(gameplay->GetWindows().GetManager()->GetVisibleWindows().size(), hud) << command;
        // The checks after this show that a command refused while cards fly is dropped, not kept
        // until they land.
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(gameplay->IsLoaded()) << command;
        EXPECT_EQ(PanelCount("show levels"), 0) << command;
        // Calling front() on an empty list is not reached when the check holds, because gtest
        // evaluates the streamed message only on failure.
        EXPECT_TRUE(controllerGame.calls.empty()) << command << ": " << controllerGame.calls.front();
        EXPECT_EQ(ById(1)->IsRemoved(), false);
    }
}

TEST_F(LevelActions, RestartDealsAgain) {
    PlayPair(1, 2);
    gameplay->OnLevelAction("level_restart");
    ASSERT_TRUE(Settle());
    // The new deal brings back the removed pair, and the history and the rolls start empty with
    // it.
    EXPECT_FALSE(ById(1)->IsRemoved());
    EXPECT_TRUE(gameplay->GetHistory().IsEmpty());
    EXPECT_TRUE(gameplay->GetBoard().GetRolls().empty());
}

TEST_F(LevelActions, LevelOpenTakesExactlyTwoParts) {
    // One part, three parts and a missing space are each ignored; only the command followed by a
    // single window name opens a window.
    gameplay->OnLevelAction("level_open");
    gameplay->OnLevelAction("level_open levels extra");
    gameplay->OnLevelAction("level_openlevels");
    EXPECT_FALSE(IsShown("levels"));
    gameplay->OnLevelAction("level_open levels");
    EXPECT_TRUE(IsShown("levels"));
    // Other texts are ignored.
    gameplay->OnLevelAction("level_pause ");
    // The trailing space keeps the text from matching "level_pause", so the counter does not move.
    EXPECT_EQ(gameplay->GetPauseCounter(), 0);
}

TEST_F(LevelActions, LeavingFliesOutAndShowsTheLevels) {
    gameplay->OnLevelAction("level_close_levels");
    ASSERT_TRUE(Settle());
    // The extra steps give the HUD's windows time to finish hiding.
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_TRUE(gameplay->GetWindows().GetManager()->GetVisibleWindows().empty()) << "the HUD hid";
    EXPECT_EQ(PanelCount("show levels"), 1);
    EXPECT_FALSE(gameplay->IsLoaded());
    EXPECT_FALSE(gameplay->GetBoard().IsActive());
}

TEST_F(LevelActions, LeavingForTheTitleAsksTheGame) {
    gameplay->OnLevelAction("level_close_main_menu");
    ASSERT_TRUE(Settle());
    std::vector<std::string> asked;
    for (const std::string& call : controllerGame.calls) {
        // Both compares test for a prefix, and a shorter call simply does not match. Other calls
        // are left out, while the kept ones stay in order.
        if (call.compare(0, 5, "title") == 0 || call.compare(0, 12, "interstitial") == 0) asked.push_back(call);
    }
    EXPECT_EQ(asked, std::vector<std::string>({"title 0", "interstitial 11 LevelGameToMainMenu"}));
    EXPECT_FALSE(gameplay->IsLoaded());
}

TEST_F(LevelActions, NextStartsTheFollowingLevel) {
    gameplay->OnLevelAction("level_next_level");
    ASSERT_TRUE(Settle());
    // Level indexes start at 0, so the 1 names the pack's second level.
    EXPECT_EQ(Count("start " + PackName() + " 1"), 1);
    EXPECT_EQ(PanelCount("show levels"), 0);
    // A later idle check does not ask again.
    for (int i = 0; i < 5; ++i) Step();
    // A press and a flush of the queued events are further chances for a repeated start, and the
    // count must stay at 1.
    gameplay->OnPointerDown(1);
    hub().Flush();
    EXPECT_EQ(Count("start " + PackName() + " 1"), 1);
}

TEST_F(LevelActions, NextOnThePacksLastLevelGoesToTheLevels) {
    // The count less one is the index of the last level, which has no following level to start.
    levels->SetCurrentLevel(levels->GetCurrentPack()->GetLevelCount() - 1);
    gameplay->OnLevelAction("level_next_level");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PanelCount("show levels"), 1);
    for (const std::string& call : controllerGame.calls) EXPECT_NE(call.compare(0, 6, "start "), 0) << call;
}

TEST_F(LevelActions, NextWithoutAPackDoesNothing) {
    levels->SetCurrentPackName("");
    gameplay->OnLevelAction("level_next_level");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(gameplay->IsLoaded());
}

TEST_F(LevelActions, UndoNeedsAnUndo) {
    PlayPair(1, 2);
    // With no undo to spend, the command must leave both the pair and the action count as they
    // are.
    player.SetCounter("player_undo_amount", 0);
    gameplay->OnLevelAction("level_undo");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ById(1)->IsRemoved());
    EXPECT_EQ(gameplay->GetLevelProperties().GetInt("actions"), 1);
    player.SetCounter("player_undo_amount", 1);
    // Read after the pair has been paid, so the drop checked below shows the undo taking money
    // back.
    const int32_t money = player.GetCounter("player_money");
    gameplay->OnLevelAction("level_undo");
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ById(1)->IsRemoved());
    EXPECT_EQ(gameplay->GetLevelProperties().GetInt("actions"), 0);
    // One undo costs one from the amount, 1 to 0, and is counted as used.
    EXPECT_EQ(player.GetCounter("player_undo_amount"), 0);
    EXPECT_EQ(player.GetCounter("player_undo_counter"), 1);
    EXPECT_LT(player.GetCounter("player_money"), money);
}

TEST_F(LevelActions, AFileThatDoesNotLoadShowsNothing) {
    // The fixture's level is left first, so IsLoaded starts out false and the failed load must not
    // turn it on.
    gameplay->OnLevelAction("level_close_levels");
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(gameplay->LoadLevel("no_such_level.xml"));
    EXPECT_FALSE(gameplay->IsLoaded());
}

TEST_F(LevelActions, EndGivesTheResourcesBack) {
    // Gives the controller a texture first, so that there is something for End to release.
    gameplay->SetBackground("pack01_background.png");
    EXPECT_TRUE(gameplay->GetBackground().HasTexture());
    gameplay->End();
    EXPECT_FALSE(gameplay->GetBackground().HasTexture());
    // Goes through the windows that are still loaded after the end; none of them may be open.
    for (ZCWindow* window : gameplay->GetWindows().GetManager()->GetLoadedWindows()) {
        EXPECT_FALSE(window->IsOpen()) << window->GetName();
    }
}

}  // namespace controllertest
