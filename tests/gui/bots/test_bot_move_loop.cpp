/*
 * Lets a ZCBot_MoveLoop swing a transform between two points and checks x per frame, the frames on
 * which legs end, and the ways to stop it. The finish callback of the loop fires once per leg, so
 * OnLeg can note the frame number or send a stop from inside the bot's own tick. Frame numbers
 * start at 1, and 0.125 s per frame makes a one-second leg of length 8 move by 1 each frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/result_codes.h"
#include "engine/gui/bots/bot_move_loop.h"
#include "gui/support/bot_frames.h"

namespace {

// Runs a loop between x 0 and x 8 (leg time 1 s, 0.5 s between legs) in
// frames of 1/8 s and records x and the frames whose leg ended.
struct LoopRun {
    std::vector<float> xs;
    std::vector<int> legEnds;
};

// Passed to OnLeg by address, so it has to outlive the loop. Its frame field must hold the current
// frame before Frame is called.
struct LoopProbe {
    int frame = 0;
    std::vector<int>* legEnds = nullptr;
    ZCBot* stopOnLeg = nullptr;  // stopped from its own callback when set
};

// Runs inside the bot's tick, so a stop sent from here re-enters Handle on a bot that is still
// busy. The frame is noted first, so the leg counts even when it is the last.
void OnLeg(intptr_t user) {
    LoopProbe* probe = reinterpret_cast<LoopProbe*>(user);
    probe->legEnds->push_back(probe->frame);
    if (probe->stopOnLeg != nullptr) probe->stopOnLeg->Handle(ZOR::MSG_STOP, 0, 0, 0, 0);
}

LoopRun RunLoop(float delay, int frameCount) {
    LoopRun run;
    LoopProbe probe;
    // Points into the local result, which is filled while the frames run and returned afterwards.
    probe.legEnds = &run.legEnds;
    ZS_TRANSFORM transform;
    // Lies outside the path from 0 to 8, which lets the caller see whether the loop has written to
    // the transform yet.
    transform.SetPosition(-5.0f, 3.0f, 0.0f);
    auto* loop = new ZCBot_MoveLoop(&transform, ZS_VECTOR3(0, 3, 0), ZS_VECTOR3(8, 3, 0), 1.0f, delay, 0.5f);
    loop->SetFinishCallback(reinterpret_cast<intptr_t>(&probe), &OnLeg);
    test::FrameList frames;
    frames.Add(loop);
    // The probe's own field is the loop counter, so the callback always reads the number of the
    // frame in progress.
    for (probe.frame = 1; probe.frame <= frameCount; ++probe.frame) {
        frames.Frame(0.125f);
        run.xs.push_back(transform.position.x);
    }
    EXPECT_EQ(frames.Count(), 1u);  // a loop never ends by itself
    return run;
}

TEST(BotMoveLoop, MovesOneSecondRestsHalfASecondAndMovesBack) {
    const LoopRun run = RunLoop(0.0f, 27);
    const std::vector<float> expected = {
        0, 1, 2, 3, 4, 5, 6, 7, 8,  // frames 1-9: started, then 1 s to the end
        8, 8, 8, 8,                 // frames 10-13: 0.5 s at rest
        7, 6, 5, 4, 3, 2, 1, 0,     // frames 14-21: 1 s back
        0, 0, 0, 0,                 // frames 22-25: at rest
        1, 2,                       // and out again
    };
    EXPECT_EQ(run.xs, expected);
    // Leg ends are 12 frames apart: four frames of rest and eight of movement. The fourth resting
    // frame also starts the next leg, so movement shows from the one after it.
    EXPECT_EQ(run.legEnds, (std::vector<int>{9, 21}));
}

TEST(BotMoveLoop, WaitsOutItsDelayBeforeTheFirstLeg) {
    const LoopRun run = RunLoop(0.5f, 6);
    // Untouched while waiting, put at the beginning when it starts (frame 4).
    EXPECT_EQ(run.xs, (std::vector<float>{-5, -5, -5, 0, 1, 2}));
    EXPECT_TRUE(run.legEnds.empty());
}

// xAtStop is where the transform must stay, since a stopped loop does not jump to the end of its
// leg.
struct StopCase {
    const char* what;
    float delay;
    int stopAfterFrame;
    float xAtStop;
};

TEST(BotMoveLoop, StopEndsItOnTheNextFrameWhereverItIs) {
    const StopCase cases[] = {
        {"while waiting for its start", 0.5f, 1, -5.0f},
        {"in the middle of a leg", 0.0f, 4, 3.0f},
        {"while resting between legs", 0.0f, 11, 8.0f},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> legEnds;
        LoopProbe probe;
        probe.legEnds = &legEnds;
        ZS_TRANSFORM transform;
        transform.SetPosition(-5.0f, 0.0f, 0.0f);
        auto* loop = new ZCBot_MoveLoop(&transform, ZS_VECTOR3(0, 0, 0), ZS_VECTOR3(8, 0, 0), 1.0f, c.delay, 0.5f);
        loop->SetFinishCallback(reinterpret_cast<intptr_t>(&probe), &OnLeg);
        test::FrameList frames;
        frames.Add(loop);
        // Stopping after frame 4 leaves the leg at x 3, because frame 1 only starts it. After
        // frame 11 the first leg has ended on frame 9 and the loop rests at 8.
        for (int i = 0; i < c.stopAfterFrame; ++i) frames.Frame(0.125f);
        frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0);
        frames.Frame(0.125f);
        EXPECT_EQ(frames.Count(), 0u);
        EXPECT_EQ(transform.position.x, c.xAtStop);
        // The first leg ends on frame 9, so only the resting case has a call; the stop itself does
        // not count as a leg end.
        EXPECT_EQ(legEnds.size(), c.stopAfterFrame > 9 ? 1u : 0u);
    }
}

TEST(BotMoveLoop, StoppedFromItsOwnLegCallbackEndsThatFrame) {
    std::vector<int> legEnds;
    LoopProbe probe;
    probe.legEnds = &legEnds;
    ZS_TRANSFORM transform;
    auto* loop = new ZCBot_MoveLoop(&transform, ZS_VECTOR3(0, 0, 0), ZS_VECTOR3(8, 0, 0), 1.0f, 0.0f, 0.5f);
    probe.stopOnLeg = loop;
    loop->SetFinishCallback(reinterpret_cast<intptr_t>(&probe), &OnLeg);
    test::FrameList frames;
    frames.Add(loop);
    // The last of these frames ends the leg and sends the stop from the callback. The loop is gone
    // within that same frame, whereas a stop sent between frames takes effect on the next one.
    for (probe.frame = 1; probe.frame <= 9; ++probe.frame) frames.Frame(0.125f);
    EXPECT_EQ(frames.Count(), 0u);
    EXPECT_EQ(legEnds, (std::vector<int>{9}));
    EXPECT_EQ(transform.position.x, 8.0f);
}

// With zero leg time and zero pauses the loop must neither divide by zero nor run several legs in
// one frame.
TEST(BotMoveLoop, LegsWithoutTimeOrPauseAlternateEveryOtherFrame) {
    int legs = 0;
    ZS_TRANSFORM transform;
    auto* loop = new ZCBot_MoveLoop(&transform, ZS_VECTOR3(1, 0, 0), ZS_VECTOR3(2, 0, 0), 0.0f, 0.0f, 0.0f);
    loop->SetFinishCallback(reinterpret_cast<intptr_t>(&legs), &test::CountCall);
    test::FrameList frames;
    frames.Add(loop);
    std::vector<float> xs;
    for (int i = 0; i < 7; ++i) {
        frames.Frame(0.125f);
        xs.push_back(transform.position.x);
    }
    // Each leg starts on one frame and lands on the next.
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 2, 1, 1, 2, 2}));
    // In seven frames legs land on frames 2, 4 and 6; frame 7 has only started the fourth.
    EXPECT_EQ(legs, 3);
}

}  // namespace
