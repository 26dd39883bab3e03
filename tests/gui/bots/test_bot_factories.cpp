/*
 * Builds bots from string properties and checks the fields that come out, without running a frame.
 * Each factory returns a new bot that the test takes into a unique_ptr, and the bot keeps the
 * address of the transform, which therefore is declared first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/property_map.h"
#include "engine/gui/bots/bot_factories.h"

namespace {

TEST(BotFactories, MoveReadsPositionsTimeAndDelay) {
    ZCPropertyMap description;
    description.SetString("position_begin", "1.5 -2 3");
    description.SetString("position_end", "10 20 30");
    description.SetString("time", "0.75");
    description.SetString("delay", "0.25");
    ZS_TRANSFORM transform;
    // A z that is in neither position, to show that building the move puts x and y at its
    // beginning but leaves z at 9.
    transform.SetPosition(0.0f, 0.0f, 9.0f);
    std::unique_ptr<ZCBot_Move> move(CreateBotMove(description, &transform));
    EXPECT_EQ(move->from.x, 1.5f);
    EXPECT_EQ(move->from.y, -2.0f);
    EXPECT_EQ(move->from.z, 3.0f);
    EXPECT_EQ(move->to.x, 10.0f);
    EXPECT_EQ(move->to.z, 30.0f);
    EXPECT_EQ(move->duration, 0.75f);
    EXPECT_EQ(move->GetDelay(), 0.25f);
    EXPECT_EQ(move->transform, &transform);
    EXPECT_EQ(transform.position.x, 1.5f);
    EXPECT_EQ(transform.position.z, 9.0f);
}

TEST(BotFactories, MoveLoopAlsoReadsThePauseBetweenLegs) {
    ZCPropertyMap description;
    description.SetString("position_begin", "0 0 0");
    description.SetString("position_end", "4 5 6");
    description.SetString("time", "2");
    description.SetString("delay", "1");
    // This key is separate from "delay": it sets the rest between two legs, while "delay" sets the
    // wait before the first.
    description.SetString("delay_step", "0.5");
    ZS_TRANSFORM transform;
    std::unique_ptr<ZCBot_MoveLoop> loop(CreateBotMoveLoop(description, &transform));
    EXPECT_EQ(loop->end.y, 5.0f);
    EXPECT_EQ(loop->legTime, 2.0f);
    EXPECT_EQ(loop->GetDelay(), 1.0f);
    EXPECT_EQ(loop->legDelay, 0.5f);
}

TEST(BotFactories, AbsentOrShortValuesReadAsZero) {
    ZCPropertyMap description;
    // Two numbers do not fill x and y with z left at 0; the whole vector is dropped, which is why
    // end.x is expected to be 0 and not 4.
    description.SetString("position_end", "4 5");  // fewer than three numbers
    // Text that is not a number reads as 0 and raises no error.
    description.SetString("time", "soon");
    ZS_TRANSFORM transform;
    // Non-zero, so the last check can tell that the missing "position_begin" moved the transform
    // to 0.
    transform.SetPosition(7.0f, 7.0f, 7.0f);
    std::unique_ptr<ZCBot_MoveLoop> loop(CreateBotMoveLoop(description, &transform));
    EXPECT_EQ(loop->begin.x, 0.0f);
    EXPECT_EQ(loop->end.x, 0.0f);
    EXPECT_EQ(loop->end.y, 0.0f);
    EXPECT_EQ(loop->legTime, 0.0f);
    EXPECT_EQ(loop->GetDelay(), 0.0f);
    EXPECT_EQ(loop->legDelay, 0.0f);
    // The same description serves both factories, and a missing or unreadable time gives a
    // duration of 0 here too.
    std::unique_ptr<ZCBot_Move> move(CreateBotMove(description, &transform));
    EXPECT_EQ(move->duration, 0.0f);
    EXPECT_EQ(transform.position.x, 0.0f);
}

}  // namespace
