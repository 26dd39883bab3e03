/*
 * Steps bots through time in fixed slices and checks what they did after each one. ProbeBot
 * exposes the order of the base class's virtual calls as log lines, while the move cases read a
 * transform and a callback counter. Bots made with new go into a test::FrameList, whose count
 * drops when they end, so these tests never delete them. Bots on the stack get their messages
 * through Handle, with a FrameDelta in scope for the frame time. The time steps are binary
 * fractions such as 0.125, so sums of them are exact and positions can be compared with EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/result_codes.h"
#include "engine/gui/bots/bot.h"
#include "engine/gui/bots/bot_move.h"
#include "gui/support/bot_frames.h"

namespace {

// A bot kind that logs its start, ticks and finishes with the frame they
// happen in, and ends after a given number of ticks.
class ProbeBot : public ZCBot {
public:
    // Borrows log and frame without owning them, so both must outlive the bot. The tests declare
    // them before the bot or its list, which makes them die after it.
    ProbeBot(float delay, int ticksToRun, std::vector<std::string>* log, const int* frame)
        : ZCBot(delay), ticksToRun_(ticksToRun), log_(log), frame_(frame) {}

    void OnStart() override { Log("start"); }
    int32_t Tick(float delta) override {
        // std::to_string prints a float with six decimals, so a delta of 0.125 is logged as "tick
        // 0.125000".
        Log("tick " + std::to_string(delta));
        // The count is lowered before the comparison: 2 gives 0 on the first tick and
        // RESULT_FINISHED on the second, and 1 or less finishes on the first.
        return --ticksToRun_ <= 0 ? ZOR::RESULT_FINISHED : 0;
    }
    void Finish() override { Log("finish"); }

private:
    // The frame number is read through the pointer at the moment of the call, so the test must
    // update its counter before it runs the frame or sends a message.
    void Log(const std::string& what) { log_->push_back(std::to_string(*frame_) + " " + what); }

    int ticksToRun_;
    std::vector<std::string>* log_;
    const int* frame_;
};

// startFrame is the 1-based frame on which the summed deltas reach the delay: 0.5 in steps of
// 0.125 gives 4. With no delay it is still frame 1, not 0.
struct LatencyCase {
    const char* what;
    float delay;
    float delta;
    int startFrame;
};

TEST(Bot, StartsWhenItsTimerFiresAndTicksFromTheFrameAfter) {
    const LatencyCase cases[] = {
        {"no delay", 0.0f, 0.125f, 1},
        {"half a second in eighths", 0.5f, 0.125f, 4},
        {"half a second in quarters", 0.5f, 0.25f, 2},
    };
    for (const LatencyCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        int frame = 0;
        test::FrameList frames;
        frames.Add(new ProbeBot(c.delay, 2, &log, &frame));
        // The cap of 20 turns a bot that never ends into a failed comparison instead of a hung
        // test.
        while (frames.Count() > 0 && frame < 20) {
            ++frame;
            frames.Frame(c.delta);
        }
        const std::string tick = " tick " + std::to_string(c.delta);
        const std::vector<std::string> expected = {
            std::to_string(c.startFrame) + " start",
            std::to_string(c.startFrame + 1) + tick,
            std::to_string(c.startFrame + 2) + tick,
        };
        EXPECT_EQ(log, expected);
        // Two ticks end the bot two frames after its start, so the 0.5 s delay in eighths stops
        // the loop at frame 6.
        EXPECT_EQ(frame, c.startFrame + 2);
    }
}

TEST(Bot, FinishedBotAnswersFinishedAndIgnoresStops) {
    std::vector<std::string> log;
    int frame = 0;
    // The tick messages below carry zeros in their arguments, so the 0.125 that shows up in the
    // log comes from this object.
    test::FrameDelta delta(0.125f);
    ProbeBot bot(0.0f, 1, &log, &frame);
    // The first message uses up the zero delay and calls OnStart; the second runs Tick, which
    // lowers the count from 1 to 0 and finishes.
    EXPECT_EQ(bot.Handle(ZOR::MSG_TICK, 0, 0, 0, 0), 0);
    EXPECT_EQ(bot.Handle(ZOR::MSG_TICK, 0, 0, 0, 0), ZOR::RESULT_FINISHED);
    // An owner that keeps ticking or stopping it gets no second run.
    EXPECT_EQ(bot.Handle(ZOR::MSG_TICK, 0, 0, 0, 0), ZOR::RESULT_FINISHED);
    EXPECT_EQ(bot.Handle(ZOR::MSG_STOP, 0, 0, 0, 0), 0);
    // No "finish" entry appears: a stop that arrives once the bot is Done no longer reaches
    // Finish.
    EXPECT_EQ(log, (std::vector<std::string>{"0 start", "0 tick 0.125000"}));
    EXPECT_EQ(bot.GetStep(), ZCBot::Step::Done);
}

TEST(Bot, StopDuringTheDelayFinishesWithoutStarting) {
    std::vector<std::string> log;
    int frame = 0;
    test::FrameList frames;
    frames.Add(new ProbeBot(0.5f, 2, &log, &frame));
    // Three frames add up to 0.375 s of the 0.5 s delay, so the start would have come on frame 4.
    for (frame = 1; frame <= 3; ++frame) frames.Frame(0.125f);
    // The loop leaves the counter at 4; it is set back so that the stop is logged under frame 3,
    // the last one that ran.
    frame = 3;
    frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0);
    // The kind's ticks decide how it ends; it is never started, not even
    // when its delay would have run out.
    for (frame = 4; frame <= 6; ++frame) frames.Frame(0.125f);
    // Finish is logged inside Send, then ticks come without a "start". The count of 2 is used up
    // on frame 5, so frame 6 finds an empty list.
    EXPECT_EQ(log, (std::vector<std::string>{"3 finish", "4 tick 0.125000", "5 tick 0.125000"}));
    EXPECT_EQ(frames.Count(), 0u);
}

// Frame by frame x of a move from x 0 to 8 over 1 s in eighths.
std::vector<float> MoveXs(float delay, int* finishCalls, int* framesRun) {
    ZS_TRANSFORM transform;
    // Position and z differ from both ends of the move, so a missing placement at the start, or a
    // write to z, would show.
    transform.SetPosition(50.0f, 50.0f, 5.0f);
    auto* move = new ZCBot_Move(&transform, ZS_VECTOR3(0, 0, 100), ZS_VECTOR3(8, 16, 200), 1.0f, delay);
    // The counter's address travels as an integer and is written through later, so it must stay
    // valid until the bot has ended.
    move->SetFinishCallback(reinterpret_cast<intptr_t>(finishCalls), &test::CountCall);
    EXPECT_EQ(transform.position.x, 0.0f);  // put at from at once
    EXPECT_EQ(transform.position.y, 0.0f);
    std::vector<float> xs;
    test::FrameList frames;
    frames.Add(move);
    // The limit of 30 ends the loop if the move never finishes.
    while (frames.Count() > 0 && xs.size() < 30) {
        frames.Frame(0.125f);
        xs.push_back(transform.position.x);
        // y runs from 0 to 16 while x runs from 0 to 8, so both share one progress value exactly
        // when y is twice x.
        EXPECT_EQ(transform.position.y, 2.0f * transform.position.x);
        EXPECT_EQ(transform.position.z, 5.0f);  // z is never touched
    }
    *framesRun = static_cast<int>(xs.size());
    return xs;
}

TEST(BotMove, MovesFrameByFrameAfterItsStartAndLandsExactly) {
    int calls = 0;
    int framesRun = 0;
    // Nine frames: the first starts the bot and leaves x at 0, then eight frames each add 8 *
    // 0.125 = 1.
    EXPECT_EQ(MoveXs(0.0f, &calls, &framesRun), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(calls, 1);

    // The counter is cleared so that the second run is also checked for exactly one finish call.
    // With the delay, frame 4 is the start and frames 5 to 12 move, which makes twelve values.
    calls = 0;
    // Nothing changes during the first 0.5 s of frame time.
    EXPECT_EQ(MoveXs(0.5f, &calls, &framesRun), (std::vector<float>{0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(calls, 1);
}

struct ZeroTimeCase {
    const char* what;
    float duration;
    float delta;
};

// Dividing elapsed time by the duration would give 0 / 0 in the paused row, and a NaN duration
// makes every ordered comparison false, so a plain test for "zero or less" would not catch it. In
// each row the bot must still take one frame to start at x 1 and one to land on x 9.
TEST(BotMove, ZeroOrBrokenDurationLandsOnTheFirstRunningFrame) {
    const ZeroTimeCase cases[] = {
        {"duration 0", 0.0f, 0.125f},
        {"duration 0 while paused", 0.0f, 0.0f},
        {"negative duration", -1.0f, 0.125f},
        {"duration not a number", std::numeric_limits<float>::quiet_NaN(), 0.125f},
    };
    for (const ZeroTimeCase& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        ZS_TRANSFORM transform;
        auto* move = new ZCBot_Move(&transform, ZS_VECTOR3(1, 2, 0), ZS_VECTOR3(9, 7, 0), c.duration, 0.0f);
        move->SetFinishCallback(reinterpret_cast<intptr_t>(&calls), &test::CountCall);
        test::FrameList frames;
        frames.Add(move);
        frames.Frame(c.delta);
        EXPECT_EQ(transform.position.x, 1.0f);
        frames.Frame(c.delta);
        EXPECT_EQ(transform.position.x, 9.0f);
        EXPECT_EQ(transform.position.y, 7.0f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(frames.Count(), 0u);
    }
}

TEST(BotMove, PausedFrameTimeHoldsTheStart) {
    ZS_TRANSFORM transform;
    test::FrameList frames;
    frames.Add(new ZCBot_Move(&transform, ZS_VECTOR3(3, 4, 0), ZS_VECTOR3(9, 9, 0), 1.0f, 0.0f));
    // The first of these frames uses up the zero delay and starts the bot; the other nine run it
    // with no progress, so it neither moves nor ends.
    for (int i = 0; i < 10; ++i) frames.Frame(0.0f);
    EXPECT_EQ(transform.position.x, 3.0f);
    EXPECT_EQ(transform.position.y, 4.0f);
    EXPECT_EQ(frames.Count(), 1u);
}

TEST(BotMove, StopLandsOnTheNextFrameWithOneFinish) {
    // After two frames the bot without delay is under way at x 1, while the other has used 0.25 s
    // of its 0.5 s wait. A stop has to lead to the same end from both states.
    for (const float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        int calls = 0;
        ZS_TRANSFORM transform;
        auto* move = new ZCBot_Move(&transform, ZS_VECTOR3(0, 0, 0), ZS_VECTOR3(8, 8, 0), 1.0f, delay);
        move->SetFinishCallback(reinterpret_cast<intptr_t>(&calls), &test::CountCall);
        test::FrameList frames;
        frames.Add(move);
        frames.Frame(0.125f);
        frames.Frame(0.125f);
        frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0);
        frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0);
        // The stop only marks the move for its end; landing and the finish call wait for the next
        // frame, and the second stop adds no further call.
        EXPECT_EQ(calls, 0);
        frames.Frame(0.125f);
        EXPECT_EQ(transform.position.x, 8.0f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(frames.Count(), 0u);
    }
}

TEST(BotMove, TickedAgainAfterItsEndItTouchesNothing) {
    int calls = 0;
    // One frame is as long as the whole move, so the first message starts it and the second
    // completes it.
    test::FrameDelta delta(0.5f);
    ZS_TRANSFORM transform;
    ZCBot_Move move(&transform, ZS_VECTOR3(0, 0, 0), ZS_VECTOR3(2, 2, 0), 0.5f, 0.0f);
    move.SetFinishCallback(reinterpret_cast<intptr_t>(&calls), &test::CountCall);
    EXPECT_EQ(move.Handle(ZOR::MSG_TICK, 0, 0, 0, 0), 0);
    EXPECT_EQ(move.Handle(ZOR::MSG_TICK, 0, 0, 0, 0), ZOR::RESULT_FINISHED);
    // A position that is on neither end of the move, so any later write by the finished bot would
    // be visible.
    transform.SetPosition(-1.0f, -1.0f, 0.0f);
    EXPECT_EQ(move.Handle(ZOR::MSG_TICK, 0, 0, 0, 0), ZOR::RESULT_FINISHED);
    EXPECT_EQ(transform.position.x, -1.0f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
