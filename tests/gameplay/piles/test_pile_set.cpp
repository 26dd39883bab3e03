// The pile set: dealing, passes, labels and images, the slot row, the abyss.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/random.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/platform/app/frame_clock.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/deck.h"
#include "game/gameplay/commands/command_history.h"
#include "game/gameplay/commands/command_take_from_add_deck.h"
#include "game/gameplay/piles/pile_set.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/board_fixture.h"

namespace {

std::string Label(gcPileSet& piles) {
    ZOR::ZC_GUI_WLABEL* label = piles.GetCounterLabel();
    if (label == nullptr) return "<none>";
    const std::wstring& text = label->GetText();
    return std::string(text.begin(), text.end());
}

// Tests the pile set with a real deck, a player profile and the event hub. Make builds all of them
// for one mode, number of passes and slot count. Actions on the set start flights and queue
// events, so tests call Settle before reading where cards rest and skip it when they need cards in
// the air. The log counts events by their number as text.
class PileSetTest : public ::testing::Test {
protected:
    void Make(bool chain, int tryCount, int slots) {
        gFrameDelta = 1.0f / 60.0f;
        // Make may run several times in one test. The set uses the deck and both use the
        // application, so they are released in that order before the new ones are built.
        piles.reset();
        deck.reset();
        app.reset();
        log.Clear();
        app = std::make_unique<boardtest::AppScope>(chain, true);
        // Set before SlotsChanged at the end, which makes the set read the number of slots.
        app->player->SetCounter("player_slots_amount", slots);
        deck = std::make_unique<gcDeck>(nullptr, chain ? gcDeck::MODE_CHAIN : gcDeck::MODE_PAIRS);
        piles = std::make_unique<gcPileSet>(deck.get());
        app->hub.AddListener(&log);
        settings.reset();
        // A private copy, so changing the number of passes below leaves the shared settings
        // document as it was.
        settings.append_copy(boardtest::ShippedSettings().document_element());
        pugi::xml_node cardsDeck = settings.document_element().child("cards_deck");
        cardsDeck.child("property").attribute("max_try_count").set_value(tryCount);
        piles->ReadSettings(cardsDeck);
        // Sent after the settings are read, so the row is laid out with them.
        SlotsChanged();
    }
    void TearDown() override {
        // Same order as in Make. Releasing the application here also ends the hub before the log
        // that listens to it.
        piles.reset();
        deck.reset();
        app.reset();
    }
    void SlotsChanged() {
        // Changing the counter alone does nothing to the row; the set reacts to this event.
        app->hub.Send(GAME_EVENT_PROPERTY_CHANGED, "player_slots_amount", &app->player->GetCounters());
    }
    void Settle() {
        // At most 600 frames, ten seconds at 1/60 s, so a card that never lands fails the test
        // instead of hanging it. Flushing each frame delivers events queued by landings.
        for (int i = 0; i < 600 && piles->IsMoving(); ++i) {
            piles->Update();
            app->hub.Flush();
        }
        // Delivers what the last update queued, and also covers the case where nothing was moving
        // to begin with.
        app->hub.Flush();
        ASSERT_FALSE(piles->IsMoving());
    }
    // Deals until the stock is empty, letting the cards land.
    void DealAll() {
        // The bound of 100 stops the loop if the stock never gets smaller.
        for (int i = 0; i < 100 && piles->GetStock().GetCount() > 0; ++i) {
            piles->TakeFromAddDeck();
            Settle();
        }
    }
    // A card that lies on no pile, like a board card.
    gcCard* BoardCard(int id) {
        gcCard* card = deck->CreateCard();
        gCardInfo info;
        info.Clear();
        // Board ids in these tests are small, while stock cards count from 10001, so the two
        // cannot clash.
        info.id = id;
        card->SetInfo(info);
        return card;
    }

    std::unique_ptr<boardtest::AppScope> app;
    std::unique_ptr<gcDeck> deck;
    std::unique_ptr<gcPileSet> piles;
    boardtest::EventLog log;
    pugi::xml_document settings;
};

TEST_F(PileSetTest, SevenCardsOnThreeSlots) {
    Make(false, 3, 3);
    ASSERT_EQ(piles->GetSlotCount(), 3u);
    // The empty list means that no card gets a prescribed value.
    piles->Deal(7, {});
    EXPECT_EQ(piles->GetStock().GetCount(), 7u);
    EXPECT_EQ(piles->GetStock().GetTopCard()->GetId(), 10001);
    // Seven cards on three slots: two full rounds and a last one with a single card, which goes to
    // slot 0. The slots end with 3, 2 and 2.
    const size_t dealt[] = {3, 3, 1};
    for (size_t round = 0; round < 3; ++round) {
        EXPECT_EQ(piles->TakeFromAddDeck().size(), dealt[round]) << round;
        Settle();
    }
    EXPECT_EQ(piles->GetSlot(0).GetCount(), 3u);
    EXPECT_EQ(piles->GetSlot(1).GetCount(), 2u);
    EXPECT_EQ(piles->GetSlot(2).GetCount(), 2u);
    // Taking the last card does not send event 17; only the try on an already empty stock does.
    EXPECT_EQ(log.Count("17"), 0);
    EXPECT_TRUE(piles->TakeFromAddDeck().empty());
    EXPECT_EQ(log.Count("17"), 1);
    // One per round that dealt cards; the empty try adds none.
    EXPECT_EQ(log.Count("25"), 3);
    EXPECT_EQ(log.Count("26"), 3);
    // Dealt cards rest face up on the slots.
    EXPECT_TRUE(piles->GetSlot(0).GetTopCard()->IsFaceShown());
}

// In pairs mode, n passes allow n - 1 redeals and the label shows how many are left, so 3 gives "2
// 1 0". In chain mode there is no redeal, and the label counts stock cards.
TEST_F(PileSetTest, PassesLabelsAndImages) {
    struct Case {
        bool chain;
        int tries;
        int slots;
        const char* labels;  // the label at the start and after each successful redeal
        int redeals;
        bool finishImage;  // shown on the empty stock at the end
    } cases[] = {
        {false, 1, 2, "0", 0, true},
        {false, 3, 2, "2 1 0", 2, true},
        {false, 0, 2, "0", 0, true},  // below 1 counts as 1
        {true, 3, 4, "", 0, false},
    };
    for (const Case& c : cases) {
        Make(c.chain, c.tries, c.slots);
        piles->Deal(5, {});
        Settle();
        if (c.chain) {
            // One slot whatever the profile says; the label counts the stock.
            EXPECT_EQ(piles->GetSlotCount(), 1u);
            EXPECT_EQ(piles->GetSlot(0).GetCount(), 1u);  // the first card starts the chain
            EXPECT_EQ(Label(*piles), "4");
        }
        // Chain mode has its label checked directly, so its collected text stays empty.
        std::string labels = c.chain ? "" : Label(*piles);
        int redeals = 0;
        for (int pass = 0; pass < 5; ++pass) {
            DealAll();
            // While a redeal is still left, the empty stock must not show the finish image.
            EXPECT_FALSE(piles->ShowsFinishImage() && redeals < c.tries - 1);
            // A refused redeal leaves the stock empty, which the checks after the loop rely on.
            if (!piles->Redeal()) break;
            ++redeals;
            labels += " " + Label(*piles);
            Settle();
            // A redeal brings all five cards back from the slots.
            EXPECT_EQ(piles->GetStock().GetCount(), 5u - (c.chain ? 1u : 0u));
        }
        EXPECT_EQ(redeals, c.redeals) << c.tries;
        EXPECT_EQ(labels, c.labels) << c.tries;
        EXPECT_EQ(piles->GetStock().GetCount(), 0u);
        EXPECT_EQ(piles->ShowsFinishImage(), c.finishImage) << c.tries;
        if (c.chain) {
            EXPECT_EQ(Label(*piles), "0");
        }
    }
}

TEST_F(PileSetTest, WithoutAProfileTheRowHasTwoSlots) {
    Make(false, 3, 5);
    // The profile asked for five slots; with no player the set falls back to two, and the event's
    // null counters must be accepted.
    gcApp::Instance().SetPlayer(nullptr);
    app->hub.Send(GAME_EVENT_PROPERTY_CHANGED, "player_slots_amount", nullptr);
    EXPECT_EQ(piles->GetSlotCount(), 2u);
}

TEST_F(PileSetTest, DeckValuesGoToTheFirstStockCardsInOrder) {
    Make(false, 3, 2);
    // Three values for four cards: one valid, one out of range, one valid, and the last card gets
    // none.
    piles->Deal(4, {7, 60, 9});
    const auto& entries = piles->GetStock().GetEntries();
    ASSERT_EQ(entries.size(), 4u);
    // Bottom first: 10004 ... 10001 on top.
    EXPECT_EQ(entries[3].card->GetId(), 10001);
    EXPECT_EQ(entries[3].card->GetValue(), 7);
    EXPECT_EQ(entries[2].card->GetLoadedInfo().value, -1);  // 60 is no card: the dealt value stays
    // The unusable 60 still takes up its place, so 9 goes to the third card and not the second.
    EXPECT_EQ(entries[1].card->GetValue(), 9);
    EXPECT_EQ(entries[0].card->GetLoadedInfo().value, -1);
}

TEST_F(PileSetTest, ASlotBoughtMidLevelJoinsTheRowAtTheEnd) {
    Make(false, 3, 2);
    piles->Deal(6, {});
    piles->TakeFromAddDeck();
    Settle();
    // The address is kept to show that growing the row does not move existing slots; card origins
    // are pointers to them.
    gcCardPile* first = &piles->GetSlot(0);
    app->player->SetCounter("player_slots_amount", 3);
    SlotsChanged();
    ASSERT_EQ(piles->GetSlotCount(), 3u);
    EXPECT_EQ(&piles->GetSlot(0), first);  // slots keep their places in memory
    EXPECT_EQ(piles->GetSlot(2).GetCount(), 0u);
    // The row is laid out again around "pos" (512 692, slots 96 apart, 40 more after the stock).
    const float stockX = 512.0f - (96.0f * 3 + 40.0f) / 2.0f;
    EXPECT_FLOAT_EQ(piles->GetStock().Get("position").pointForm.x, stockX);
    EXPECT_FLOAT_EQ(piles->GetSlot(0).Get("position").pointForm.x, stockX + 136.0f);
    EXPECT_FLOAT_EQ(piles->GetSlot(2).Get("position").pointForm.x, stockX + 328.0f);
    // Cards already lying on a slot move along with it.
    EXPECT_FLOAT_EQ(piles->GetSlot(0).GetTopCard()->GetTransform().position.x, stockX + 136.0f);
    // Three slots and two more piles, the stock among them.
    EXPECT_EQ(piles->GetDrawList().size(), 5u);
    // Counters from a save file are bounded.
    app->player->SetCounter("player_slots_amount", 1000);
    SlotsChanged();
    EXPECT_EQ(piles->GetSlotCount(), static_cast<size_t>(gcPileSet::kMaxSlots));
    // Other properties are ignored.
    app->hub.Send(GAME_EVENT_PROPERTY_CHANGED, "player_money", &app->player->GetCounters());
    EXPECT_EQ(piles->GetSlotCount(), static_cast<size_t>(gcPileSet::kMaxSlots));
}

// The second deal finds one card for three slots. Its undo must take back just that card; taking
// the top of every slot would also pull cards of the first deal from slots 1 and 2.
TEST_F(PileSetTest, UndoingAPartialDealReturnsOnlyItsOwnCard) {
    Make(false, 3, 3);
    piles->Deal(4, {});
    ZCCommandHistory history;
    history.Push(new sgCommand_TakeFromAddDeck(piles.get()));
    Settle();
    gcCard* second = piles->GetSlot(1).GetTopCard();
    gcCard* third = piles->GetSlot(2).GetTopCard();
    ASSERT_TRUE(history.Push(new sgCommand_TakeFromAddDeck(piles.get())));
    Settle();
    ASSERT_EQ(piles->GetSlot(0).GetCount(), 2u);
    gcCard* partial = piles->GetSlot(0).GetTopCard();
    // Cleared so that the count of event 16 covers the undo alone.
    log.Clear();
    ASSERT_TRUE(history.UndoLast());
    Settle();
    EXPECT_EQ(log.Count("16"), 1);
    EXPECT_EQ(piles->GetStock().GetCount(), 1u);
    EXPECT_EQ(piles->GetStock().GetTopCard(), partial);
    EXPECT_EQ(piles->GetSlot(1).GetTopCard(), second);
    EXPECT_EQ(piles->GetSlot(2).GetTopCard(), third);
    EXPECT_FALSE(partial->IsFaceShown());
    // The first deal's undo takes its three cards back, last dealt first.
    ASSERT_TRUE(history.UndoLast());
    Settle();
    EXPECT_EQ(piles->GetStock().GetCount(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(piles->GetSlot(i).GetCount(), 0u);
    // The card on top before any deal is on top again, so the order of the stock is restored too.
    EXPECT_EQ(piles->GetStock().GetTopCard()->GetId(), 10001);
}

TEST_F(PileSetTest, ABoardPairMovesOnlyTheAbyss) {
    Make(false, 3, 2);
    piles->Deal(2, {});
    piles->TakeFromAddDeck();
    Settle();
    gcCard* a = BoardCard(1);
    gcCard* b = BoardCard(2);
    const ZS_VECTOR2 before = piles->GetAbyss().Get("position").pointForm;
    // The abyss moves to a random place; a fixed seed makes the comparison below repeatable.
    ZCRandom::Instance().SetSeed(3);
    app->hub.Send(GAME_EVENT_PAIR_REMOVED, a, b);
    const ZS_VECTOR2 after = piles->GetAbyss().Get("position").pointForm;
    EXPECT_TRUE(before.x != after.x || before.y != after.y);
    // The two cards lay on no pile of the set, so none of them takes them in.
    EXPECT_EQ(piles->GetAbyss().GetCount(), 0u);
    EXPECT_EQ(piles->GetSlot(0).GetCount(), 1u);
    EXPECT_EQ(piles->GetSlot(1).GetCount(), 1u);
}

TEST_F(PileSetTest, ASlotBoughtWhileTheAbyssHoldsSlotCardsThenUndo) {
    Make(false, 3, 2);
    piles->Deal(4, {});
    piles->TakeFromAddDeck();
    Settle();
    gcCard* a = piles->GetSlot(0).GetTopCard();
    gcCard* b = piles->GetSlot(1).GetTopCard();
    ASSERT_TRUE(deck->RemovePair(a, b));
    ASSERT_EQ(piles->GetAbyss().GetCount(), 2u);
    // The origin is the way back for RestorePair, so it must survive the change of the row that
    // follows.
    EXPECT_EQ(piles->GetAbyss().GetEntries()[0].origin, &piles->GetSlot(0));
    app->player->SetCounter("player_slots_amount", 3);
    SlotsChanged();
    ASSERT_TRUE(deck->RestorePair(a, b));
    Settle();
    EXPECT_EQ(piles->GetSlot(0).GetTopCard(), a);
    EXPECT_EQ(piles->GetSlot(1).GetTopCard(), b);
    EXPECT_EQ(piles->GetAbyss().GetCount(), 0u);
    // A slot taken away while its card waits in the abyss: the card's way
    // back leads to the stock instead.
    ASSERT_TRUE(deck->RemovePair(a, b));
    // The two cards left in the stock go to slots 0 and 1, so the stock is empty when the row
    // shrinks.
    piles->TakeFromAddDeck();
    app->player->SetCounter("player_slots_amount", 1);
    SlotsChanged();  // removed while its new card is still flying onto it
    ASSERT_EQ(piles->GetSlotCount(), 1u);
    // Entry 1 is b, whose slot has just gone. Its origin may not keep pointing there.
    EXPECT_EQ(piles->GetAbyss().GetEntries()[1].origin, &piles->GetStock());
    EXPECT_EQ(piles->GetStock().GetCount(), 1u);  // the second slot's card
    ASSERT_TRUE(deck->RestorePair(a, b));
    Settle();
    EXPECT_EQ(piles->GetSlot(0).GetTopCard(), a);
    // It lies on top of the card that came back from the removed slot.
    EXPECT_EQ(piles->GetStock().GetTopCard(), b);
    EXPECT_FALSE(b->IsFaceShown());
    // Every card is on exactly one pile.
    EXPECT_EQ(piles->GetStock().GetCount() + piles->GetSlot(0).GetCount() + piles->GetAbyss().GetCount(), 4u);
}

TEST_F(PileSetTest, ChainCardsFollowTheChainPile) {
    Make(true, 3, 2);
    // One of the three cards opens the chain at once, which leaves two in the stock.
    piles->Deal(3, {});
    Settle();
    gcCard* first = piles->GetSlot(0).GetTopCard();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(deck->GetChainCard(), first);
    gcCard* board = BoardCard(5);
    app->hub.Send(GAME_EVENT_CHAIN_CARD_TAKEN, board);
    EXPECT_EQ(piles->GetSlot(0).GetTopCard(), board);
    // The board card came from no pile, so there is no origin to send it back to.
    EXPECT_EQ(piles->GetSlot(0).GetEntries().back().origin, nullptr);
    Settle();
    app->hub.Send(GAME_EVENT_CHAIN_CARD_RETURNED, board);
    EXPECT_EQ(piles->GetSlot(0).GetTopCard(), first);
    // The deck matches new cards against its chain card, so it has to step back together with the
    // pile.
    EXPECT_EQ(deck->GetChainCard(), first);
    // A reset keeps the stock cards and lets the board have its card back.
    app->hub.Send(GAME_EVENT_CHAIN_CARD_TAKEN, board);
    Settle();
    piles->Reset();
    Settle();
    EXPECT_EQ(piles->GetSlot(0).GetCount(), 1u);  // the chain starts again from the stock
    EXPECT_EQ(piles->GetStock().GetCount(), 2u);
    // Only the stock's own three cards remain in the set.
    EXPECT_FALSE(piles->GetSlot(0).Holds(board));
}

TEST_F(PileSetTest, DrawOrderPutsPilesWithFlyingTopsLast) {
    Make(false, 3, 3);
    piles->Deal(6, {});
    piles->TakeFromAddDeck();
    Settle();
    // Slot 0's top flies back to the stock: the stock then has a flying top.
    piles->UndoDeal({piles->GetSlot(0).GetTopCard()});
    // A single frame and no Settle: once landed, the stock's top would no longer be flying and the
    // order would prove nothing.
    piles->Update();
    piles->SortSlotsForDrawing();
    const auto& order = piles->GetDrawList();
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order.back(), &piles->GetStock());
}

}  // namespace
