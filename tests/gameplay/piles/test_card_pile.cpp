// Card piles: their layout, drawing, flights, hit test and moves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/point.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/piles/card_pile.h"
#include "game/gameplay/piles/fly_group.h"

namespace {

// A card that counts its draws.
class CountingCard : public gcCard {
public:
    // Without a sheet the card has no picture, which is enough here because Draw is replaced.
    CountingCard() : gcCard(nullptr, nullptr) {}
    // Does not call the base method, so no renderer is needed and the count is the only effect.
    void Draw() override { ++draws; }
    int draws = 0;
};

// Tests piles without a renderer. The fixture owns the cards and the piles are locals of each
// test, so the piles are gone before the cards they point to. Time moves only through Step, which
// updates the cards; their flights and landings then reach the pile without any update of the pile
// itself.
class CardPileTest : public ::testing::Test {
protected:
    // Frames of 0.01 s, so Step(5) is 0.05 s, the gap between two starts in SendAllTo.
    void SetUp() override { gFrameDelta = 0.01f; }

    // The card with id n is cards[n - 1] when a test creates them in order, which the order checks
    // rely on. The returned pointer stays valid until the fixture goes.
    CountingCard* MakeCard(int id) {
        cards.push_back(std::make_unique<CountingCard>());
        gCardInfo info;
        info.Clear();
        info.id = id;
        info.free = true;
        cards.back()->SetInfo(info);
        return cards.back().get();
    }
    void Load(gcCardPile& pile, const char* xml) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(xml));
        // The document ends with this function, so everything the tests read later must have been
        // taken into the pile during Load.
        pile.Load(document.document_element());
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            for (auto& card : cards) card->Update();
        }
    }

    std::vector<std::unique_ptr<CountingCard>> cards;
};

TEST_F(CardPileTest, DefaultsAndLoadedSettings) {
    gcCardPile pile("deck");
    EXPECT_EQ(pile.GetName(), "deck");
    // A fresh pile has a cap of one card, shows backs and has flights of no time.
    EXPECT_EQ(pile.GetMaxDrawCards(), 1u);
    EXPECT_FALSE(pile.IsFace());
    EXPECT_FLOAT_EQ(pile.GetFlyProperty().GetTime(), 0.0f);
    // The parameters are plain text and become a bool, an integer and a point by their key.
    // "fly_property" is a separate element beside "params".
    Load(pile,
         "<slot><fly_property time='0.3' delayminmax='0.1 0.2'/><params>"
         "<p key='is_face' value='true'/><p key='max_draw_cards' value='3'/>"
         "<p key='position' value='100 200'/></params></slot>");
    EXPECT_TRUE(pile.IsFace());
    EXPECT_EQ(pile.GetMaxDrawCards(), 3u);
    EXPECT_FLOAT_EQ(pile.GetFlyProperty().GetTime(), 0.3f);
    // The position also moves the picture of the pile's back, not just the stored setting.
    EXPECT_FLOAT_EQ(pile.GetBackTransform()->position.x, 100.0f);
    // No "fly_property": flights of no time; no "params": the defaults stay.
    gcCardPile bare("abyss");
    Load(bare, "<abyss/>");
    EXPECT_FLOAT_EQ(bare.GetFlyProperty().GetTime(), 0.0f);
    EXPECT_EQ(bare.GetName(), "abyss");
}

// The expected place is position + shift_first + min(index, cap) * shift_one. With cap 3, index 2
// gives 10 + 5 + 40 = 55, while index 3 and index 9 both give 75. A cap of 0 keeps every card at
// 15.
TEST_F(CardPileTest, SlotPositionsStopAtTheCap) {
    struct Case {
        unsigned cap;
        size_t index;
        float x;
    } cases[] = {{1, 0, 15}, {1, 1, 35}, {1, 2, 35}, {1, 7, 35}, {3, 0, 15}, {3, 2, 55}, {3, 3, 75}, {3, 9, 75},
                 {0, 4, 15}};
    for (const Case& c : cases) {
        gcCardPile pile;
        pile.SetInt("max_draw_cards", static_cast<int32_t>(c.cap));
        pile.SetPoint("position", ZS_VECTOR2(10, 50));
        pile.SetPoint("shift_first", ZS_VECTOR2(5, 1));
        pile.SetPoint("shift_one", ZS_VECTOR2(20, 0));
        const ZS_VECTOR2 p = pile.SlotPosition(c.index);
        EXPECT_FLOAT_EQ(p.x, c.x) << "cap " << c.cap << " index " << c.index;
        // Only shift_first changes the height here: 50 + 1.
        EXPECT_FLOAT_EQ(p.y, 51.0f);
    }
}

TEST_F(CardPileTest, AFacePileDrawsOnlyItsTopCards) {
    gcCardPile pile;
    pile.SetBool("is_face", true);
    pile.SetInt("max_draw_cards", 3);
    for (int i = 0; i < 5; ++i) pile.PlaceCard(MakeCard(i + 1));
    pile.Draw();
    // The last card placed is the top one. With a cap of 3, cards 3 to 5 are drawn and the two
    // below them are skipped.
    const int expected[] = {0, 0, 1, 1, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cards[static_cast<size_t>(i)]->draws, expected[i]) << i;
    // A pile showing backs draws every card.
    pile.SetBool("is_face", false);
    pile.Draw();
    // The counters are not reset between the two drawings, so each card has one draw more than
    // before.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cards[static_cast<size_t>(i)]->draws, expected[i] + 1) << i;
}

TEST_F(CardPileTest, SendAllToStaggersTheCardsAndRestoresTheDelayRange) {
    gcCardPile from("slot");
    gcCardPile to("deck");
    // One second per flight outlasts all the samples below, so no card lands while they are
    // counted.
    from.GetFlyProperty().SetTime(1.0f);
    // A range unlike the delays SendAllTo uses, so a range left overwritten would show in the
    // check after the call.
    from.GetFlyProperty().SetDelayRange(0.3f, 0.7f);
    to.SetPoint("position", ZS_VECTOR2(500, 500));
    for (int i = 0; i < 5; ++i) from.PlaceCard(MakeCard(i + 1));
    from.SendAllTo(&to, nullptr, nullptr);
    EXPECT_EQ(from.GetCount(), 0u);
    ASSERT_EQ(to.GetCount(), 5u);
    EXPECT_FLOAT_EQ(from.GetFlyProperty().GetDelayRange().x, 0.3f);
    EXPECT_FLOAT_EQ(from.GetFlyProperty().GetDelayRange().y, 0.7f);
    // The top card leaves first and ends lowest; every origin is the slot.
    for (size_t i = 0; i < 5; ++i) {
        // The cards were placed as 0 to 4, so the top of the old pile is cards[4] and becomes the
        // first entry of the new one.
        EXPECT_EQ(to.GetEntries()[i].card, cards[4 - i].get());
        EXPECT_EQ(to.GetEntries()[i].origin, &from);
    }
    // Flights start 0.05 s apart: after each 0.05 s one more card is flying.
    // Frames of 0.01 s; sample half-way between two starts.
    Step(2);
    int flying[5] = {};
    // Samples fall at 0.02, 0.07, 0.12, 0.17 and 0.22 s, and starts at 0, 0.05, 0.10, 0.15 and
    // 0.20 s. Keeping away from the starts means rounding of the frame times cannot change a
    // count.
    for (int s = 0; s < 5; ++s) {
        int n = 0;
        for (auto& card : cards) n += card->IsFlying() ? 1 : 0;
        flying[s] = n;
        Step(5);
    }
    for (int s = 0; s < 5; ++s) EXPECT_EQ(flying[s], s + 1) << "sample " << s;
    // The group belongs to the receiving pile, and none of its five cards has landed yet.
    EXPECT_EQ(to.GetFlyGroup().GetInFlightCount(), 5u);
}

TEST_F(CardPileTest, ACardLandingOnABackPileShowsItsBack) {
    gcCardPile from("slot");
    gcCardPile to("deck");
    from.SetBool("is_face", true);
    CountingCard* card = MakeCard(1);
    from.PlaceCard(card);
    card->SetFree(true);
    // The face has to be showing first, or the check after landing would prove nothing.
    ASSERT_TRUE(card->IsFaceShown());
    ASSERT_EQ(from.PopTopTo(&to), card);
    // The pile keeps its default flight of no time, so a few frames are enough to land.
    Step(3);
    EXPECT_FALSE(card->IsFlying());
    EXPECT_TRUE(card->GetInfo().over.empty());
    EXPECT_FALSE(card->IsFaceShown());
    EXPECT_EQ(to.GetTopCard(), card);
    EXPECT_EQ(to.GetEntries()[0].origin, &from);
}

// The tag is the address of an int in the test, which has to live as long as the group may call
// back.
void CountCompletion(void* counter) { ++*static_cast<int*>(counter); }
void RecordLanding(void* tag, gcCard*) { ++*static_cast<int*>(tag); }

// Each Begin queues one entry of callbacks. Cards landing use the front entry, and that entry is
// removed when the group completes, so two Begins need two completions.
TEST_F(CardPileTest, AGroupBegunTwiceConsumesOneEntryPerCompletion) {
    gcFlyGroup group;
    int completions = 0, first = 0, second = 0;
    group.Begin(&completions, &CountCompletion, &first, &RecordLanding);
    group.Begin(&completions, &CountCompletion, &second, &RecordLanding);
    EXPECT_EQ(group.GetLandingCount(), 2u);
    gFlyProperty flight;
    group.Add(MakeCard(1), flight);
    // Both cards join before the first step; the group therefore completes once, after the second
    // landing.
    group.Add(MakeCard(2), flight);
    Step(3);
    EXPECT_EQ(first, 2);  // the front entry serves every landing of the group
    EXPECT_EQ(second, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(group.GetLandingCount(), 1u);
    // With nothing in flight a try completes at once and takes the next entry.
    EXPECT_TRUE(group.TryComplete());
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(group.GetLandingCount(), 0u);
    group.Add(MakeCard(3), flight);
    // Card 3 has just been added and has not moved, so the group is still busy and nothing
    // completes.
    EXPECT_FALSE(group.TryComplete());
    // Forgets the card without waiting for its landing.
    group.ClearInFlight();
    EXPECT_FALSE(group.IsFlying());
}

TEST_F(CardPileTest, AnEmptyPileIsHitOnTheEdgeOfItsBack) {
    ZS_POINT pointer;
    // The global points at this local, so it is cleared at the end of the test. The loop uses no
    // fatal assertion, which would skip that step.
    gMousePosition = &pointer;
    gcCardPile pile;
    // The back is centred on the position, so 88 by 120 around (100, 200) covers x 56 to 144 and y
    // 140 to 260, edges included. The misses lie one pixel outside.
    pile.GetBack().SetSize(88, 120);
    pile.SetPosition(ZS_VECTOR2(100, 200));
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {{100, 200, true}, {144, 260, true}, {56, 140, true}, {145, 260, false},
                 {144, 261, false}, {55, 200, false}};
    for (const Case& c : cases) {
        pointer = ZS_POINT(c.x, c.y);
        EXPECT_EQ(pile.HitTest(), c.hit) << c.x << " " << c.y;
    }
    gMousePosition = nullptr;
}

TEST_F(CardPileTest, MoveAllToInvertsTheOrderAndAppliesTheFaceRule) {
    gcCardPile from("abyss");
    gcCardPile to("deck");
    to.SetPoint("position", ZS_VECTOR2(300, 400));
    for (int i = 0; i < 3; ++i) from.PlaceCard(MakeCard(i + 1));
    // Made free so that the move has something to change: the target shows backs, and its cards
    // must end up not free.
    for (auto& card : cards) card->SetFree(true);
    from.MoveAllTo(&to);
    EXPECT_EQ(from.GetCount(), 0u);
    ASSERT_EQ(to.GetCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(to.GetEntries()[i].card, cards[2 - i].get());
        EXPECT_EQ(to.GetEntries()[i].origin, &from);
        EXPECT_FALSE(cards[i]->IsFree());
        // The move takes effect at once, with no flight and no frame stepped.
        EXPECT_FLOAT_EQ(cards[i]->GetTransform().position.x, 300.0f);
        EXPECT_FALSE(cards[i]->IsFlying());
    }
}

TEST_F(CardPileTest, ReturnsGoOnlyToKnownOrigins) {
    gcCardPile slot("add");
    gcCardPile stock("deck");
    CountingCard* dealt = MakeCard(1);
    CountingCard* placed = MakeCard(2);
    slot.PlaceCard(dealt);
    // Moving through a pile records where the card came from; the direct placement on the next
    // line records nothing. The rest of the test depends on that difference.
    slot.PopTopTo(&stock);
    stock.PlaceCard(placed);
    EXPECT_FALSE(stock.ReturnCardToOrigin(placed));  // no origin: stays
    // This card is not on the pile at all, which is refused in the same way.
    EXPECT_FALSE(stock.ReturnCardToOrigin(MakeCard(3)));
    stock.ReturnCardsToOrigins();
    EXPECT_EQ(stock.GetCount(), 1u);
    EXPECT_EQ(stock.GetTopCard(), placed);
    EXPECT_EQ(slot.GetTopCard(), dealt);
    // The return is a move too, so the origin now names the stock.
    EXPECT_EQ(slot.GetEntries()[0].origin, &stock);
    // Removes the placed card, the one entry the return had to leave behind.
    stock.DropEntriesWithoutOrigin();
    EXPECT_EQ(stock.GetCount(), 0u);
    EXPECT_EQ(slot.PopEntry(), dealt);
    // On an empty pile both ways of taking a card give null.
    EXPECT_EQ(slot.PopEntry(), nullptr);
    EXPECT_EQ(slot.PopTopTo(&stock), nullptr);
}

TEST_F(CardPileTest, ACopyKeepsItsSettingsAndItsOwnBack) {
    gcCardPile prototype("add");
    prototype.SetBool("is_face", true);
    prototype.GetFlyProperty().SetTime(0.25f);
    // Settings and flight times are copied, but the back is a new object. If it were shared,
    // moving the copy would move the prototype too.
    gcCardPile copy(prototype);
    EXPECT_TRUE(copy.IsFace());
    EXPECT_FLOAT_EQ(copy.GetFlyProperty().GetTime(), 0.25f);
    copy.SetPosition(ZS_VECTOR2(40, 40));
    EXPECT_NE(copy.GetBackTransform(), prototype.GetBackTransform());
    EXPECT_FLOAT_EQ(prototype.GetBackTransform()->position.x, 0.0f);
}

}  // namespace
