/*
 * Covers four tween bots that derive from ZC_BASE: transform, move, sleep and swing. Each works on
 * a transform or number owned by the test through a raw pointer, and reports its end through a
 * ZCDelegate record or simply by returning RESULT_FINISHED. Most cases tick one bot by hand under
 * a FrameDelta and check the value after each tick. A stop takes effect at once inside the
 * message, writing the final value, and ticks after that just answer that the bot is finished
 * without touching its target again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result_codes.h"
#include "engine/gui/bots/tween_factories.h"
#include "engine/gui/bots/tween_move.h"
#include "engine/gui/bots/tween_sleep.h"
#include "engine/gui/bots/tween_swing.h"
#include "engine/gui/bots/tween_transform.h"
#include "gui/support/bot_frames.h"

namespace {

int32_t Tick(ZOR::ZC_BASE& bot) { return bot.Handle(ZOR::MSG_TICK, 0, 0, 0, 0); }
// For these bots a stop returns 0 even when it ends them; the finished result comes from the next
// tick.
int32_t Stop(ZOR::ZC_BASE& bot) { return bot.Handle(ZOR::MSG_STOP, 0, 0, 0, 0); }

// Compares exactly, so a NaN in any component fails, as NaN is not equal to anything.
void ExpectVector(const ZS_VECTOR3& v, float x, float y, float z) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

TEST(TweenBots, AreNamedTickedFirstAndNeverDrawn) {
    ZS_TRANSFORM transform;
    float swung = 0.0f;
    // Held through the base class, so the shared fields and Handle are checked the same way for
    // each kind. The loop pairs bots with names by index, so both arrays must keep the same order.
    std::unique_ptr<ZOR::ZC_BASE> bots[] = {
        std::make_unique<ZOR::ZC_BOT_TRANSFORM>(&transform, transform, 1.0f, 0.0f),
        std::make_unique<ZOR::ZC_BOT_MOVE>(&transform, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f),
        std::make_unique<ZOR::ZC_BOT_SLEEP>(nullptr, nullptr, 1.0f, 0),
        std::make_unique<ZOR::ZC_BOT_SWING>(&swung, 1.0f, 1.0f, 1.0f),
    };
    const char* names[] = {"bot_transform", "bot_move", "bot_sleep", "bot_swing"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(bots[i]->name, names[i]);
        EXPECT_EQ(bots[i]->priority, 3.4e38f);
        EXPECT_EQ(bots[i]->drawLayer, 0);
        EXPECT_EQ(bots[i]->Handle(ZOR::MSG_DRAW, 0, 0, 0, 0), 0);
        EXPECT_EQ(bots[i]->Handle(ZOR::MSG_REFRESH, 0, 0, 0, 0), 0);
    }
}

// ---- transform ---------------------------------------------------------

struct TransformFixture {
    ZS_TRANSFORM parent;
    ZS_TRANSFORM end;
    ZS_TRANSFORM target;
    int starts = 0;
    int finishes = 0;

    TransformFixture() {
        // The parent's offset makes the end's global x 104 while its local x is 4, which shows
        // which of the two the bot uses.
        parent.SetPosition(100.0f, 0.0f, 0.0f);
        end.parent = &parent;
        end.SetPosition(4.0f, 8.0f, 0.0f);
        end.SetPivot(2.0f, 2.0f, 0.0f);
        end.SetScale(3.0f, 3.0f, 1.0f);
        end.SetRotation(1.0f);
    }
    // Both records are set after construction, yet with no delay the start has already been
    // counted when this returns. The bot points at the fixture's target and counters, so the
    // fixture must outlive it.
    std::unique_ptr<ZOR::ZC_BOT_TRANSFORM> Make(float time, float delay) {
        auto bot = std::make_unique<ZOR::ZC_BOT_TRANSFORM>(&target, end, time, delay);
        bot->SetStartCallback(test::CountingRecord(&starts));
        bot->SetFinishCallback(test::CountingRecord(&finishes));
        return bot;
    }
    void ExpectAtEnd() const {
        ExpectVector(target.position, 104.0f, 8.0f, 0.0f);  // the end's global position
        ExpectVector(target.pivot, 2.0f, 2.0f, 0.0f);
        ExpectVector(target.scale, 3.0f, 3.0f, 1.0f);
        // The single angle given to SetRotation is expected in the z component.
        ExpectVector(target.rotation, 0.0f, 0.0f, 1.0f);
    }
};

TEST(TweenTransform, WithoutDelayStartsAtOnceAndLandsExactlyOnTheEnd) {
    test::FrameDelta delta(0.25f);
    TransformFixture f;
    auto bot = f.Make(1.0f, 0.0f);
    // No tick has been sent yet, so a start without delay does not wait for the first frame.
    EXPECT_EQ(f.starts, 1);
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Tick(*bot), 0);
        xs.push_back(f.target.position.x);
    }
    // The target begins at x 0, and each quarter second covers a quarter of 104, which is 26.
    EXPECT_EQ(xs, (std::vector<float>{26.0f, 52.0f, 78.0f, 104.0f}));
    f.ExpectAtEnd();
    // The fourth tick lands on the end but still returns 0. The finish call and the finished
    // result come one tick later.
    EXPECT_EQ(f.finishes, 0);
    EXPECT_EQ(Tick(*bot), ZOR::RESULT_FINISHED);
    EXPECT_EQ(f.finishes, 1);
    // The pointer is dropped at the end, which is what keeps later ticks and stops off the target.
    EXPECT_EQ(bot->target, nullptr);
    f.target.SetPosition(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(Tick(*bot), ZOR::RESULT_FINISHED);
    EXPECT_EQ(Stop(*bot), 0);
    EXPECT_EQ(f.target.position.x, 0.0f);
    EXPECT_EQ(f.finishes, 1);
}

TEST(TweenTransform, AfterItsDelayItStartsFromWhereTheTargetIsThen) {
    test::FrameDelta delta(0.25f);
    TransformFixture f;
    auto bot = f.Make(1.0f, 0.5f);
    EXPECT_EQ(f.starts, 0);
    // Uses 0.25 s of the 0.5 s delay, leaving time to move the target before the start position is
    // taken.
    EXPECT_EQ(Tick(*bot), 0);
    f.target.SetPosition(4.0f, 0.0f, 0.0f);  // moved by someone else during the delay
    EXPECT_EQ(Tick(*bot), 0);
    EXPECT_EQ(f.starts, 1);
    // The tick that ends the delay does not move anything yet; it takes x 4 as the start, so the
    // next one gives 4 + 100 * 0.25 = 29.
    EXPECT_EQ(f.target.position.x, 4.0f);
    EXPECT_EQ(Tick(*bot), 0);
    EXPECT_EQ(f.target.position.x, 29.0f);  // a quarter of 4 to 104
}

TEST(TweenTransform, ZeroTimeEndsOnTheFirstTickWithTheEndValues) {
    for (const float delta : {0.25f, 0.0f}) {
        SCOPED_TRACE(delta);
        test::FrameDelta frame(delta);
        TransformFixture f;
        auto bot = f.Make(0.0f, 0.0f);
        // Unlike a timed tween, which needs another tick after landing, this one writes the end
        // and finishes in a single tick, even when no time passes.
        EXPECT_EQ(Tick(*bot), ZOR::RESULT_FINISHED);
        f.ExpectAtEnd();
        EXPECT_EQ(f.finishes, 1);
    }
}

TEST(TweenTransform, StopDuringTheDelayEndsOnceAndLeavesTheTargetAlone) {
    test::FrameDelta delta(0.25f);
    TransformFixture f;
    auto bot = f.Make(1.0f, 0.5f);
    EXPECT_EQ(Stop(*bot), 0);
    // The stop itself writes the end values, although the tween never started. Only from then on
    // is the target left alone, which the move to -1 below checks.
    f.ExpectAtEnd();
    EXPECT_EQ(f.finishes, 1);
    f.target.SetPosition(-1.0f, -1.0f, 0.0f);
    // Four ticks are 1 s, more than the delay of 0.5 s, so a start still pending after the stop
    // would have shown up.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Tick(*bot), ZOR::RESULT_FINISHED);
    EXPECT_EQ(f.target.position.x, -1.0f);
    EXPECT_EQ(f.starts, 0);
    EXPECT_EQ(f.finishes, 1);
}

TEST(TweenTransform, SetCallbackMessageCopiesTheFinishRecord) {
    test::FrameDelta delta(0.25f);
    TransformFixture f;
    // Built without Make, so that the finish counter can be raised only through the record sent by
    // message.
    auto bot = std::make_unique<ZOR::ZC_BOT_TRANSFORM>(&f.target, f.end, 0.0f, 0.0f);
    {
        // The record is passed by address and goes out of scope before the bot finishes, so the
        // bot must have taken a copy.
        const ZCDelegate record = test::CountingRecord(&f.finishes);
        EXPECT_EQ(bot->Handle(ZOR::MSG_SET_CALLBACK, 0, 0, 0, reinterpret_cast<intptr_t>(&record)), 0);
    }
    bot->Handle(ZOR::MSG_SET_CALLBACK, 0, 0, 0, 0);  // null keeps the record
    EXPECT_EQ(Tick(*bot), ZOR::RESULT_FINISHED);
    EXPECT_EQ(f.finishes, 1);
}

// ---- move --------------------------------------------------------------

struct MoveTimeCase {
    const char* what;
    float time;
    float speed;
    float expected;
};

// The distance from the origin to (30, 40) is 50, so a speed of 10 gives 5 s. A given time wins
// over the speed, and with neither the time is 1 s rather than 50 / 0.
TEST(TweenMove, TimeComesFromTheDistanceWhenNotGiven) {
    const MoveTimeCase cases[] = {
        {"given time", 2.0f, 50.0f, 2.0f},
        {"speed over a distance of 50", 0.0f, 10.0f, 5.0f},
        {"neither time nor speed", 0.0f, 0.0f, 1.0f},
    };
    for (const MoveTimeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ZS_TRANSFORM transform;
        // The distance is measured from where the transform stands at construction, so the
        // position must be set before the bot is built.
        transform.SetPosition(0.0f, 0.0f, 0.0f);
        ZOR::ZC_BOT_MOVE bot(&transform, c.time, c.speed, 30.0f, 40.0f, 0.0f, 0.0f);
        EXPECT_EQ(bot.time, c.expected);
    }
}

TEST(TweenMove, ShowsTheStartFirstAndReachesTheTargetOneTickAfterItsTime) {
    test::FrameDelta delta(0.25f);
    int finishes = 0;
    ZS_TRANSFORM transform;
    ZOR::ZC_BOT_MOVE bot(&transform, 1.0f, 0.0f, 4.0f, 8.0f, 12.0f, 0.0f);
    bot.finishRecord = test::CountingRecord(&finishes);
    std::vector<float> zs;
    int32_t r = 0;
    while ((r = Tick(bot)) == 0 && zs.size() < 10) zs.push_back(transform.position.z);
    // The first tick shows the start and each later one adds a quarter of 12. The target is
    // reached on the fifth tick, which still returns 0, and the sixth finishes without changing
    // the position.
    EXPECT_EQ(zs, (std::vector<float>{0.0f, 3.0f, 6.0f, 9.0f, 12.0f}));
    EXPECT_EQ(r, ZOR::RESULT_FINISHED);
    ExpectVector(transform.position, 4.0f, 8.0f, 12.0f);
    EXPECT_EQ(finishes, 1);
    // The bot lets go of the transform once it has finished.
    EXPECT_EQ(bot.transform, nullptr);
}

TEST(TweenMove, ZeroTimeLandsOnTheFirstTickWithoutNotANumber) {
    for (const float delta : {0.25f, 0.0f}) {
        SCOPED_TRACE(delta);
        test::FrameDelta frame(delta);
        int finishes = 0;
        ZS_TRANSFORM transform;
        // Already at the target, so the distance is 0 and the time comes out as 0 / 10 = 0. With a
        // frame time of 0 as well, a plain ratio would be 0 / 0 and put NaN into the position.
        transform.SetPosition(5.0f, 5.0f, 0.0f);
        // Zero distance at a speed: time 0.
        ZOR::ZC_BOT_MOVE bot(&transform, 0.0f, 10.0f, 5.0f, 5.0f, 0.0f, 0.0f);
        bot.finishRecord = test::CountingRecord(&finishes);
        EXPECT_EQ(Tick(bot), ZOR::RESULT_FINISHED);
        ExpectVector(transform.position, 5.0f, 5.0f, 0.0f);
        EXPECT_EQ(finishes, 1);
    }
}

TEST(TweenMove, StartIsTakenWhenTheDelayEnds) {
    test::FrameDelta delta(0.25f);
    ZS_TRANSFORM transform;
    ZOR::ZC_BOT_MOVE bot(&transform, 1.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.5f);
    EXPECT_EQ(Tick(bot), 0);
    // Moved while the bot waits, so a start taken at construction would give other values than
    // those below.
    transform.SetPosition(6.0f, 0.0f, 0.0f);
    EXPECT_EQ(Tick(bot), 0);  // the delay ends here
    EXPECT_EQ(Tick(bot), 0);
    // The first tick after the delay shows the start, x 6; the next covers a quarter of the 4
    // units left to 10 and gives 7.
    EXPECT_EQ(transform.position.x, 6.0f);
    EXPECT_EQ(Tick(bot), 0);
    EXPECT_EQ(transform.position.x, 7.0f);
}

TEST(TweenMove, StopJumpsToTheTargetOnceAndThenTouchesNothing) {
    for (const float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        test::FrameDelta delta(0.25f);
        int finishes = 0;
        ZS_TRANSFORM transform;
        ZOR::ZC_BOT_MOVE bot(&transform, 1.0f, 0.0f, 10.0f, 20.0f, 0.0f, delay);
        bot.finishRecord = test::CountingRecord(&finishes);
        // One tick leaves the bot without delay running and the other with half of its delay to
        // go, so both states are stopped.
        EXPECT_EQ(Tick(bot), 0);
        EXPECT_EQ(Stop(bot), 0);
        EXPECT_EQ(Stop(bot), 0);
        ExpectVector(transform.position, 10.0f, 20.0f, 0.0f);
        EXPECT_EQ(finishes, 1);
        transform.SetPosition(0.0f, 0.0f, 0.0f);
        // Four ticks outlast both the delay and part of the move, so a bot that was still active
        // would pull x away from 0.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Tick(bot), ZOR::RESULT_FINISHED);
        EXPECT_EQ(transform.position.x, 0.0f);
        EXPECT_EQ(finishes, 1);
    }
}

// ---- sleep -------------------------------------------------------------

struct SleepCase {
    const char* what;
    float time;
    float delta;
    int fireTick;
};

TEST(TweenSleep, WritesItsValueAndFiresWhenItsTimeIsUp) {
    const SleepCase cases[] = {
        {"no time", 0.0f, 0.25f, 1},
        {"no time while paused", 0.0f, 0.0f, 1},
        {"one second in quarters", 1.0f, 0.25f, 4},
        {"between frames", 0.6f, 0.25f, 3},
    };
    for (const SleepCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::FrameDelta delta(c.delta);
        int fired = 0;
        int32_t target = 0;
        const ZCDelegate record = test::CountingRecord(&fired);
        ZOR::ZC_BOT_SLEEP bot(&target, &record, c.time, -7);
        // Runs the ticks before the expected one, none at all when fireTick is 1. The target must
        // still be 0 after them.
        for (int tick = 1; tick < c.fireTick; ++tick) EXPECT_EQ(Tick(bot), 0);
        EXPECT_EQ(target, 0);
        EXPECT_EQ(Tick(bot), ZOR::RESULT_FINISHED);
        EXPECT_EQ(target, -7);
        // The remaining time stops at 0 and does not go below it, even for 0.6 s, where three
        // ticks take off 0.75.
        EXPECT_EQ(bot.timeLeft, 0.0f);
        // Cleared so that a second write of -7 by the finished bot would be seen.
        target = 0;
        EXPECT_EQ(Tick(bot), ZOR::RESULT_FINISHED);
        EXPECT_EQ(target, 0);
        EXPECT_EQ(fired, 1);
    }
}

TEST(TweenSleep, WithoutTargetOnlyFiresItsRecord) {
    test::FrameDelta delta(0.25f);
    int fired = 0;
    // With no target the value 5 has nowhere to go and is skipped. The record is also left out
    // here and supplied by message afterwards.
    std::unique_ptr<ZOR::ZC_BOT_SLEEP> bot(CreateBotSleep(nullptr, nullptr, 0.25f, 5));
    const ZCDelegate record = test::CountingRecord(&fired);
    bot->Handle(ZOR::MSG_SET_CALLBACK, 0, 0, 0, reinterpret_cast<intptr_t>(&record));
    EXPECT_EQ(Tick(*bot), ZOR::RESULT_FINISHED);
    EXPECT_EQ(fired, 1);
}

TEST(TweenSleep, StopFiresOnceAndTheNextTickEndsIt) {
    test::FrameDelta delta(0.25f);
    int fired = 0;
    int32_t target = 0;
    test::FrameList frames;
    const ZCDelegate record = test::CountingRecord(&fired);
    frames.Add(new ZOR::ZC_BOT_SLEEP(&target, &record, 10.0f, 3));
    frames.Frame(0.25f);
    frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0);
    frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0);
    // The value is written and the record fired inside the first stop, long before the 10 s are
    // over, and the second stop changes nothing. The bot stays in the list until the next frame
    // collects its finished result.
    EXPECT_EQ(target, 3);
    EXPECT_EQ(fired, 1);
    frames.Frame(0.25f);
    EXPECT_EQ(frames.Count(), 0u);
    EXPECT_EQ(fired, 1);
}

// ---- swing -------------------------------------------------------------

TEST(TweenSwing, WithoutPeriodRestoresItsValueOnTheFirstTick) {
    test::FrameDelta delta(0.25f);
    float value = 5.0f;
    ZOR::ZC_BOT_SWING bot(&value, 3.0f, 0.0f, 1.0f);
    // A period of 0 gives a rate of 0 instead of a division by zero, and the bot treats that as
    // having nothing to swing.
    EXPECT_EQ(bot.rate, 0.0f);
    // Changed after construction to show that the bot restores the value it found when it was
    // built, 5, and not the current one.
    value = 9.0f;
    EXPECT_EQ(Tick(bot), ZOR::RESULT_FINISHED);
    EXPECT_EQ(value, 5.0f);
}

TEST(TweenSwing, FollowsASineAboutItsValue) {
    // Small steps make sure that some tick falls close to each peak of the swing.
    test::FrameDelta delta(0.001f);
    float value = 10.0f;
    ZOR::ZC_BOT_SWING bot(&value, 2.0f, 0.5f, 0.0f);  // no damping
    float highest = value;
    float lowest = value;
    // One whole swing: 2 pi periods.
    for (int i = 0; i < 3142; ++i) {
        ASSERT_EQ(Tick(bot), 0);
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
    }
    // The swing reaches 2 to either side of the value 10 it had at construction, and ends close to
    // 10 again.
    EXPECT_NEAR(highest, 12.0f, 0.01f);
    EXPECT_NEAR(lowest, 8.0f, 0.01f);
    EXPECT_NEAR(value, 10.0f, 0.02f);
}

TEST(TweenSwing, DiesAwayAndRestoresItsValueExactly) {
    test::FrameDelta delta(0.01f);
    float value = 1.0f;
    // Rate 2 falls by 4 per second: it runs out after half a second.
    ZOR::ZC_BOT_SWING bot(&value, 1.0f, 0.5f, 4.0f);
    // Starts at 1 so that the tick which finishes is counted too. The limit of 1000 ends the loop
    // if the swing never dies away.
    int ticks = 1;
    while (Tick(bot) == 0 && ticks < 1000) ++ticks;
    // Half a second in steps of 0.01 is 50 ticks, plus the finishing one. The margin of 1 allows
    // for 0.01 not being exact in binary.
    EXPECT_NEAR(ticks, 51, 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(Tick(bot), ZOR::RESULT_FINISHED);
}

TEST(TweenSwing, NegativeElapsedDelaysTheStartAndPhaseOffsetsIt) {
    test::FrameDelta delta(0.25f);
    float value = 0.0f;
    ZOR::ZC_BOT_SWING bot(&value, 2.0f, 1.0f, 0.0f);
    // Set directly after construction: elapsed climbs from -0.5 to -0.25 on the first tick, which
    // leaves the value alone, and reaches 0 on the second.
    bot.elapsed = -0.5f;
    bot.phase = 0.5f;
    EXPECT_EQ(Tick(bot), 0);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(Tick(bot), 0);  // elapsed reaches 0: the phase is applied
    // Once elapsed is no longer negative the phase is added to it, so it reads 0.5 and not 0, and
    // the value is worked out on that same tick.
    EXPECT_EQ(bot.elapsed, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f * 2.0f * 0.85f);
}

TEST(TweenSwing, StopRestoresItsValueAndTheNextTickEndsIt) {
    test::FrameDelta delta(0.25f);
    float value = 4.0f;
    test::FrameList frames;
    // Without damping this swing would not end by itself, so its removal below has to come from
    // the stop.
    frames.Add(new ZOR::ZC_BOT_SWING(&value, 1.0f, 0.1f, 0.0f));
    frames.Frame(0.25f);
    EXPECT_NE(value, 4.0f);
    frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0);
    // The value is restored inside Send; the bot itself leaves the list on the next frame.
    EXPECT_EQ(value, 4.0f);
    frames.Frame(0.25f);
    EXPECT_EQ(frames.Count(), 0u);
}

// ---- factories ---------------------------------------------------------

TEST(TweenFactories, BuildTheBotsWithTheirArguments) {
    // Declared before the bots because they keep its address. No bot is ticked here, so the checks
    // read just what the factories stored.
    ZS_TRANSFORM transform;
    ZS_TRANSFORM end;
    end.SetPosition(1.0f, 2.0f, 3.0f);
    // The order is time, speed, target and delay. The speed is 0 here, so the given time of 2 is
    // used as it is.
    std::unique_ptr<ZOR::ZC_BOT_MOVE> move(CreateBotMoveTo(&transform, 2.0f, 0.0f, 7.0f, 8.0f, 9.0f, 0.5f));
    ExpectVector(move->target, 7.0f, 8.0f, 9.0f);
    EXPECT_EQ(move->time, 2.0f);
    EXPECT_EQ(move->delay, 0.5f);
    int32_t target = 0;
    std::unique_ptr<ZOR::ZC_BOT_SLEEP> sleep(CreateBotSleep(&target, nullptr, 1.5f, 4));
    EXPECT_EQ(sleep->target, &target);
    EXPECT_EQ(sleep->timeLeft, 1.5f);
    EXPECT_EQ(sleep->value, 4);
    std::unique_ptr<ZOR::ZC_BOT_TRANSFORM> tween(CreateBotTransform(&transform, end, 3.0f, 0.25f));
    EXPECT_EQ(tween->target, &transform);
    // The end has no parent here, so its global and local positions are the same.
    ExpectVector(tween->end.position, 1.0f, 2.0f, 3.0f);
    EXPECT_EQ(tween->time, 3.0f);
    EXPECT_EQ(tween->delay, 0.25f);
}

}  // namespace
