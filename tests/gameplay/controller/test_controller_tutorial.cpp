// What the level admits while a tutorial step is shown, the items the
// tutorial's levels give back (once), and the return to a checkpoint when
// the shipped tutorial's first level is left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/services/events/event_id.h"
#include "game/services/tutorial/tutorial_step.h"
#include "gameplay/support/controller_fixture.h"

namespace controllertest {

// Shows which input a running tutorial step leaves open on a level, how joker, shuffle and undo
// counts are paid back, and where the tutorial index lands when a level is left. The gating tests
// build a step from XML, send its pointer through the event hub, then read the result from the
// board, pile set, deck and window locks. The refund tests go through level actions and compare
// the player's counters. A level must be loaded and settled before any of this, and a step object
// must outlive the events that carry it.
class TutorialGating : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(LoadFixtureLevel());
        ASSERT_TRUE(Settle());
    }
    // The entries go into single-quoted attributes unescaped, so an entry must hold no quote. The
    // shared document is parsed afresh on each call, which ends the life of the nodes the previous
    // step was built from.
    std::unique_ptr<ZCTutorialStep> Step(int32_t index, const std::vector<std::string>& entries) {
        std::string xml = "<step><enabled_elements>";
        for (const std::string& entry : entries) xml += "<item name='" + entry + "'/>";
        xml += "</enabled_elements></step>";
        document.load_string(xml.c_str());
        return std::make_unique<ZCTutorialStep>(index, nullptr, document.document_element());
    }
    // The window must exist under this name, as the result of the lookup is used directly.
    bool Locked(const char* window) const {
        return gameplay->GetWindows().GetManager()->FindWindow(window)->IsInputLocked();
    }
    pugi::xml_document document;
};

TEST_F(TutorialGating, TheTable) {
    // The first deal puts the seven 10001 and the three 10002 on the slots.
    PressStock();
    ASSERT_TRUE(Settle());
    // The expected id for "card_-1" is known only after the deal, so it is read here rather than
    // written into the table.
    const int slotTop = gameplay->GetBoard().GetPileSet().GetFirstSlotTop()->GetId();
    struct Case {
        int32_t index;
        std::vector<std::string> entries;
        bool boardBlocked;
        bool stockBlocked;
        std::vector<int> allowed;
        bool hudBaseLocked;
    };
    // Ids come from "card_" entries, and -1 is swapped for the slot card's id. "card_x" and
    // "cards_1" yield no id, so that row ends up blocked like the row without entries. "add_deck"
    // opens the stock while the board stays shut. "all_card" opens the board with an empty list,
    // so an empty list means no limit, not no card.
    const std::vector<Case> cases = {
        {2, {"card_3"}, false, false, {}, false},  // a step of the screens: nothing changes
        {3, {}, true, true, {}, true},
        {3, {"card_3"}, false, true, {3}, true},
        {3, {"card_1", "card_2"}, false, true, {1, 2}, true},
        {3, {"card_5", "card_-1"}, false, true, {5, slotTop}, true},
        {3, {"card_x", "cards_1"}, true, true, {}, true},
        {4, {"HUD_hud_base"}, true, true, {}, false},
        {5, {"add_deck"}, true, false, {}, true},
        {6, {"all_card"}, false, true, {}, true},
        {6, {"all_card", "card_4", "add_deck"}, false, false, {4}, true},
    };
    for (const Case& c : cases) {
        // Each row starts from open input, so the flags read below come from its own step.
        gameplay->OnLevelAction("level_unblock_input");
        std::unique_ptr<ZCTutorialStep> step = Step(c.index, c.entries);
        hub().Send(GAME_EVENT_TUTORIAL_STEP_STARTED, step.get());
        // Only the first entry goes into the label, so both rows of index 6 report as "6
        // all_card".
        const std::string name = std::to_string(c.index) + (c.entries.empty() ? "" : " " + c.entries.front());
        EXPECT_EQ(gameplay->GetBoard().IsInputBlocked(), c.boardBlocked) << name;
        EXPECT_EQ(gameplay->GetBoard().GetPileSet().IsInputBlocked(), c.stockBlocked) << name;
        EXPECT_EQ(gameplay->GetBoard().GetDeck().GetAllowedCards(), c.allowed) << name;
        EXPECT_EQ(Locked("hud_base"), c.hudBaseLocked) << name;
        // No row names hud_coins, so it must be locked in every step of the level, even in the row
        // that frees hud_base.
        if (c.index >= 3) {
            EXPECT_TRUE(Locked("hud_coins")) << name;
        }
        // A step closed without completion lets everything in again.
        hub().Send(GAME_EVENT_TUTORIAL_STEP_CLOSED, step.get());
        EXPECT_FALSE(gameplay->GetBoard().IsInputBlocked()) << name;
        EXPECT_TRUE(gameplay->GetBoard().GetDeck().GetAllowedCards().empty()) << name;
        EXPECT_FALSE(Locked("hud_base")) << name;
    }
}

TEST_F(TutorialGating, TheSlotCardTakesThePendingCardsValue) {
    // Stock cards without fixed values take another value.
    ASSERT_TRUE(gameplay->LoadLevel("fixture_level_free_stock.xml"));
    ASSERT_TRUE(Settle());
    PressStock();
    ASSERT_TRUE(Settle());
    // The pointer is taken before the step starts, so the check below shows that this very card
    // changes its value, not that another card replaces it.
    gcCard* top = gameplay->GetBoard().GetPileSet().GetFirstSlotTop();
    ASSERT_NE(top, nullptr);
    std::unique_ptr<ZCTutorialStep> step = Step(3, {"card_3", "card_-1"});
    hub().Send(GAME_EVENT_TUTORIAL_STEP_STARTED, step.get());
    EXPECT_EQ(top->GetValue(), ById(3)->GetValue());
    // The two now make the step's pair.
    Press(ById(3));
    Press(top);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ById(3)->IsRemoved());
}

// The stock is not pressed here, so no slot card exists to stand in for -1. Next to card_3 the -1
// is dropped and the list is {3}. Alone it stays as {-1}, since an empty list would lift the
// limit, while -1 keeps card 3 from being selected.
TEST_F(TutorialGating, WithNoSlotCardTheSecondEntryAllowsNothing) {
    std::unique_ptr<ZCTutorialStep> step = Step(3, {"card_3", "card_-1"});
    hub().Send(GAME_EVENT_TUTORIAL_STEP_STARTED, step.get());
    EXPECT_EQ(gameplay->GetBoard().GetDeck().GetAllowedCards(), std::vector<int>({3}));
    // A "card_-1" with nothing pending allows no card either.
    step = Step(3, {"card_-1"});
    // No closed event was sent for the first step, so this action resets the input before the
    // second one starts.
    gameplay->OnLevelAction("level_unblock_input");
    hub().Send(GAME_EVENT_TUTORIAL_STEP_STARTED, step.get());
    EXPECT_EQ(gameplay->GetBoard().GetDeck().GetAllowedCards(), std::vector<int>({-1}));
    Press(ById(3));
    EXPECT_FALSE(ById(3)->IsSelected()) << "no card is allowed";
}

TEST_F(TutorialGating, TheTutorialsEndLetsEverythingInAndSaves) {
    std::unique_ptr<ZCTutorialStep> step = Step(3, {"card_3"});
    hub().Send(GAME_EVENT_TUTORIAL_STEP_STARTED, step.get());
    // Drops the calls recorded so far, so the single "save" counted below belongs to the
    // tutorial's end.
    controllerGame.calls.clear();
    hub().Send(GAME_EVENT_TUTORIAL_FINISHED, false);
    EXPECT_FALSE(gameplay->GetBoard().IsInputBlocked());
    EXPECT_EQ(Count("save"), 1);
}

// Sets up no level of its own, because each test first writes the player's counters and then loads
// the level.
class TutorialRefunds : public ControllerTest {};

// Joker and shuffle go from 1 to 0 by use and back to 1 on leaving. Undo goes from 0 to 1 although
// none was used. Ending the level and asking for the refund again must leave all three at 1.
TEST_F(TutorialRefunds, ArePaidOnceThroughLeavingAndTheEnd) {
    player.SetPassedTutorial(false);
    player.SetCounter("player_joker_amount", 1);
    player.SetCounter("player_shuffle_amount", 1);
    player.SetCounter("player_undo_amount", 0);
    ASSERT_TRUE(LoadFixtureLevel());
    ASSERT_TRUE(Settle());
    // A shuffle first (a later one would revert the joker and give it back).
    gameplay->OnLevelAction("level_use_shuffle");
    ASSERT_TRUE(Settle());
    gameplay->OnLevelAction("level_use_joker");
    Press(ById(1));
    ASSERT_TRUE(ById(1)->IsJoker());
    EXPECT_EQ(player.GetCounter("player_joker_amount"), 0);
    EXPECT_EQ(player.GetCounter("player_shuffle_amount"), 0);
    gameplay->OnLevelAction("level_close_levels");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(player.GetCounter("player_joker_amount"), 1);
    EXPECT_EQ(player.GetCounter("player_shuffle_amount"), 1);
    EXPECT_EQ(player.GetCounter("player_undo_amount"), 1);
    gameplay->End();
    gameplay->RefundTutorialItems();
    EXPECT_EQ(player.GetCounter("player_joker_amount"), 1);
    EXPECT_EQ(player.GetCounter("player_shuffle_amount"), 1);
    EXPECT_EQ(player.GetCounter("player_undo_amount"), 1);
}

// The joker goes 1, 0 by use, then 1 again through the shuffle. The restart then owes only the
// shuffle, so a joker count of 2 would mean it was paid twice.
TEST_F(TutorialRefunds, AJokerAShuffleGaveBackIsNotPaidAgain) {
    player.SetPassedTutorial(false);
    player.SetCounter("player_joker_amount", 1);
    player.SetCounter("player_shuffle_amount", 1);
    ASSERT_TRUE(LoadFixtureLevel());
    ASSERT_TRUE(Settle());
    gameplay->OnLevelAction("level_use_joker");
    Press(ById(1));
    ASSERT_TRUE(ById(1)->IsJoker());
    // Drops any selection the press on card 1 may have left before the shuffle runs.
    gameplay->GetBoard().GetDeck().ClearSelection();
    gameplay->OnLevelAction("level_use_shuffle");
    ASSERT_TRUE(Settle());
    ASSERT_EQ(player.GetCounter("player_joker_amount"), 1) << "the shuffle gave the joker back";
    gameplay->OnLevelAction("level_restart");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(player.GetCounter("player_joker_amount"), 1);
    EXPECT_EQ(player.GetCounter("player_shuffle_amount"), 1);
}

// Does not touch the tutorial flag and so relies on the fixture's player having passed the
// tutorial. The used joker stays at 0 and undo gains nothing.
TEST_F(TutorialRefunds, NoneOnceTheTutorialIsPassed) {
    player.SetCounter("player_joker_amount", 1);
    player.SetCounter("player_undo_amount", 0);
    ASSERT_TRUE(LoadFixtureLevel());
    ASSERT_TRUE(Settle());
    gameplay->OnLevelAction("level_use_joker");
    Press(ById(1));
    gameplay->OnLevelAction("level_restart");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(player.GetCounter("player_joker_amount"), 0);
    EXPECT_EQ(player.GetCounter("player_undo_amount"), 0);
}

TEST_F(TutorialRefunds, LeavingTheShippedFirstLevelReturnsToAStepOfTheScreens) {
    pugi::xml_document* file = manager.GetXml("data/share/main/other tutorial.xml");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(tutorial.Load(file->document_element(), &strings));
    // The steps are used after this release, so Load has to take all it needs from the document.
    manager.Release("data/share/main/other tutorial.xml");
    ASSERT_GE(tutorial.GetStepCount(), 8);
    player.SetPassedTutorial(false);
    ASSERT_TRUE(LoadFixtureLevel());
    ASSERT_TRUE(Settle());
    // Tries several places in the level's part of the tutorial, since each has to lead back to one
    // of the steps 0 to 2.
    for (int32_t current : {3, 4, 6, 8}) {
        tutorial.BeginStep(current);
        ASSERT_EQ(tutorial.GetCurrentIndex(), current);
        gameplay->OnLevelAction("level_close_levels");
        ASSERT_TRUE(Settle());
        EXPECT_LT(tutorial.GetCurrentIndex(), 3) << "left at step " << current;
        // The lower bound matters too, as a negative index would pass the check above.
        EXPECT_GE(tutorial.GetCurrentIndex(), 0) << "left at step " << current;
        // The previous pass left the level, so the next one needs a fresh one to leave.
        ASSERT_TRUE(LoadFixtureLevel());
        ASSERT_TRUE(Settle());
    }
}

}  // namespace controllertest
