/*
 * Runs ZCBot_LerpTick over floats and colours and records each value it hands to its apply
 * function. Some cases call Tick directly, which skips the delay and start handling; others go
 * through a FrameList to cover these as well as stops and the finish callback. Values along the
 * way are compared with a float tolerance, but the end value must be exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result_codes.h"
#include "engine/gui/bots/bot_lerp_tick.h"
#include "gui/support/bot_frames.h"

namespace {

// The integer is the address of the test's vector, which must outlive the tween. The value is
// copied out at once, so the pointer is not kept after the call.
void Record(intptr_t values, float* value) { reinterpret_cast<std::vector<float>*>(values)->push_back(*value); }

using FloatTween = ZCBot_LerpTick<float>;

TEST(BotLerpTick, AppliesFortyThenEightyPercentThenTheEnd) {
    std::vector<float> applied;
    FloatTween tween(0.5f, 10.0f, 20.0f, reinterpret_cast<intptr_t>(&applied), &Record, 0.0f);
    EXPECT_EQ(tween.Tick(0.2f), 0);
    EXPECT_EQ(tween.Tick(0.2f), 0);
    // The elapsed time is now 0.6 of 0.5 s, a ratio of 1.2. It must not overshoot to 22 but apply
    // exactly 20.
    EXPECT_EQ(tween.Tick(0.2f), ZOR::RESULT_FINISHED);
    ASSERT_EQ(applied.size(), 3u);
    // 0.2 / 0.5 = 0.4 of the way from 10 to 20 is 14; the next tick reaches 0.8 and gives 18.
    EXPECT_FLOAT_EQ(applied[0], 14.0f);
    EXPECT_FLOAT_EQ(applied[1], 18.0f);
    EXPECT_EQ(applied[2], 20.0f);
}

TEST(BotLerpTick, InAListItStartsAfterItsDelayAndFinishesOnce) {
    for (const float delay : {0.0f, 0.4f}) {
        SCOPED_TRACE(delay);
        std::vector<float> applied;
        int finishes = 0;
        auto* tween = new FloatTween(0.5f, 0.0f, 1.0f, reinterpret_cast<intptr_t>(&applied), &Record, delay);
        tween->SetFinishCallback(reinterpret_cast<intptr_t>(&finishes), &test::CountCall);
        test::FrameList frames;
        frames.Add(tween);
        // 0.2f added to itself is exactly 0.4f, so the longer delay is reached on the second frame
        // without a rounding problem.
        const int waiting = delay > 0.0f ? 2 : 1;  // frames until the start timer fires
        for (int i = 0; i < waiting; ++i) frames.Frame(0.2f);
        // The frame that starts the tween applies nothing; the first value comes one frame later.
        EXPECT_TRUE(applied.empty());
        // Three frames remain after the start, the same 0.4, 0.8 and end as in a tween ticked by
        // hand.
        EXPECT_EQ(frames.RunUntilEmpty(0.2f, 10), 3);
        ASSERT_EQ(applied.size(), 3u);
        EXPECT_FLOAT_EQ(applied[0], 0.4f);
        EXPECT_FLOAT_EQ(applied[1], 0.8f);
        EXPECT_EQ(applied[2], 1.0f);
        EXPECT_EQ(finishes, 1);
    }
}

struct ZeroCase {
    const char* what;
    float duration;
    float delta;
};

// Even with a frame time of 0, where elapsed over duration would be 0 / 0, and with a NaN
// duration, one tick must apply 7 and finish. The start value 3 must not appear first.
TEST(BotLerpTick, ZeroDurationAppliesTheEndAtOnce) {
    const ZeroCase cases[] = {
        {"duration 0", 0.0f, 0.2f},
        {"duration 0 while paused", 0.0f, 0.0f},
        {"negative duration", -0.5f, 0.0f},
        {"duration not a number", std::nanf(""), 0.2f},
    };
    for (const ZeroCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> applied;
        FloatTween tween(c.duration, 3.0f, 7.0f, reinterpret_cast<intptr_t>(&applied), &Record, 0.0f);
        EXPECT_EQ(tween.Tick(c.delta), ZOR::RESULT_FINISHED);
        EXPECT_EQ(applied, (std::vector<float>{7.0f}));
    }
}

TEST(BotLerpTick, PausedFrameTimeHoldsTheStartValue) {
    std::vector<float> applied;
    FloatTween tween(1.0f, 3.0f, 7.0f, reinterpret_cast<intptr_t>(&applied), &Record, 0.0f);
    // Zero progress still calls the apply function, with the start value, and does not end the
    // tween.
    EXPECT_EQ(tween.Tick(0.0f), 0);
    EXPECT_EQ(applied, (std::vector<float>{3.0f}));
}

TEST(BotLerpTick, StoppedTweenAppliesTheEndOnceAndNeverAgain) {
    for (const float delay : {0.0f, 1.0f}) {
        SCOPED_TRACE(delay);
        std::vector<float> applied;
        int finishes = 0;
        auto* tween = new FloatTween(1.0f, 0.0f, 1.0f, reinterpret_cast<intptr_t>(&applied), &Record, delay);
        tween->SetFinishCallback(reinterpret_cast<intptr_t>(&finishes), &test::CountCall);
        test::FrameList frames;
        frames.Add(tween);
        frames.Frame(0.25f);
        frames.Frame(0.25f);
        // Without a delay the second frame has already applied 0.25, so this is 1; with the delay
        // of 1 s it is 0. The checks below therefore count from here.
        const size_t before = applied.size();
        frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0);
        frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0);
        // The end is applied and the finish reported inside Send, without waiting for a frame. Two
        // stops still add just one value and one call.
        ASSERT_EQ(applied.size(), before + 1);
        EXPECT_EQ(applied.back(), 1.0f);
        EXPECT_EQ(finishes, 1);
        // This frame only takes the stopped tween out of the list.
        frames.Frame(0.25f);
        EXPECT_EQ(frames.Count(), 0u);
        EXPECT_EQ(applied.size(), before + 1);
        EXPECT_EQ(finishes, 1);
    }
}

// Overwrites its target, so just the latest colour is kept for checking.
void RecordColour(intptr_t out, ZOR::ZS_COLORf* value) { *reinterpret_cast<ZOR::ZS_COLORf*>(out) = *value; }

TEST(BotLerpTick, TweensColoursChannelByChannel) {
    ZOR::ZS_COLORf seen;
    const ZOR::ZS_COLORf from(0x00000000u);
    // The four channels get different distances to cover, with blue staying at 0, so mixed-up
    // channels would show in the half-way values.
    const ZOR::ZS_COLORf to(0xFF80FF00u);
    ZCBot_LerpTick<ZOR::ZS_COLORf> tween(1.0f, from, to, reinterpret_cast<intptr_t>(&seen), &RecordColour, 0.0f);
    EXPECT_EQ(tween.Tick(0.5f), 0);
    EXPECT_FLOAT_EQ(seen.a, to.a * 0.5f);
    EXPECT_FLOAT_EQ(seen.r, to.r * 0.5f);
    EXPECT_FLOAT_EQ(seen.g, to.g * 0.5f);
    EXPECT_EQ(seen.b, 0.0f);
    EXPECT_EQ(tween.Tick(0.5f), ZOR::RESULT_FINISHED);
    // The end colour must come back bit for bit after the trip through float channels.
    EXPECT_EQ(seen.GetARGB(), 0xFF80FF00u);
}

}  // namespace
