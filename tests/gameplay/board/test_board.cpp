// The level board: level files, pointer input, rolls, re-deals, shuffles and
// the finishing pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/result_codes.h"
#include "game/gameplay/cards/card.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/board_fixture.h"

namespace {

using boardtest::BoardTest;

// One "card" element.
std::string Card(int id, int z, float x, float y, int value, bool special, std::vector<int> under = {},
                 std::vector<int> over = {}) {
    // std::to_string writes a float with six decimals, so x 200 becomes x='200.000000'. isSpecial
    // is written as a word, not as 0 or 1.
    std::string text = "<card id='" + std::to_string(id) + "' zLayer='" + std::to_string(z) + "' x='" +
                       std::to_string(x) + "' y='" + std::to_string(y) + "' angle='0' assignedValue='" +
                       std::to_string(value) + "' isSpecial='" + (special ? "true" : "false") + "'>";
    // A covering needs both ends given by the caller: for card 2 on card 1, card 1 lists 2 in over
    // and card 2 lists 1 in under. Nothing here adds the other half.
    for (int u : under) text += "<under>" + std::to_string(u) + "</under>";
    for (int o : over) text += "<over>" + std::to_string(o) + "</over>";
    return text + "</card>";
}

// levelNumber is fixed at 3, the number the first test expects back. The deck string goes into the
// attribute unescaped, so it must hold no quote or markup characters.
std::string Level(int stock, const std::string& deck, const std::string& cards, int bonus = 0) {
    return "<level levelNumber='3' numberOfBonusCards='" + std::to_string(bonus) + "' numberOfCardsInStockPile='" +
           std::to_string(stock) + "' deck='" + deck + "'>" + cards + "</level>";
}

// The search covers the whole deck, stock cards included; those carry ids from 10001 upwards. The
// tests use the result unchecked, so the id must belong to the loaded level.
gcCard* ById(gcBoard& board, int id) { return board.GetDeck().FindCard(id); }

// Four free cards in a row: two pairs of ranks (0 with 13, 1 with 14); the
// first two special.
std::string FourFree(int stock = 4, const std::string& deck = "") {
    return Level(stock, deck,
                 Card(1, 0, 200, 300, 0, true) + Card(2, 0, 320, 300, 13, true) + Card(3, 0, 440, 300, 1, false) +
                     Card(4, 0, 560, 300, 14, false));
}

// Loading starts the deal but does not finish it: the counts are right at once, while the board
// stays busy until Settle has let the cards land.
TEST_F(BoardTest, ALevelLoadsDealsInAndSettles) {
    ASSERT_TRUE(LoadLevelText(FourFree()));
    EXPECT_EQ(board->GetLevelNumber(), 3);
    EXPECT_EQ(board->GetSpecialCount(), 2);
    EXPECT_EQ(board->GetAllCards().size(), 4u);
    EXPECT_EQ(board->GetPileSet().GetStock().GetCount(), 4u);
    EXPECT_TRUE(board->IsBusy());
    ASSERT_TRUE(Settle());
    // Exact counts, so an event sent twice fails as surely as one left out.
    EXPECT_EQ(log.Count("11"), 1);
    EXPECT_EQ(log.Count("12"), 1);
    EXPECT_EQ(log.Count("13"), 1);
    for (gcCard* card : board->GetAllCards()) {
        // With no board offset set, the resting y is the 300 of the level text.
        EXPECT_FLOAT_EQ(card->GetTransform().position.y, 300.0f);
        EXPECT_TRUE(card->IsFaceShown());
    }
    ExpectConsistent();
}

TEST_F(BoardTest, TheBoardOffsetMovesEveryBoardCard) {
    pugi::xml_document settings;
    ASSERT_TRUE(settings.load_string(
        "<gameplay><gameprocess><transform>10 -20 0 0 0 0 0 0 0 1 1 1</transform></gameprocess></gameplay>"));
    // The offset is read before the level loads, so it is in place when the cards get their
    // positions. Card 1, written at (200, 300), then rests at (200 + 10, 300 - 20) = (210, 280).
    board->ReadSettings(settings.document_element());
    EXPECT_FLOAT_EQ(board->GetBoardTransform().position.x, 10.0f);
    ASSERT_TRUE(LoadLevelText(FourFree()));
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(ById(*board, 1)->GetTransform().position.x, 210.0f);
    EXPECT_FLOAT_EQ(ById(*board, 1)->GetTransform().position.y, 280.0f);
}

TEST_F(BoardTest, ADeckShorterThanTheStockFixesOnlyTheFirstCards) {
    // Two values for four stock cards. The space after the 6 must not yield a third value, which
    // the next check would show as an extra element.
    ASSERT_TRUE(LoadLevelText(FourFree(4, "5 6 ")));
    EXPECT_EQ(board->GetLevelDeckValues(), (std::vector<int>{5, 6}));
    EXPECT_EQ(ById(*board, 10001)->GetValue(), 5);
    EXPECT_EQ(ById(*board, 10002)->GetValue(), 6);
    // A loaded value of -1 means the level fixes no value. The loaded info is asked because it
    // holds what the level gave for the card.
    EXPECT_EQ(ById(*board, 10003)->GetLoadedInfo().value, -1);
    EXPECT_EQ(ById(*board, 10004)->GetLoadedInfo().value, -1);
}

TEST_F(BoardTest, MoreBonusCardsThanPlainCardsMarkEveryPlainCard) {
    ASSERT_TRUE(LoadLevelText(Level(0, "", Card(1, 0, 200, 300, -1, true) + Card(2, 0, 320, 300, -1, false) +
                                               Card(3, 0, 440, 300, -1, false), 10)));
    // Ten bonus cards are asked for but just two cards qualify: the special card is passed over,
    // and marking ends when the plain cards run out.
    EXPECT_FALSE(ById(*board, 1)->IsBonus());
    EXPECT_TRUE(ById(*board, 2)->IsBonus());
    EXPECT_TRUE(ById(*board, 3)->IsBonus());
}

TEST_F(BoardTest, ALevelFileAsksForNoMoreThanTheBounds) {
    ASSERT_TRUE(LoadLevelText(Level(2000000000, "1 x 2", Card(1, 0, 200, 300, -1, true))));
    // A count of two thousand million is cut to the board's limit, so the file cannot decide how
    // many cards are created.
    EXPECT_EQ(board->GetStockSize(), gcBoard::kMaxStockCards);
    // A word that is no number counts as 0 and keeps its place, so the values after it do not move
    // up to other stock cards.
    EXPECT_EQ(board->GetLevelDeckValues(), (std::vector<int>{1, 0, 2}));
    pugi::xml_document none;
    // An empty document answers a null node. Loading from it fails and also leaves the board
    // inactive, although a level was loaded just before.
    EXPECT_FALSE(board->LoadLevel(none.child("level")));
    EXPECT_FALSE(board->IsActive());
}

TEST_F(BoardTest, APressOnEmptySpaceClearsTheSelectionAndSendsTapped) {
    ASSERT_TRUE(LoadLevelText(FourFree()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Press(ById(*board, 1)), ZOR::RESULT_CONSUMED);
    EXPECT_TRUE(ById(*board, 1)->IsSelected());
    // The answer 1 means that nobody took the press, in contrast to RESULT_CONSUMED. Even so it
    // has an effect: event 20 goes out and the selection is dropped.
    EXPECT_EQ(PressAt(900, 150), 1);
    EXPECT_EQ(log.Count("20"), 1);
    EXPECT_FALSE(ById(*board, 1)->IsSelected());
    EXPECT_EQ(board->GetDeck().GetSelectedCard(), nullptr);
}

TEST_F(BoardTest, APressFallsThroughACoveredCardToTheCardOnIt) {
    // Card 2 lies on card 1; the press hits both.
    ASSERT_TRUE(LoadLevelText(Level(0, "", Card(1, 0, 300, 300, 0, true, {}, {2}) +
                                               Card(2, 1, 330, 300, 13, true, {1}, {}))));
    ASSERT_TRUE(Settle());
    // The card on the lower zLayer comes first in the draw list, so card 2 is painted over it.
    EXPECT_EQ(board->GetDrawList().front(), ById(*board, 1));
    // x 315 lies midway between the centres at 300 and 330. Card 1 is covered and must neither
    // take the press nor stop it from reaching card 2.
    EXPECT_EQ(PressAt(315, 300), ZOR::RESULT_CONSUMED);
    EXPECT_FALSE(ById(*board, 1)->IsSelected());
    EXPECT_TRUE(ById(*board, 2)->IsSelected());
    // Blocked input: the press reaches no card.
    board->SetInputBlocked(true);
    EXPECT_EQ(PressAt(315, 300), 1);
}

TEST_F(BoardTest, APressOnTheStockSendsTheDealCommand) {
    ASSERT_TRUE(LoadLevelText(FourFree()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PressStock(), ZOR::RESULT_CONSUMED);
    ASSERT_EQ(app->game.commands.size(), 1u);
    EXPECT_EQ(app->game.commands[0], "level_take_from_add_deck");
    // The press does more than send the command: the first slot has already received its card.
    EXPECT_EQ(board->GetPileSet().GetSlot(0).GetCount(), 1u);
    // Blocked: no command, and the press falls through.
    board->GetPileSet().SetInputBlocked(true);
    // The dealt cards land first, so cards still in flight cannot be the reason why the second
    // press sends nothing.
    ASSERT_TRUE(Settle());
    PressStock();
    EXPECT_EQ(app->game.commands.size(), 1u);
}

TEST_F(BoardTest, RollsAfterARestartAndAfterANextRoll) {
    ASSERT_TRUE(LoadLevelText(FourFree(0)));
    ASSERT_TRUE(Settle());
    // Cards 1 and 3 have values 0 and 1, which are no pair by rank, yet RemovePair takes them:
    // matching is not checked there. One of the two is special, so this roll is worth 1.
    ASSERT_TRUE(board->GetDeck().RemovePair(ById(*board, 1), ById(*board, 3)));
    ASSERT_TRUE(Settle());
    // The event for an empty stock closes the roll, and the special cards removed so far are
    // recorded as its score.
    app->hub.Send(GAME_EVENT_STOCK_EMPTY, false);
    EXPECT_EQ(board->GetRolls(), (std::vector<int>{1}));
    ASSERT_TRUE(board->StartNextRoll());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->GetRolls(), (std::vector<int>{1}));  // the frame keeps its rolls
    EXPECT_FALSE(ById(*board, 1)->IsRemoved());
    EXPECT_EQ(board->GetPinsRecorded(), 0);
    // This time both special cards go. That clears the board and records a 2 without a stock
    // event, so the rolls read 1, 2 and sum to 3.
    ASSERT_TRUE(board->GetDeck().RemovePair(ById(*board, 1), ById(*board, 2)));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(board->IsCleared());
    EXPECT_EQ(board->GetRolls(), (std::vector<int>{1, 2}));
    EXPECT_EQ(board->SumRolls(), 3);
    EXPECT_EQ(log.Count("15"), 1);
    // Unlike StartNextRoll, a restart forgets the recorded rolls as well as bringing the cards
    // back.
    ASSERT_TRUE(board->Restart());
    EXPECT_TRUE(board->GetRolls().empty());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(board->IsCleared());
    EXPECT_EQ(board->CountRemovedSpecial(), 0);
    ExpectConsistent();
}

TEST_F(BoardTest, APairLandsFarAwayAndComesBackToItsLayer) {
    ASSERT_TRUE(LoadLevelText(Level(0, "", Card(1, 2, 300, 300, 0, true) + Card(2, 3, 500, 300, 13, true) +
                                               Card(3, 0, 700, 300, 5, false))));
    ASSERT_TRUE(Settle());
    gcCard* a = ById(*board, 1);
    gcCard* b = ById(*board, 2);
    Press(a);
    Press(b);
    ASSERT_TRUE(a->IsRemoved());
    // The pair is one history entry, which is why a single Undo later returns both cards.
    EXPECT_EQ(driver->history.GetCount(), 1u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(log.Count("15"), 1);
    // A removed card is lifted to layer 500 and flies more than 300 units sideways, so its x ends
    // below 0 or above 600.
    EXPECT_EQ(a->GetInfo().zLayer, 500);
    EXPECT_GT(std::abs(a->GetTransform().position.x - 300.0f), 300.0f);
    ASSERT_TRUE(driver->Undo());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(log.Count("22:1"), 1);
    EXPECT_EQ(log.Count("22:2"), 1);
    EXPECT_EQ(a->GetInfo().zLayer, 2);
    EXPECT_EQ(b->GetInfo().zLayer, 3);
    // With the layers restored the drawing order is by zLayer again: card 3 on 0, card 1 on 2,
    // card 2 on 3. A layer left at 500 would break this order.
    EXPECT_EQ(board->GetDrawList(), (std::vector<gcCard*>{ById(*board, 3), a, b}));
    EXPECT_FLOAT_EQ(a->GetTransform().position.x, 300.0f);
    ExpectConsistent();
}

TEST_F(BoardTest, AShuffleInThePairsModeReachesEveryCardOfTheDeck) {
    ASSERT_TRUE(LoadLevelText(Level(2, "", Card(1, 0, 200, 300, -1, true) + Card(2, 0, 320, 300, -1, true))));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(board->GetDeck().RemovePair(ById(*board, 1), ById(*board, 2)));
    ASSERT_TRUE(Settle());
    // Deck order: the board cards, then the stock cards.
    std::vector<int> values{40, 41, 42, 43};
    // The event carries a pointer to the list, so the vector has to outlive the call. Its four
    // values cover two board cards, though both are removed, and two stock cards.
    app->hub.Send(GAME_EVENT_RESHUFFLE, &values);
    ASSERT_TRUE(Settle());
    std::vector<int> now;
    board->GetDeck().CollectValues(now);
    EXPECT_EQ(now, values);
    // One 13 comes from the deal and the second from the shuffle.
    EXPECT_EQ(log.Count("13"), 2);
}

// Runs the same fixture in the chain mode; the mode is chosen through this one override.
class ChainBoardTest : public BoardTest {
protected:
    bool Chain() const override { return true; }
};

TEST_F(ChainBoardTest, AShuffleInTheChainModeReachesOnlyTheBoard) {
    ASSERT_TRUE(LoadLevelText(Level(2, "7 8", Card(1, 0, 200, 300, -1, true) + Card(2, 0, 320, 300, -1, true) +
                                                  Card(3, 0, 440, 300, -1, true))));
    ASSERT_TRUE(Settle());
    // In this mode the deal itself puts a stock card into the first slot, without a press.
    ASSERT_EQ(board->GetPileSet().GetSlot(0).GetCount(), 1u);
    // A list for the whole deck does not fit the board's cards: nothing changes.
    std::vector<int> all{40, 41, 42, 43, 44};
    std::vector<int> before;
    board->GetDeck().CollectValues(before);
    app->hub.Send(GAME_EVENT_RESHUFFLE, &all);
    ASSERT_TRUE(Settle());
    std::vector<int> now;
    board->GetDeck().CollectValues(now);
    EXPECT_EQ(now, before);
    std::vector<int> boardOnly{30, 31, 32};
    app->hub.Send(GAME_EVENT_RESHUFFLE, &boardOnly);
    ASSERT_TRUE(Settle());
    board->CollectBoardValues(now);
    EXPECT_EQ(now, boardOnly);
    // Stock card 10001 got 7 from the deck string and lies outside the board's shuffle, so it
    // keeps that value.
    EXPECT_EQ(ById(*board, 10001)->GetValue(), 7);
}

TEST_F(BoardTest, AutoFinishPairsThreeSpecialsWithOnePlainCard) {
    ASSERT_TRUE(LoadLevelText(Level(0, "", Card(1, 0, 150, 300, 0, true) + Card(2, 0, 270, 300, 1, true) +
                                               Card(3, 0, 390, 300, 2, true) + Card(4, 0, 510, 300, 3, false) +
                                               Card(5, 0, 630, 300, 4, false))));
    ASSERT_TRUE(Settle());
    // Drops the entries of the deal, so the counts below belong to AutoFinish alone.
    log.Clear();
    board->AutoFinish();
    // The five values are all of different rank, so pairing goes by kind and not by match:
    // specials 1 and 2 together, then the odd special 3 with plain card 4. Card 5 is not needed
    // and stays.
    EXPECT_EQ(log.Count("29:1,2"), 1);
    EXPECT_EQ(log.Count("29:3,4"), 1);
    EXPECT_FALSE(ById(*board, 5)->IsRemoved());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(log.Count("15"), 1);
}

TEST_F(BoardTest, AutoFinishLeavesALastSpecialWithoutAPartner) {
    ASSERT_TRUE(LoadLevelText(Level(0, "", Card(1, 0, 150, 300, 0, true) + Card(2, 0, 270, 300, 13, false), 5)));
    ASSERT_TRUE(Settle());
    // Five bonus cards asked for and one plain card present make card 2 a bonus card. It would
    // match card 1 by rank (0 and 13), yet it is not used as a partner.
    ASSERT_TRUE(ById(*board, 2)->IsBonus());
    log.Clear();
    board->AutoFinish();
    EXPECT_EQ(log.Count("29:1,2"), 0);
    EXPECT_FALSE(ById(*board, 1)->IsRemoved());
    // With no pair to take, nothing is set flying, so the board is idle straight after the call.
    EXPECT_FALSE(board->IsBusy());
}

TEST_F(BoardTest, NothingRebuildsThePilesWhileARedealRuns) {
    ASSERT_TRUE(LoadLevelText(FourFree(4)));
    ASSERT_TRUE(Settle());
    PressStock();
    ASSERT_TRUE(Settle());
    PressStock();
    ASSERT_TRUE(Settle());
    // Four stock cards last for two presses, each dealing one card to both slots.
    ASSERT_EQ(board->GetPileSet().GetStock().GetCount(), 0u);
    const std::vector<gcCard*> tops = board->GetPileSet().CollectSlotTops();
    PressStock();  // empty: 17, and the driver redeals
    // The count stands at 1 during the first pass, so the redeal makes it 2, and the undo below
    // must bring it back to 1.
    EXPECT_EQ(board->GetPileSet().GetTriesUsed(), 2u);
    Step();
    // The board's own group is idle, so the board is not busy, but the slots
    // are still going back: undo, restart and reshuffle wait.
    EXPECT_FALSE(board->IsBusy());
    EXPECT_TRUE(board->IsMoving());
    EXPECT_FALSE(driver->Undo());
    EXPECT_FALSE(board->Restart());
    EXPECT_FALSE(board->FlyAllOutThen(nullptr, nullptr));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->GetPileSet().GetStock().GetCount(), 4u);
    ASSERT_TRUE(driver->Undo());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->GetPileSet().GetTriesUsed(), 1u);
    EXPECT_EQ(board->GetPileSet().GetSlot(0).GetCount(), 2u);
    EXPECT_EQ(board->GetPileSet().GetSlot(1).GetCount(), 2u);
    // Equal counts would not show a changed order; comparing the tops shows that the same cards
    // lie uppermost again.
    EXPECT_EQ(board->GetPileSet().CollectSlotTops(), tops);
    EXPECT_EQ(log.Count("36"), 1);
    ExpectConsistent();
}

TEST_F(BoardTest, ANewLevelLoadedWhileCardsFlyKeepsNoOldCard) {
    ASSERT_TRUE(LoadLevelText(FourFree(4)));
    // One step into the deal and one after the press leave cards of the old level in flight when
    // the next level arrives.
    Step();
    PressStock();
    Step();
    ASSERT_TRUE(board->GetFlyGroup().IsFlying());
    ASSERT_TRUE(LoadLevelText(FourFree(2)));
    // Only the new level's cards are in flight.
    EXPECT_EQ(board->GetFlyGroup().GetInFlightCount(), 4u);
    EXPECT_EQ(board->GetFlyGroup().GetLandingCount(), 1u);
    EXPECT_FALSE(board->GetPileSet().GetSlot(0).GetFlyGroup().IsFlying());
    ASSERT_TRUE(Settle());
    // One 12 and not two: the deal that was cut short reports no landing.
    EXPECT_EQ(log.Count("12"), 1);
    ExpectConsistent();
}

TEST_F(BoardTest, FindFreeMatchSkipsCoveredAndRemovedCards) {
    ASSERT_TRUE(LoadLevelText(Level(0, "", Card(1, 0, 300, 300, 0, true, {}, {2}) +
                                               Card(2, 1, 330, 300, 13, true, {1}, {}) +
                                               Card(3, 2, 600, 300, 26, false))));
    ASSERT_TRUE(Settle());
    // The values 0, 13 and 26 are one rank. The card asked about may itself be covered; only the
    // partner has to be free.
    EXPECT_EQ(board->FindFreeMatch(ById(*board, 1)), ById(*board, 2));
    // Card 1 matches too but lies under card 2, so the search goes on to card 3.
    EXPECT_EQ(board->FindFreeMatch(ById(*board, 2)), ById(*board, 3));
    // Sets the flag directly, with no flight or event, leaving card 2 with just the covered card 1
    // to match.
    ById(*board, 3)->SetRemoved(true);
    EXPECT_EQ(board->FindFreeMatch(ById(*board, 2)), nullptr);
}

}  // namespace
