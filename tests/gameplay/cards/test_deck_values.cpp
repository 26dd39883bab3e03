// Deal order, match rules and shuffles of the deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/deck.h"
#include "game/services/players/player_solitaire.h"
#include "gameplay/support/deck_fixture.h"

namespace {

using test::DeckFixture;

// Checks where card values come from, which pairs match, and how a shuffle spreads values over the
// cards. A deck deals from a pool of the values 0 to 51 that is refilled once it runs empty, in an
// order set by its mode. The rank is the value modulo 13, with 0 for a two and 12 for an ace.
// Shuffles move the values among the cards while assigned values stay put. The rank counter is
// shared by all decks, so it outlives a Clear.
class DeckValues : public DeckFixture {};

// Each call continues where the last one stopped, because the draws use up the deck's pool.
std::vector<int> Draw(gcDeck& deck, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(deck.NextCardValue());
    return values;
}

TEST_F(DeckValues, PairsModeDealsWholeRanksAndRefillsAfter52) {
    MakeDeck(gcDeck::MODE_PAIRS);
    const std::vector<int> values = Draw(*deck, 53);
    EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 8),
              (std::vector<int>{0, 13, 26, 39, 1, 14, 27, 40}));
    // Every value once in the first pass, rank by rank.
    std::vector<int> first(values.begin(), values.begin() + 52);
    // Four draws in a row share a rank: draw 5 gives 14, and 14 % 13 = 1 = 5 / 4.
    for (int i = 0; i < 52; ++i) EXPECT_EQ(first[static_cast<size_t>(i)] % 13, i / 4) << "draw " << i;
    std::sort(first.begin(), first.end());
    for (int i = 0; i < 52; ++i) EXPECT_EQ(first[static_cast<size_t>(i)], i);
    // The 53rd draw finds the pool empty, so it is refilled and dealing starts again at 0.
    EXPECT_EQ(values[52], 0);
}

TEST_F(DeckValues, ChainModeDealsInOrder) {
    MakeDeck(gcDeck::MODE_CHAIN);
    EXPECT_EQ(Draw(*deck, 8), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // 8 + 44 = 52 draws use up the pool, so the next one has to refill it.
    Draw(*deck, 44);
    EXPECT_EQ(deck->NextCardValue(), 0);
}

TEST_F(DeckValues, ClearEmptiesThePoolButKeepsTheSharedRankCounter) {
    MakeDeck(gcDeck::MODE_PAIRS);
    Draw(*deck, 6);  // part-way through the second rank
    const int counter = gcDeck::GetRankCounter();
    // Six draws take all four values of the first rank and two of the second. With two of the 13
    // ranks opened, the counter stands at 11.
    EXPECT_EQ(counter, 11);
    deck->Clear();
    EXPECT_EQ(deck->GetPoolSize(), 0u);
    EXPECT_EQ(gcDeck::GetRankCounter(), counter);
    // The next draw refills the pool and starts the counter again.
    EXPECT_EQ(Draw(*deck, 4), (std::vector<int>{0, 13, 26, 39}));
    // A refill is refused while values remain, and here 52 - 4 = 48 are left.
    EXPECT_TRUE(deck->RefillValuePool() == false);
}

TEST_F(DeckValues, OneMatchTableForBothModes) {
    for (int mode : {gcDeck::MODE_PAIRS, gcDeck::MODE_CHAIN}) {
        MakeDeck(mode);
        gcCard* ace = AddCard(1, 12);
        gcCard* two = AddCard(2, 0);
        gcCard* nextTwo = AddCard(3, 13);
        gcCard* seven = AddCard(4, 5);
        gcCard* otherSeven = AddCard(5, 18);
        gcCard* joker = AddCard(6, 30);
        joker->MakeJoker();
        gcCard* none = AddCard(7, -1);  // no value yet: no rank
        // Neighbours wrap round, so an ace (12) lies next to a two (0 or 13). The joker fits any
        // other card under both rules, even one without a value, but no card matches itself and
        // null matches nothing. A card with value -1 has no rank, so it must not pass as a
        // neighbour of the two or the ace.
        const struct {
            gcCard* a;
            gcCard* b;
            bool same;
            bool neighbour;
        } cases[] = {
            {ace, two, false, true},         {two, ace, false, true},        {ace, nextTwo, false, true},
            {seven, otherSeven, true, false}, {two, nextTwo, true, false},   {seven, ace, false, false},
            {joker, seven, true, true},      {ace, joker, true, true},       {joker, joker, false, false},
            {seven, seven, false, false},    {nullptr, seven, false, false}, {seven, nullptr, false, false},
            {none, ace, false, false},       {none, two, false, false},      {none, nextTwo, false, false},
            {joker, none, true, true},
        };
        for (const auto& c : cases) {
            const int a = c.a ? c.a->GetId() : -1, b = c.b ? c.b->GetId() : -1;
            EXPECT_EQ(deck->IsSameRank(c.a, c.b), c.same) << a << " " << b;
            EXPECT_EQ(deck->IsNeighbourRank(c.a, c.b), c.neighbour) << a << " " << b;
            // The mode only picks the rule: neighbours for the chain, equal ranks for pairs.
            EXPECT_EQ(deck->IsMatch(c.a, c.b), mode == gcDeck::MODE_CHAIN ? c.neighbour : c.same)
                << "mode " << mode << ": " << a << " " << b;
        }
        deck.reset();
    }
}

TEST_F(DeckValues, ShufflesRepeatForTheSameSeedAndPermute) {
    MakeDeck(gcDeck::MODE_PAIRS);
    for (int i = 0; i < 20; ++i) AddCard(i, i);
    std::vector<int> before, first, second;
    deck->CollectValues(before);
    deck->SetShuffleSeed(77);
    deck->ShuffleValues();
    deck->CollectValues(first);
    EXPECT_NE(first, before);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // The cards were given 0 to 19 in rising order, so sorting the shuffled values must give the
    // starting list again if none was lost or doubled.
    EXPECT_EQ(sorted, before);
    // The same seed repeats a result only from the same starting order, so that order is put back
    // first.
    deck->ApplyValues(before);
    deck->SetShuffleSeed(77);
    deck->ShuffleValues();
    deck->CollectValues(second);
    EXPECT_EQ(second, first);
    // A fresh deck starts from the fixed seed: two decks shuffle alike.
    gcDeck other(&sheet, gcDeck::MODE_PAIRS);
    gcDeck again(&sheet, gcDeck::MODE_PAIRS);
    for (gcDeck* d : {&other, &again}) {
        // CreateCard already draws a value from the pool, and SetCardValue then replaces it, so
        // both decks start with 0 to 19.
        for (int i = 0; i < 20; ++i) d->SetCardValue(d->CreateCard(), i);
        d->ShuffleValues();
    }
    std::vector<int> a, b;
    other.CollectValues(a);
    again.CollectValues(b);
    EXPECT_EQ(a, b);
}

TEST_F(DeckValues, EveryPositionIsReachedByTheShuffle) {
    MakeDeck(gcDeck::MODE_PAIRS);
    for (int i = 0; i < 3; ++i) AddCard(i, i);
    std::vector<std::vector<int>> seen;
    // Each round shuffles the order left by the round before. The deck starts from a fixed seed,
    // so the 60 rounds run the same way each time and the count below does not depend on luck.
    for (int round = 0; round < 60; ++round) {
        deck->ShuffleValues();
        std::vector<int> values;
        deck->CollectValues(values);
        if (std::find(seen.begin(), seen.end(), values) == seen.end()) seen.push_back(values);
    }
    EXPECT_EQ(seen.size(), 6u);  // all permutations of three
}

TEST_F(DeckValues, ShuffleRevertsJokersAndGivesThemBack) {
    MakeDeck(gcDeck::MODE_PAIRS);
    gPlayer_Solitaire player;
    player.SetCounter("player_joker_amount", 1);
    player.SetCounter("player_joker_counter", 1);
    gcApp::Instance().SetPlayer(&player);
    gcCard* a = AddCard(1, 4);
    gcCard* b = AddCard(2, 9);
    AddCard(3, 11);
    a->MakeJoker();
    b->MakeJoker();
    deck->ShuffleValues();
    EXPECT_FALSE(a->IsJoker());
    EXPECT_FALSE(b->IsJoker());
    // Two jokers come back: the amount goes 1 + 2 = 3, while the counter would go 1 - 2 = -1 and
    // stops at 0.
    EXPECT_EQ(player.GetCounter("player_joker_amount"), 3);
    EXPECT_EQ(player.GetCounter("player_joker_counter"), 0);  // never below 0
    // The player is a local object, so the application must let go of it before the test ends.
    gcApp::Instance().SetPlayer(nullptr);
    // Without a profile the joker is reverted, with no one to refund.
    a->MakeJoker();
    deck->ShuffleValues();
    EXPECT_FALSE(a->IsJoker());
    EXPECT_EQ(player.GetCounter("player_joker_amount"), 3);
}

TEST_F(DeckValues, AssignedValuesStayAndMismatchedListsDoNothing) {
    MakeDeck(gcDeck::MODE_PAIRS);
    gcCard* fixed = deck->CreateCard();
    gCardInfo info;
    info.Clear();
    info.id = 9;
    info.value = 33;
    // A value that comes with the description counts as assigned and replaces the one CreateCard
    // drew from the pool.
    fixed->SetInfo(info);
    for (int i = 0; i < 6; ++i) AddCard(i, i);
    for (int round = 0; round < 10; ++round) {
        deck->ShuffleValues();
        EXPECT_EQ(fixed->GetValue(), 33);
    }
    std::vector<int> before;
    deck->CollectValues(before);
    // The deck holds seven cards, so a list of three values or of none does not fit and is dropped
    // whole, not applied in part.
    deck->ApplyValues({1, 2, 3});
    deck->ApplyValues({});
    std::vector<int> after;
    deck->CollectValues(after);
    EXPECT_EQ(after, before);
    // An empty list with no values does nothing either.
    deck->ApplyValues({}, {});
    deck->SetCardValue(nullptr, 3);
}

TEST_F(DeckValues, CreatedCardsTakeThePoolValueUnlessTheyHaveTheirOwn) {
    MakeDeck(gcDeck::MODE_PAIRS);
    gcCard* first = deck->CreateCard();
    gcCard* second = deck->CreateCard();
    EXPECT_EQ(first->GetValue(), 0);
    EXPECT_EQ(second->GetValue(), 13);
    EXPECT_EQ(deck->GetCards().size(), 2u);
    deck->ResetCards();
    std::vector<int> values;
    deck->CollectValues(values);
    // Sorting first means that only the set of values kept by ResetCards is checked, not which
    // card holds which.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{0, 13}));
}

}  // namespace
