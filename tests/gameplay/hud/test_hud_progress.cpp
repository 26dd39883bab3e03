// The level progress count and the bowling frame panel, following the
// board's events on the hub.
#include <gtest/gtest.h>

#include "engine/graphics/animation.h"
#include "game/gameplay/hud/hud_level_progress.h"
#include "game/gameplay/hud/hud_level_progress_bowling.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/hud_fixture.h"

namespace {

using test::ButtonXml;
using test::ElementXml;
using test::ImageXml;
using test::PanelXml;

class HudProgress : public test::HudFixture {};

TEST_F(HudProgress, LevelProgressCountsSpecialCardsOfTheDeal) {
    auto* progress = MakeAs<gcHUD_LevelProgress>(
        PanelXml("SG_HUD_LEVEL_PROGRESS", ImageXml(1, 900, 30, 4) + ImageXml(2, 940, 30), ""));
    ASSERT_NE(progress, nullptr);
    progress->Open();
    ZOR::G_ANIMATION* animation = progress->GetAnimation();
    ASSERT_NE(animation, nullptr);
    gcCard* special1 = Card(true);
    gcCard* special2 = Card(true);
    gcCard* plain1 = Card(false);
    gcCard* plain2 = Card(false);

    // A pair of two specials: +2 and the animation plays once.
    hub().Send(GAME_EVENT_PAIR_REMOVED, special1, special2);
    EXPECT_EQ(progress->GetCount(), 2);
    EXPECT_TRUE(animation->IsPlaying());
    animation->Stop();
    // Its undo: -2 and no animation.
    hub().Send(GAME_EVENT_PAIR_RESTORED, special1, special2);
    EXPECT_EQ(progress->GetCount(), 0);
    EXPECT_FALSE(animation->IsPlaying());
    // A plain pair counts nothing and plays nothing.
    hub().Send(GAME_EVENT_PAIR_REMOVED, plain1, plain2);
    EXPECT_EQ(progress->GetCount(), 0);
    EXPECT_FALSE(animation->IsPlaying());
    // One special and one plain.
    hub().Send(GAME_EVENT_PAIR_REMOVED, special1, plain1);
    EXPECT_EQ(progress->GetCount(), 1);
    // The chain: a special taken counts and plays, a plain one does not;
    // returning the special takes it back.
    animation->Stop();
    hub().Send(GAME_EVENT_CHAIN_CARD_TAKEN, plain2);
    EXPECT_FALSE(animation->IsPlaying());
    hub().Send(GAME_EVENT_CHAIN_CARD_TAKEN, special2);
    EXPECT_EQ(progress->GetCount(), 2);
    EXPECT_TRUE(animation->IsPlaying());
    hub().Send(GAME_EVENT_CHAIN_CARD_RETURNED, plain2);
    EXPECT_EQ(progress->GetCount(), 2);
    hub().Send(GAME_EVENT_CHAIN_CARD_RETURNED, special2);
    EXPECT_EQ(progress->GetCount(), 1);
    // A null card counts as none.
    hub().Send(GAME_EVENT_PAIR_REMOVED, static_cast<gcCard*>(nullptr), static_cast<gcCard*>(nullptr));
    EXPECT_EQ(progress->GetCount(), 1);
    // Every deal starts from 0.
    hub().Send(GAME_EVENT_LEVEL_STARTED, false);
    EXPECT_EQ(progress->GetCount(), 0);
    progress->Close(true);
}

TEST_F(HudProgress, BowlingKeepsTheRollsOfTheDealAndShowsTheirTotal) {
    const std::string settings = "<elements>" + ElementXml(5, {{"action", "level_pause"}}) + "</elements>";
    auto* bowling = MakeAs<gcHUD_LevelProgress_Bowling>(
        "<window _type=\"SG_HUD_LEVEL_PROGRESS_BOWLING\" _name=\"bowling\" _typePos=\"POS_IN_PIX\" _position=\"0 0\">"
        "<GUI>" + ImageXml(1, 900, 30, 12) + ImageXml(2, 940, 30) + ButtonXml(5, 980, 30) +
        "</GUI><settings score_shift=\"36 0\">" + settings + "</settings></window>");
    ASSERT_NE(bowling, nullptr);
    EXPECT_FLOAT_EQ(bowling->GetBoxStep().x, 36.0f);
    EXPECT_FALSE(bowling->GetGuiTree()->FindById(2)->IsVisible());  // drawn per box only
    bowling->Open();
    ZOR::G_ANIMATION* animation = bowling->GetAnimation();
    ASSERT_NE(animation, nullptr);
    // It starts with one roll of 0, before any deal.
    EXPECT_EQ(bowling->GetRolls(), std::vector<int32_t>{0});
    EXPECT_EQ(bowling->GetBoxCount(), 2);

    gcCard* s1 = Card(true);
    gcCard* s2 = Card(true);
    gcCard* plain = Card(false);
    struct Step {
        int event;  // 29 a pair of two specials, 129 one special and a plain card, 30 undo of two, or a plain id
        std::vector<int32_t> rolls;
        int frame;
    };
    const Step steps[] = {
        {GAME_EVENT_LEVEL_STARTED, {0}, 0},
        {GAME_EVENT_PAIR_REMOVED, {2}, 2},
        {GAME_EVENT_PAIR_REMOVED, {4}, 4},
        {GAME_EVENT_STOCK_EMPTY, {4, 0}, 4},
        {GAME_EVENT_PAIR_REMOVED, {4, 2}, 6},
        {129, {4, 3}, 7},
        {GAME_EVENT_PAIR_RESTORED, {4, 1}, 5},
        {GAME_EVENT_PAIR_REMOVED, {4, 3}, 7},
        {GAME_EVENT_STOCK_EMPTY, {4, 3, 0}, 7},
        {GAME_EVENT_STOCK_EMPTY_UNDONE, {4, 3}, 7},
        {GAME_EVENT_STOCK_EMPTY_UNDONE, {4}, 4},
        {GAME_EVENT_STOCK_EMPTY_UNDONE, {4}, 4},  // the deal's first roll stays
        {GAME_EVENT_LEVEL_STARTED, {0}, 0},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        if (step.event == GAME_EVENT_PAIR_REMOVED || step.event == GAME_EVENT_PAIR_RESTORED) {
            hub().Send(step.event, s1, s2);
        } else if (step.event == 129) {
            hub().Send(GAME_EVENT_PAIR_REMOVED, s1, plain);
        } else {
            hub().Send(step.event, false);
        }
        EXPECT_EQ(bowling->GetRolls(), step.rolls);
        EXPECT_EQ(bowling->SumRolls(), step.frame);
        EXPECT_EQ(animation->GetFrame(), step.frame);
    }
    // Clicks are ignored, even on an element with an action.
    bowling->OnButton(5);
    EXPECT_TRUE(game.calls.empty());
    bowling->Close(true);
}

}  // namespace
