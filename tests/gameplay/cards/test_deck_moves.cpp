// The moves of the deck: their events in order, the covering lists, and the
// chain-mode removal event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/deck.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/deck_fixture.h"

namespace {

using Events = std::vector<std::string>;

class DeckMoves : public test::DeckFixture {
protected:
    // 10 and 11 lie on 1; 11 also lies on 2 and on a card that does not exist (99).
    void Layout(int mode) {
        MakeDeck(mode);
        bottom = AddCard(1, 0, {}, {10, 11});
        side = AddCard(2, 1, {}, {11});
        left = AddCard(10, 13, {1});
        right = AddCard(11, 26, {99, 1, 2});
    }

    gcCard* bottom = nullptr;
    gcCard* side = nullptr;
    gcCard* left = nullptr;
    gcCard* right = nullptr;
};

TEST_F(DeckMoves, RemovePairUncoversSendsThenMarksRemoved) {
    Layout(gcDeck::MODE_PAIRS);
    ASSERT_FALSE(bottom->IsFree());
    deck->AllowCard(10);
    // The listeners of 29 see the covers gone but the cards not yet removed.
    bool removedWhenSent = true;
    struct Probe : ZOR::gListener {
    } probe;
    struct Context {
        gcCard* card;
        bool* removed;
    } context{left, &removedWhenSent};
    probe.Subscribe(GAME_EVENT_PAIR_REMOVED,
                    Closure<void(gcCard*, gcCard*)>{&context, [](void* c, gcCard*, gcCard*) {
                                                        auto* ctx = static_cast<Context*>(c);
                                                        *ctx->removed = ctx->card->IsRemoved();
                                                    }});
    hub().AddListener(&probe);
    EXPECT_TRUE(deck->RemovePair(left, right));
    EXPECT_FALSE(removedWhenSent);
    EXPECT_TRUE(deck->GetAllowedCards().empty());
    EXPECT_TRUE(bottom->IsFree());
    EXPECT_TRUE(bottom->GetInfo().over.empty());
    EXPECT_TRUE(side->IsFree());
    EXPECT_TRUE(left->IsRemoved());
    EXPECT_TRUE(right->IsRemoved());
    EXPECT_EQ(recorder.events, (Events{"29:10,11"}));
    // Null or equal cards do nothing.
    EXPECT_FALSE(deck->RemovePair(left, left));
    EXPECT_FALSE(deck->RemovePair(nullptr, left));
    EXPECT_EQ(hub().QueuedCount(), 0u);  // 14 belongs to the chain mode
}

TEST_F(DeckMoves, RestorePairClearsTheSelectionAndCoversReturnOnLanding) {
    Layout(gcDeck::MODE_PAIRS);
    deck->RemovePair(left, right);
    deck->OnCardClick(side);
    recorder.events.clear();
    EXPECT_TRUE(deck->RestorePair(left, right));
    EXPECT_FALSE(side->IsSelected());
    EXPECT_FALSE(left->IsRemoved());
    EXPECT_FALSE(right->IsRemoved());
    EXPECT_TRUE(bottom->IsFree());  // not yet: covers come back as each card lands
    hub().Send(GAME_EVENT_CARD_RETURNED, left);
    hub().Send(GAME_EVENT_CARD_RETURNED, right);
    EXPECT_EQ(bottom->GetInfo().over, (std::vector<int>{10, 11}));
    EXPECT_EQ(side->GetInfo().over, (std::vector<int>{11}));
    EXPECT_FALSE(bottom->IsFree());
    EXPECT_FALSE(side->IsFree());
    EXPECT_EQ(recorder.events, (Events{"30:10,11"}));
    EXPECT_FALSE(deck->RestorePair(right, right));
}

TEST_F(DeckMoves, ChainMovesSendTheirEventsAndQueueTheRemoval) {
    Layout(gcDeck::MODE_CHAIN);
    deck->TakeToChain(left);  // no chain card yet: nothing
    EXPECT_FALSE(left->IsRemoved());
    deck->SetChainCard(side);
    deck->AllowCard(10);
    deck->TakeToChain(left);
    EXPECT_TRUE(deck->GetAllowedCards().empty());
    EXPECT_EQ(deck->GetChainCard(), left);
    EXPECT_TRUE(left->IsRemoved());
    EXPECT_EQ(bottom->GetInfo().over, (std::vector<int>{11}));
    EXPECT_EQ(hub().QueuedCount(), 1u);  // 14, delivered at the frame's flush
    EXPECT_EQ(recorder.events, (Events{"35:10"}));
    hub().Flush();
    EXPECT_EQ(recorder.events, (Events{"35:10", "14"}));
    EXPECT_TRUE(deck->ReturnFromChain(left));
    EXPECT_FALSE(left->IsRemoved());
    EXPECT_FALSE(deck->ReturnFromChain(nullptr));
    EXPECT_EQ(recorder.events, (Events{"35:10", "14", "31:10"}));
    // A pair removal in the chain mode queues 14 for each card.
    deck->RemovePair(bottom, right);
    EXPECT_EQ(hub().QueuedCount(), 2u);
}

TEST_F(DeckMoves, CoversAreRemovedAndRestoredByIdSkippingMissingIds) {
    Layout(gcDeck::MODE_PAIRS);
    deck->RemoveCovers(right);
    EXPECT_EQ(bottom->GetInfo().over, (std::vector<int>{10}));
    EXPECT_TRUE(side->IsFree());
    deck->RemoveCovers(right);  // already gone: nothing changes
    EXPECT_EQ(bottom->GetInfo().over, (std::vector<int>{10}));
    deck->RestoreCovers(right);
    EXPECT_EQ(bottom->GetInfo().over, (std::vector<int>{10, 11}));
    EXPECT_EQ(side->GetInfo().over, (std::vector<int>{11}));
    deck->RemoveCovers(nullptr);
    deck->RestoreCovers(nullptr);
    deck->RemoveCovers(bottom);  // lies on nothing
    EXPECT_EQ(bottom->GetInfo().over, (std::vector<int>{10, 11}));
}

TEST_F(DeckMoves, AnUncoveredCardTurnsFaceUpAtOnce) {
    Layout(gcDeck::MODE_PAIRS);
    side->GetTransform().rotation.y = 3.14159265f;  // covered and turned: shows its face
    EXPECT_TRUE(side->IsFaceShown());
    deck->RemoveCovers(right);
    EXPECT_TRUE(side->IsFree());
    EXPECT_FLOAT_EQ(side->GetTransform().rotation.y, 0.0f);
    EXPECT_TRUE(side->IsFaceShown());
}

}  // namespace
