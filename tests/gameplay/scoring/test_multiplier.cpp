// The score multiplier: levels and percents from quick moves and frame
// times, and settings whose capacities end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/app/frame_clock.h"
#include "game/gameplay/scoring/multiplier_timer.h"

namespace {

gMultiplierTimer Timer(uint32_t a, float d, float r) {
    gMultiplierTimer timer;
    timer.Set(a, d, r);
    timer.Reset();
    return timer;
}

TEST(Multiplier, CapacitiesOfTheFirstLevels) {
    const gMultiplierTimer timer = Timer(3, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(timer.Capacity(1), 6.0f);
    EXPECT_FLOAT_EQ(timer.Capacity(2), 4.5f);
    EXPECT_FLOAT_EQ(timer.Increment(0), 0.0f);
    EXPECT_FLOAT_EQ(timer.Capacity(0), 0.0f);
    EXPECT_EQ(timer.LevelForTime(0.0f), 1);
    EXPECT_EQ(timer.LevelForTime(5.99f), 1);
    EXPECT_EQ(timer.LevelForTime(6.0f), 2);
    EXPECT_EQ(timer.LevelForTime(10.49f), 2);
    EXPECT_EQ(timer.LevelForTime(10.5f), 3);
}

// Each row: quick moves made, then frames of fixed times, and what the
// multiplier shows after each frame.
struct Frame {
    float seconds;
    bool changed;
    int32_t level;
    float percent;
};
struct Case {
    const char* name;
    int moves;
    std::vector<Frame> frames;
};

TEST(Multiplier, QuickMovesAndFrameTimes) {
    const Case cases[] = {
        // Three quick moves fill level 1 (time 6): level 2 at percent 0.
        {"three moves", 3, {{0.0f, true, 2, 0.0f}, {0.0f, false, 2, 0.0f}}},
        // Two moves (time 4), one second later time 3: level 1, half full.
        {"time 3", 2, {{1.0f, true, 1, 0.5f}, {0.0f, false, 1, 0.5f}}},
        // From level 2 at time 6 the level drops first, the percent follows
        // in the next frame.
        {"drop", 3, {{0.0f, true, 2, 0.0f}, {0.5f, true, 1, 0.0f}, {0.5f, true, 1, 5.0f / 6.0f}}},
        // Time runs out: never below 0, and then nothing changes.
        {"run out", 1, {{0.5f, true, 1, 1.5f / 6.0f}, {10.0f, true, 1, 0.0f}, {1.0f, false, 1, 0.0f}}},
        // No moves: time 0 changes nothing.
        {"idle", 0, {{1.0f, false, 1, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gMultiplierTimer timer = Timer(3, 2.0f, 0.5f);
        for (int i = 0; i < c.moves; ++i) timer.OnAction();
        for (const Frame& frame : c.frames) {
            gFrameDelta = frame.seconds;
            EXPECT_EQ(timer.Tick(), frame.changed) << frame.seconds;
            EXPECT_EQ(timer.GetLevel(), frame.level);
            EXPECT_NEAR(timer.GetPercent(), frame.percent, 1e-5f);
            EXPECT_GE(timer.GetTime(), 0.0f);
        }
    }
    gFrameDelta = 1.0f / 60.0f;
}

TEST(Multiplier, AMoveAddsLessAtHigherLevels) {
    gMultiplierTimer timer = Timer(3, 2.0f, 0.5f);
    for (int i = 0; i < 3; ++i) timer.OnAction();
    ASSERT_TRUE(timer.Tick(0.0f));
    ASSERT_EQ(timer.GetLevel(), 2);
    timer.OnAction();
    EXPECT_FLOAT_EQ(timer.GetTime(), 7.5f);
    timer.Reset();
    EXPECT_EQ(timer.GetLevel(), 1);
    EXPECT_FLOAT_EQ(timer.GetPercent(), 0.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), 0.0f);
}

TEST(Multiplier, CapacitiesThatReachZeroEndTheLevels) {
    // A 3, D 2, R 0.5: capacities 6, 4.5, 3, 1.5, then 0 from level 5 on.
    gMultiplierTimer timer = Timer(3, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(timer.Capacity(5), 0.0f);
    EXPECT_LT(timer.Capacity(6), 0.0f);
    EXPECT_EQ(timer.LevelForTime(14.9f), 4);
    EXPECT_EQ(timer.LevelForTime(15.0f), 4);
    EXPECT_EQ(timer.LevelForTime(1.0e9f), 4);
    EXPECT_FLOAT_EQ(timer.PercentForTime(1.0e9f, 4), 1.0f);
    for (int i = 0; i < 200; ++i) {
        timer.OnAction();
        timer.Tick(0.0f);
    }
    EXPECT_EQ(timer.GetLevel(), 4);
    EXPECT_GE(timer.GetPercent(), 0.0f);
    EXPECT_LE(timer.GetPercent(), 1.0f);
}

TEST(Multiplier, SettingsWithoutCapacityStayAtLevelOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Settings {
        uint32_t a;
        float d;
        float r;
    };
    // Missing settings (0), a first capacity below 0, a reduction larger
    // than the first increment, and a broken number.
    const Settings rows[] = {{0, 0.0f, 0.0f}, {0, 2.0f, 0.5f}, {3, 0.0f, 0.5f}, {3, -1.0f, 0.0f}, {3, nan, 0.5f}};
    for (const Settings& s : rows) {
        SCOPED_TRACE(testing::Message() << s.a << " " << s.d << " " << s.r);
        gMultiplierTimer timer = Timer(s.a, s.d, s.r);
        for (int i = 0; i < 5; ++i) {
            timer.OnAction();
            timer.Tick(0.25f);
        }
        EXPECT_EQ(timer.GetLevel(), 1);
        EXPECT_FALSE(std::isnan(timer.GetPercent()));
        EXPECT_FLOAT_EQ(timer.GetPercent(), 0.0f);
        EXPECT_FALSE(std::isnan(timer.GetTime()));
    }
    // R above D: only level 1 has a capacity (4), and the level stops there.
    gMultiplierTimer timer = Timer(2, 2.0f, 3.0f);
    for (int i = 0; i < 10; ++i) timer.OnAction();
    timer.Tick(0.0f);
    EXPECT_EQ(timer.GetLevel(), 1);
    EXPECT_FLOAT_EQ(timer.GetPercent(), 1.0f);
}

}  // namespace
