// The command history and the five commands, as sequences of real commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/cards/card.h"
#include "game/gameplay/commands/command_base.h"
#include "game/gameplay/commands/command_history.h"
#include "game/gameplay/commands/command_joker_use.h"
#include "game/gameplay/commands/command_remove_chain.h"
#include "game/gameplay/commands/command_remove_pair.h"
#include "game/gameplay/commands/command_shuffle_use.h"
#include "game/gameplay/commands/command_take_from_add_deck.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/board_fixture.h"

namespace {

using boardtest::BoardTest;

// A command that records what happens to it.
class Probe : public ZICommandBase {
public:
    // "executes" is what Execute will report and "undoable" what CanUndo will answer, so a test
    // chooses whether a push keeps the command and whether an undo may pick it. The trail must
    // outlive the probe, because the destructor still writes to it.
    Probe(std::vector<std::string>* trail, const char* name, bool executes, bool undoable = true)
        : ZICommandBase(name), trail_(trail), executes_(executes), undoable_(undoable) {}
    // The deletion is recorded as well, so the trail shows when the history frees a command it was
    // given.
    ~Probe() override { trail_->push_back(GetName() + " deleted"); }
    bool Execute() override {
        trail_->push_back(GetName() + " executed");
        return executes_;
    }
    void Undo() override { trail_->push_back(GetName() + " undone"); }
    bool CanUndo() override { return undoable_; }

private:
    std::vector<std::string>* trail_;
    bool executes_;
    bool undoable_;
};

// Writes "+name" for an execution and "-name" for an undo into one list, so a test can compare the
// order across both kinds.
class CountingDelegate : public ZICommandDelegate {
public:
    void OnCommandExecuted(ZICommandBase* command) override { log.push_back("+" + command->GetName()); }
    void OnCommandUndone(ZICommandBase* command) override { log.push_back("-" + command->GetName()); }
    std::vector<std::string> log;
};

TEST(CommandHistory, KeepsWhatExecutedAndUndoesTheNewestUndoable) {
    // The trail and the delegate stand outside the inner block because the history's end deletes
    // its remaining probes, and those still write to the trail.
    std::vector<std::string> trail;
    CountingDelegate delegate;
    {
        ZCCommandHistory history;
        history.SetDelegate(&delegate);
        // A null command is refused, and an undo on an empty history returns false.
        EXPECT_FALSE(history.Push(nullptr));
        EXPECT_FALSE(history.UndoLast());
        // Push executes the command at once and takes ownership either way: when Execute returns
        // false the command is deleted on the spot. A caller must therefore not touch the pointer
        // after a failed push.
        EXPECT_FALSE(history.Push(new Probe(&trail, "refused", false)));
        EXPECT_TRUE(history.IsEmpty());
        EXPECT_EQ(trail, (std::vector<std::string>{"refused executed", "refused deleted"}));
        trail.clear();
        EXPECT_TRUE(history.Push(new Probe(&trail, "a", true)));
        EXPECT_TRUE(history.Push(new Probe(&trail, "b", true)));
        EXPECT_TRUE(history.Push(new Probe(&trail, "fixed", true, false)));
        EXPECT_TRUE(history.UndoLast());  // "fixed" cannot be undone: "b" is
        // Only "b" leaves the history. "a" and "fixed" remain, so an undo can take a command from
        // the middle and not just from the end.
        EXPECT_EQ(history.GetCount(), 2u);
        // The refused command never reached the delegate: the log starts with "+a".
        EXPECT_EQ(delegate.log, (std::vector<std::string>{"+a", "+b", "+fixed", "-b"}));
        history.Clear();
        EXPECT_TRUE(history.IsEmpty());
        EXPECT_EQ(delegate.log.size(), 4u);  // a clear tells no one
        EXPECT_TRUE(history.Push(new Probe(&trail, "last", true, false)));
        // The single command left refuses to be undone, so UndoLast fails and leaves it in place
        // for the history's destructor.
        EXPECT_FALSE(history.UndoLast());
    }
    EXPECT_EQ(trail.back(), "last deleted");  // the history's end deletes the rest
}

// The names are read from commands built with null pointers, so the constructors must not
// dereference their arguments. A pair and a chain move share the name "remove_pair", so code that
// goes by the name treats them alike.
TEST(CommandNames, AreTheOnesTheCountersUse) {
    EXPECT_EQ(sgCommand_RemovePair(nullptr, nullptr, nullptr).GetName(), "remove_pair");
    EXPECT_EQ(sgCommand_RemoveChain(nullptr, nullptr).GetName(), "remove_pair");
    EXPECT_EQ(sgCommand_TakeFromAddDeck(nullptr).GetName(), "take_from_add_deck");
    EXPECT_EQ(sgCommand_JokerUse(nullptr).GetName(), "joker_use");
    EXPECT_EQ(sgCommand_ShuffleUse(nullptr).GetName(), "shuffle_use");
}

// A level of pairs: two plain pairs free on the board, two stock cards.
const char* kPairsLevel =
    "<level levelNumber='1' numberOfBonusCards='0' numberOfCardsInStockPile='2' deck=''>"
    "<card id='1' zLayer='0' x='200' y='300' angle='0' assignedValue='-1' isSpecial='true'/>"
    "<card id='2' zLayer='0' x='320' y='300' angle='0' assignedValue='-1' isSpecial='true'/>"
    "<card id='3' zLayer='0' x='440' y='300' angle='0' assignedValue='-1' isSpecial='false'/>"
    "<card id='4' zLayer='0' x='560' y='300' angle='0' assignedValue='-1' isSpecial='false'/>"
    "</level>";

class Commands : public BoardTest {
protected:
    int Counter(const char* key) const { return app->player->GetCounter(key); }
    // Takes a copy of the deck's values in the order the deck gives them, so comparing two copies
    // also checks which place holds which value.
    std::vector<int> Values() const {
        std::vector<int> values;
        board->GetDeck().CollectValues(values);
        return values;
    }
};

TEST_F(Commands, AJokerOnAJokerFailsAndCostsNothing) {
    ASSERT_TRUE(LoadLevelText(kPairsLevel));
    ASSERT_TRUE(Settle());
    // Two jokers, so that the second push below still has one to spend and its refusal can only
    // come from the card already being a joker.
    app->player->SetCounter("player_joker_amount", 2);
    gcCard* card = board->GetAllCards()[0];
    // The push uses the joker at once: the amount goes from 2 to 1 and the counter from 0 to 1.
    ASSERT_TRUE(driver->history.Push(new sgCommand_JokerUse(card)));
    EXPECT_TRUE(card->IsJoker());
    EXPECT_EQ(Counter("player_joker_amount"), 1);
    EXPECT_EQ(Counter("player_joker_counter"), 1);
    EXPECT_FALSE(driver->history.Push(new sgCommand_JokerUse(card)));
    EXPECT_EQ(Counter("player_joker_amount"), 1);
    // The refused command is neither kept in the history nor counted as an action.
    EXPECT_EQ(driver->history.GetCount(), 1u);
    EXPECT_EQ(driver->actions, 1);
    app->player->SetCounter("player_joker_amount", 0);
    // This card is not a joker yet, so here the empty amount is the reason for the refusal.
    EXPECT_FALSE(driver->history.Push(new sgCommand_JokerUse(board->GetAllCards()[1])));
    ASSERT_TRUE(driver->Undo());
    EXPECT_FALSE(card->IsJoker());
    // The undo adds one to the present amount and does not restore a saved one: the test set it to
    // 0, so the result is 1, not 2.
    EXPECT_EQ(Counter("player_joker_amount"), 1);
    EXPECT_EQ(Counter("player_joker_counter"), 0);
    EXPECT_EQ(driver->actions, 0);
}

TEST_F(Commands, UndoingAShuffleBringsBackTheValuesAndTheShuffle) {
    ASSERT_TRUE(LoadLevelText(kPairsLevel));
    ASSERT_TRUE(Settle());
    app->player->SetCounter("player_shuffle_amount", 1);
    // Copied before the push, because the command changes the values in the deck itself.
    const std::vector<int> before = Values();
    ASSERT_TRUE(driver->history.Push(new sgCommand_ShuffleUse(board.get())));
    EXPECT_EQ(Counter("player_shuffle_amount"), 0);
    EXPECT_EQ(Counter("player_shuffle_counter"), 1);
    ASSERT_TRUE(Settle());
    EXPECT_NE(Values(), before);
    EXPECT_FALSE(driver->history.Push(new sgCommand_ShuffleUse(board.get())));  // none left
    ASSERT_TRUE(driver->Undo());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Values(), before);
    // The undo returns both the spent shuffle, 0 to 1, and the use that was counted, 1 to 0.
    EXPECT_EQ(Counter("player_shuffle_amount"), 1);
    EXPECT_EQ(Counter("player_shuffle_counter"), 0);
}

TEST_F(Commands, UndoingAnEmptyStockPressPutsTheRedealtCardsBack) {
    ASSERT_TRUE(LoadLevelText(kPairsLevel));
    ASSERT_TRUE(Settle());
    // The first press deals both stock cards, one to each of two slots, and leaves the stock
    // empty.
    PressStock();
    ASSERT_TRUE(Settle());
    const std::vector<gcCard*> tops = board->GetPileSet().CollectSlotTops();
    ASSERT_EQ(tops.size(), 2u);
    PressStock();  // empty: a roll is recorded and the driver redeals
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->GetRolls().size(), 1u);
    // The redeal starts the second pass, and the two cards from the slots are in the stock again.
    EXPECT_EQ(board->GetPileSet().GetTriesUsed(), 2u);
    EXPECT_EQ(board->GetPileSet().GetStock().GetCount(), 2u);
    // Cleared here so that the check below sees only the events sent by the undo.
    log.Clear();
    // One undo takes back the whole press: the roll, the pass and the cards' way back to the
    // stock.
    ASSERT_TRUE(driver->Undo());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->GetPileSet().GetTriesUsed(), 1u);
    // Pointers are compared, so the same card objects must lie on the same slots again, not just
    // cards of equal value.
    EXPECT_EQ(board->GetPileSet().CollectSlotTops(), tops);
    EXPECT_TRUE(board->GetRolls().empty());
    EXPECT_EQ(board->GetPinsRecorded(), 0);
    EXPECT_EQ(log.events, (std::vector<std::string>{"36"}));
    ExpectConsistent();
}

TEST_F(Commands, UndoingAnEmptyStockPressWithoutARedealGivesNoPassBack) {
    ASSERT_TRUE(LoadLevelText(kPairsLevel));
    ASSERT_TRUE(Settle());
    // The driver now leaves an empty stock alone, so the second press is recorded but no cards go
    // back and no pass is used.
    driver->redealOnEmpty = false;
    PressStock();
    ASSERT_TRUE(Settle());
    board->GetPileSet().SetTriesUsed(3);  // every pass used
    PressStock();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(driver->Undo());
    // An undo that lowered the count without looking would give 2 here, a pass the player never
    // spent on this press.
    EXPECT_EQ(board->GetPileSet().GetTriesUsed(), 3u);
    EXPECT_EQ(board->GetPileSet().GetSlot(0).GetCount(), 1u);
}

TEST_F(Commands, ARedealEmptiesTheHistory) {
    ASSERT_TRUE(LoadLevelText(kPairsLevel));
    ASSERT_TRUE(Settle());
    PressStock();
    ASSERT_TRUE(Settle());
    // The stock press is itself a command, so there is something for the restart to drop.
    EXPECT_EQ(driver->history.GetCount(), 1u);
    ASSERT_TRUE(board->Restart());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(driver->history.IsEmpty());
    // The dropped press belonged to the deal before. Were it kept, this undo would act on cards
    // that have been dealt anew.
    EXPECT_FALSE(driver->Undo());
    ExpectConsistent();
}

// The amount runs 1, 0 when the joker is used, and 1 again when the shuffle turns the card back.
// The joker's command is still in the history then, so its undo must not pay a second time, which
// would give 2.
TEST_F(Commands, JokerShuffleUndoUndoPaysTheJokerOnce) {
    ASSERT_TRUE(LoadLevelText(kPairsLevel));
    ASSERT_TRUE(Settle());
    app->player->SetCounter("player_joker_amount", 1);
    app->player->SetCounter("player_shuffle_amount", 1);
    gcCard* card = board->GetAllCards()[2];
    ASSERT_TRUE(driver->history.Push(new sgCommand_JokerUse(card)));
    ASSERT_TRUE(driver->history.Push(new sgCommand_ShuffleUse(board.get())));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(card->IsJoker());
    EXPECT_EQ(Counter("player_joker_amount"), 1);  // the shuffle gave it back
    ASSERT_TRUE(driver->Undo());
    ASSERT_TRUE(Settle());
    // This undo still succeeds although the joker was already returned. It leaves the amount at 1
    // and brings the use counter back to 0.
    ASSERT_TRUE(driver->Undo());
    EXPECT_EQ(Counter("player_joker_amount"), 1);
    EXPECT_EQ(Counter("player_joker_counter"), 0);
    EXPECT_EQ(Counter("player_shuffle_amount"), 1);
}

TEST_F(Commands, JokerPairUndoUndoGivesTheJokerBack) {
    ASSERT_TRUE(LoadLevelText(kPairsLevel));
    ASSERT_TRUE(Settle());
    app->player->SetCounter("player_joker_amount", 1);
    gcCard* a = board->GetAllCards()[0];
    gcCard* b = board->GetAllCards()[1];
    ASSERT_TRUE(driver->history.Push(new sgCommand_JokerUse(a)));
    // The pair is pushed directly and not made by presses, so the history holds exactly the joker
    // and the pair.
    ASSERT_TRUE(driver->history.Push(new sgCommand_RemovePair(&board->GetDeck(), a, b)));
    ASSERT_TRUE(Settle());
    // Removing the pair ends the card's joker state, yet the joker's own command must still be
    // undoable later.
    EXPECT_FALSE(a->IsJoker());
    ASSERT_TRUE(driver->Undo());
    ASSERT_TRUE(Settle());
    // Undos run newest first: the pair returns to the board, then the joker is taken off and the
    // amount rises from 0 to 1.
    ASSERT_TRUE(driver->Undo());
    EXPECT_EQ(Counter("player_joker_amount"), 1);
    EXPECT_EQ(Counter("player_joker_counter"), 0);
    ExpectConsistent();
}

// Answering true switches the fixture to chain play, where one press on a fitting card moves it
// onto the slot instead of selecting it for a pair.
class ChainCommands : public Commands {
protected:
    bool Chain() const override { return true; }
};

TEST_F(ChainCommands, AShuffleUndoneAfterAnUndoneChainMoveRestoresEveryCard) {
    // The chain card (the first stock card) is a two; the board holds a three.
    ASSERT_TRUE(LoadLevelText(
        "<level levelNumber='1' numberOfBonusCards='0' numberOfCardsInStockPile='2' deck='0 5'>"
        "<card id='1' zLayer='0' x='200' y='300' angle='0' assignedValue='1' isSpecial='true'/>"
        "<card id='2' zLayer='0' x='320' y='300' angle='0' assignedValue='-1' isSpecial='true'/>"
        "<card id='3' zLayer='0' x='440' y='300' angle='0' assignedValue='-1' isSpecial='false'/>"
        "<card id='4' zLayer='0' x='560' y='300' angle='0' assignedValue='-1' isSpecial='false'/>"
        "</level>"));
    ASSERT_TRUE(Settle());
    app->player->SetCounter("player_shuffle_amount", 1);
    // Reads the values by card id, 1 to 4, so the comparison holds whatever order the deck keeps
    // its cards in after the move and its undo.
    auto byId = [this]() {
        std::vector<int> values;
        for (int id = 1; id <= 4; ++id) values.push_back(board->GetDeck().FindCard(id)->GetValue());
        return values;
    };
    const std::vector<int> before = byId();
    gcCard* three = board->GetDeck().FindCard(1);
    ASSERT_TRUE(driver->history.Push(new sgCommand_ShuffleUse(board.get())));
    ASSERT_TRUE(Settle());
    // The three keeps its assigned value through the shuffle and fits the chain.
    Press(three);
    // Two commands, the shuffle and the chain move. The count is checked before settling because a
    // press that fits is recorded at once.
    ASSERT_EQ(driver->history.GetCount(), 2u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->GetPileSet().GetSlot(0).GetTopCard(), three);
    ASSERT_TRUE(driver->Undo());
    ASSERT_TRUE(Settle());
    // With the three back on the board, the first stock card, id 10001, is the chain card again.
    EXPECT_EQ(board->GetPileSet().GetSlot(0).GetTopCard()->GetId(), 10001);
    ASSERT_TRUE(driver->Undo());
    ASSERT_TRUE(Settle());
    // The shuffle's undo must find all four cards, including the three that left the board and
    // came back in between.
    EXPECT_EQ(byId(), before);
    ExpectConsistent();
}

}  // namespace
