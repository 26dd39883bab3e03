/*
 * Checks that a ZCTimer calls its function once, on the frame its delay is reached, and reports
 * its end at that moment. Most cases run it in a FrameList, which drops the timer on the frame it
 * fires; the last ones hold it on the stack to see what a fired timer does with further messages.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/result_codes.h"
#include "engine/gui/bots/timer.h"
#include "gui/support/bot_frames.h"

namespace {

// fireFrame is the first frame whose summed deltas are not below the delay: for 0.3 in steps of
// 0.125 the sums are 0.125, 0.25 and 0.375, so it is 3.
struct TimerCase {
    const char* what;
    float delay;
    float delta;
    int fireFrame;  // 0: must not fire within 12 frames
};

TEST(Timer, FiresOnceOnTheFrameItsDelayIsReached) {
    const TimerCase cases[] = {
        {"no delay fires on the first frame", 0.0f, 0.125f, 1},
        {"no delay fires even with a paused frame time", 0.0f, 0.0f, 1},
        {"half a second in eighths", 0.5f, 0.125f, 4},
        {"a delay between frames fires on the frame past it", 0.3f, 0.125f, 3},
        {"a paused game never reaches a delay", 0.5f, 0.0f, 0},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        test::FrameList frames;
        frames.Add(new ZCTimer(c.delay, reinterpret_cast<intptr_t>(&calls), &test::CountCall));
        int firedAt = 0;
        for (int frame = 1; frame <= 12 && firedAt == 0; ++frame) {
            frames.Frame(c.delta);
            if (calls > 0) firedAt = frame;
            // The timer has to leave the list on the very frame it fires, neither earlier nor one
            // frame later.
            EXPECT_EQ(frames.Count(), calls > 0 ? 0u : 1u);
        }
        EXPECT_EQ(firedAt, c.fireFrame);
        EXPECT_EQ(calls, c.fireFrame == 0 ? 0 : 1);
    }
}

TEST(Timer, StopMakesTheNextFrameFire) {
    int calls = 0;
    test::FrameList frames;
    // At 0.125 s per frame this delay would take 80 frames, so firing on the next one can only
    // come from the stop.
    frames.Add(new ZCTimer(10.0f, reinterpret_cast<intptr_t>(&calls), &test::CountCall));
    frames.Frame(0.125f);
    EXPECT_EQ(frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0), 0);
    EXPECT_EQ(calls, 0);
    // A frame time of 0 shows that a stopped timer fires regardless of how much time passes.
    frames.Frame(0.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frames.Count(), 0u);
}

TEST(Timer, WithoutFunctionStillFinishesAndFiresOnlyOnce) {
    test::FrameDelta delta(0.25f);
    // The null function is skipped at the end of the delay, and the timer still reports that it
    // has finished.
    ZCTimer silent(0.25f, 0, nullptr);
    EXPECT_EQ(silent.Handle(ZOR::MSG_TICK, 0, 0, 0, 0), ZOR::RESULT_FINISHED);
    EXPECT_FALSE(silent.active);
    // Firing also puts the elapsed time back to 0 instead of leaving it at 0.25.
    EXPECT_EQ(silent.elapsed, 0.0f);

    int calls = 0;
    ZCTimer once(0.0f, reinterpret_cast<intptr_t>(&calls), &test::CountCall);
    // Only the firing tick returns RESULT_FINISHED; later ones return 0, so an owner must act on
    // the first answer.
    EXPECT_EQ(once.Handle(ZOR::MSG_TICK, 0, 0, 0, 0), ZOR::RESULT_FINISHED);
    // Kept alive by its owner instead of deleted: later ticks do nothing.
    EXPECT_EQ(once.Handle(ZOR::MSG_TICK, 0, 0, 0, 0), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(once.Handle(ZOR::MSG_DRAW, 0, 0, 0, 0), 0);
}

}  // namespace
