// Clicks on cards: the pairs-mode selection, the chain rule, the allowed
// list, and the card's own filters (flying, selected, not touched).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/point.h"
#include "engine/platform/app/input.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/deck.h"
#include "game/services/events/event_id.h"
#include "game/gameplay/flight/fly_property.h"
#include "gameplay/support/deck_fixture.h"

namespace {

using Events = std::vector<std::string>;

class DeckClicks : public test::DeckFixture {};

TEST_F(DeckClicks, PairsModeSelectsMovesTheSelectionAndMatches) {
    MakeDeck(gcDeck::MODE_PAIRS);
    gcCard* twoA = AddCard(1, 0);
    gcCard* fiveA = AddCard(2, 3);
    gcCard* twoB = AddCard(3, 13);
    EXPECT_TRUE(deck->OnCardClick(twoA));
    EXPECT_TRUE(twoA->IsSelected());
    EXPECT_EQ(deck->GetSelectedCard(), twoA);
    // The selection clicked again: nothing is sent.
    EXPECT_TRUE(deck->OnCardClick(twoA));
    // No match: the selection moves and the first card loses its highlight.
    EXPECT_TRUE(deck->OnCardClick(fiveA));
    EXPECT_FALSE(twoA->IsSelected());
    EXPECT_TRUE(fiveA->IsSelected());
    EXPECT_EQ(deck->GetSelectedCard(), fiveA);
    // Back to a two, then its match: both stay flagged until removed.
    EXPECT_TRUE(deck->OnCardClick(twoA));
    EXPECT_TRUE(deck->OnCardClick(twoB));
    EXPECT_TRUE(twoA->IsSelected());
    EXPECT_TRUE(twoB->IsSelected());
    EXPECT_EQ(deck->GetSelectedCard(), nullptr);
    EXPECT_EQ(recorder.events, (Events{"27:1", "27:2", "27:1", "28:1,3"}));
    EXPECT_FALSE(deck->OnCardClick(nullptr));
}

TEST_F(DeckClicks, ChainModeSendsEveryClickAndTakesOnlyNeighbours) {
    MakeDeck(gcDeck::MODE_CHAIN);
    gcCard* chain = AddCard(1, 12);  // an ace
    gcCard* two = AddCard(2, 13);
    gcCard* five = AddCard(3, 3);
    EXPECT_FALSE(deck->OnCardClick(two));  // no chain card yet: nothing sent
    deck->SetChainCard(chain);
    EXPECT_FALSE(deck->OnCardClick(five));
    EXPECT_TRUE(deck->OnCardClick(two));
    EXPECT_EQ(recorder.events, (Events{"33:3", "33:2", "34:2"}));
    EXPECT_FALSE(two->IsSelected());
}

TEST_F(DeckClicks, TheAllowedListFiltersBothModes) {
    for (int mode : {gcDeck::MODE_PAIRS, gcDeck::MODE_CHAIN}) {
        MakeDeck(mode);
        recorder.events.clear();
        gcCard* chain = AddCard(1, 4);
        gcCard* allowed = AddCard(2, 5);
        gcCard* other = AddCard(3, 3);
        deck->SetChainCard(chain);
        EXPECT_EQ(deck->AllowCard(2), allowed);
        EXPECT_EQ(deck->AllowCard(99), nullptr);
        EXPECT_FALSE(deck->OnCardClick(other)) << "mode " << mode;
        EXPECT_TRUE(deck->OnCardClick(allowed)) << "mode " << mode;
        deck->ClearAllowedCards();
        EXPECT_TRUE(deck->GetAllowedCards().empty());
        const Events expected = mode == gcDeck::MODE_PAIRS ? Events{"27:2"} : Events{"33:2", "34:2"};
        EXPECT_EQ(recorder.events, expected);
        deck->Clear();
        EXPECT_EQ(deck->GetChainCard(), nullptr);
    }
}

TEST_F(DeckClicks, EventTwentyFiveClearsTheSelection) {
    MakeDeck(gcDeck::MODE_PAIRS);
    gcCard* card = AddCard(1, 0);
    deck->OnCardClick(card);
    hub().Send(GAME_EVENT_STOCK_DEAL_STARTED, false);
    EXPECT_FALSE(card->IsSelected());
    EXPECT_EQ(deck->GetSelectedCard(), nullptr);
}

class CardClicks : public test::DeckFixture {
protected:
    void SetUp() override {
        MakeDeck(gcDeck::MODE_PAIRS);
        gMousePosition = &pointer;
    }
    void TearDown() override { gMousePosition = nullptr; }

    // A card of the given size on the screen, as if the sheet's cells were
    // 80 x 112.
    gcCard* PlacedCard(int id, int value, float x, float y) {
        gcCard* card = AddCard(id, value);
        card->SetHomePosition(ZS_VECTOR2(x, y));
        return card;
    }

    ZS_POINT pointer{0, 0};
};

TEST_F(CardClicks, HitsUseTheFaceLayerAndOnlyTouchedCardsTakeClicks) {
    gcCard* card = PlacedCard(1, 0, 100, 100);
    // No sheet texture: the cells are 0 x 0, and only the centre is inside.
    pointer = ZS_POINT(100, 100);
    EXPECT_TRUE(card->HitTest());
    pointer = ZS_POINT(101, 100);
    EXPECT_FALSE(card->HitTest());
    EXPECT_FALSE(card->OnClick(nullptr));  // not touched
    pointer = ZS_POINT(100, 100);
    ASSERT_TRUE(card->HitTest());
    EXPECT_TRUE(card->OnClick(nullptr));
    EXPECT_TRUE(card->IsSelected());
    // The selection takes the click and nothing else happens.
    EXPECT_TRUE(card->OnClick(nullptr));
    EXPECT_EQ(recorder.events, (Events{"27:1"}));
}

TEST_F(CardClicks, AFlyingCardIsNeverHitNorClicked) {
    gcCard* card = PlacedCard(1, 0, 100, 100);
    pointer = ZS_POINT(100, 100);
    ASSERT_TRUE(card->HitTest());
    gFlyProperty flight;
    flight.SetTime(1.0f);
    ZS_TRANSFORM at = card->GetTransform();
    flight.SetForward(at, at);
    card->FlyTo(flight, {}, {});
    ASSERT_TRUE(card->IsFlying());
    // A stale touched flag from before the flight does not let it through.
    EXPECT_FALSE(card->OnClick(nullptr));
    EXPECT_FALSE(card->HitTest());
    EXPECT_FALSE(card->IsTouched());
    EXPECT_FALSE(card->OnClick(nullptr));
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(CardClicks, ACardCoveredAfterItsHitTestTakesNoClick) {
    gcCard* card = PlacedCard(1, 0, 100, 100);
    pointer = ZS_POINT(100, 100);
    ASSERT_TRUE(card->HitTest());
    card->AddCoverId(7);  // an undone move lands on it; no move event follows
    EXPECT_FALSE(card->IsTouched());
    EXPECT_FALSE(card->OnClick(nullptr));
    card->RemoveCoverId(7);
    ASSERT_TRUE(card->HitTest());
    card->SetFree(false);
    EXPECT_FALSE(card->OnClick(nullptr));
    EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
