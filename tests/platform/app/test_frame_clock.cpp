/*
 * Steps a fake millisecond clock by hand and checks what the frame clock makes of it: the time
 * since the previous tick in seconds, the running total, and the copy written through its output
 * pointer. The fake clock has to exist before the frame clock, which takes its start time when
 * constructed.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/platform/app/frame_clock.h"
#include "platform/support/fake_clock.h"

namespace {

TEST(FrameClock, TickMeasuresSincePreviousTick) {
    test::FakeClock clock(5000);
    ZCFrameClock frame;
    // No tick here can yield -1, so a changed value proves that Tick wrote it.
    ZCRelaxedFloat out{-1.0f};
    frame.output = &out;
    EXPECT_EQ(frame.start, 5000u);

    test::FakeClock::Advance(16);
    EXPECT_FLOAT_EQ(frame.Tick(), 0.016f);
    EXPECT_EQ(frame.deltaMilliseconds, 16);
    EXPECT_FLOAT_EQ(out, 0.016f);
    EXPECT_FLOAT_EQ(frame.total, 0.016f);
    EXPECT_DOUBLE_EQ(frame.GetTickSeconds(), 5.016);

    test::FakeClock::Advance(34);
    EXPECT_FLOAT_EQ(frame.Tick(), 0.034f);
    EXPECT_FLOAT_EQ(frame.total, 0.050f);
    EXPECT_EQ(frame.lastTick, 5050u);
    EXPECT_EQ(frame.start, 5000u);

    // A tick right after another measures nothing.
    EXPECT_FLOAT_EQ(frame.Tick(), 0.0f);
    EXPECT_EQ(frame.deltaMilliseconds, 0);
}

TEST(FrameClock, WrapOfTheMillisecondClockGivesTheSmallDifference) {
    struct Case {
        uint32_t before;
        uint32_t after;
        int32_t expected;
    };
    // The subtraction is modulo 2^32: 0x10 - 0xFFFFFFF0 = 0x20, which is 32 ms and not a huge or
    // negative step.
    const Case cases[] = {
        {0xFFFFFFF0u, 0x00000010u, 32},
        {0xFFFFFFFFu, 0x00000000u, 1},
        {0xFFFFFF00u, 0xFFFFFF10u, 16},
    };
    for (const Case& c : cases) {
        test::FakeClock clock(c.before);
        ZCFrameClock frame;
        test::FakeClock::Set(c.after);
        EXPECT_FLOAT_EQ(frame.Tick(), c.expected / 1000.0f) << c.before;
        EXPECT_EQ(frame.deltaMilliseconds, c.expected) << c.before;
    }
}

}  // namespace
