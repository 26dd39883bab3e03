#include <gtest/gtest.h>

#include "engine/core/result_codes.h"
#include "engine/gui/bots/action_queue.h"
#include "engine/gui/bots/tween_sleep.h"
#include "gui/support/bot_frames.h"

namespace {

// An action that counts its ticks and whether it has been deleted.
class Countdown : public ZOR::ZC_BASE {
public:
    Countdown(int ticks, bool* deleted) : ticksLeft(ticks), deleted_(deleted) {}
    ~Countdown() override { *deleted_ = true; }
    int32_t Handle(int32_t message, float, float, float, intptr_t) override {
        if (message != ZOR::MSG_TICK) return 0;
        ++ticked;
        return --ticksLeft <= 0 ? ZOR::RESULT_FINISHED : 0;
    }
    int ticksLeft;
    int ticked = 0;

private:
    bool* deleted_;
};

TEST(ActionQueue, EmptyQueueAnswersFalse) {
    ZCActionQueue queue;
    EXPECT_FALSE(queue.Tick());
}

TEST(ActionQueue, ActionsThatFinishAtOncePassInOneTick) {
    test::FrameDelta delta(0.125f);
    int fired = 0;
    const ZCDelegate record = test::CountingRecord(&fired);
    ZCActionQueue queue;
    for (int i = 0; i < 3; ++i) queue.Push(new ZOR::ZC_BOT_SLEEP(nullptr, &record, 0.0f, 0));
    EXPECT_TRUE(queue.Tick());
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_FALSE(queue.Tick());
}

TEST(ActionQueue, OnlyTheFrontActionCountsTime) {
    test::FrameDelta delta(0.25f);
    int values[2] = {0, 0};
    ZCActionQueue queue;
    queue.Push(new ZOR::ZC_BOT_SLEEP(&values[0], nullptr, 0.5f, 1));
    queue.Push(new ZOR::ZC_BOT_SLEEP(&values[1], nullptr, 0.25f, 2));
    EXPECT_TRUE(queue.Tick());
    EXPECT_EQ(values[0], 0);
    // The first ends; the second gets its first tick in the same call.
    EXPECT_TRUE(queue.Tick());
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(queue.Count(), 0u);
}

TEST(ActionQueue, ClearAndDestructionDeleteTheActions) {
    bool deleted[3] = {false, false, false};
    {
        ZCActionQueue queue;
        auto* running = new Countdown(5, &deleted[0]);
        queue.Push(running);
        queue.Push(new Countdown(1, &deleted[1]));
        EXPECT_TRUE(queue.Tick());
        EXPECT_EQ(running->ticked, 1);
        queue.Clear();
        EXPECT_TRUE(deleted[0]);
        EXPECT_TRUE(deleted[1]);
        EXPECT_FALSE(queue.Tick());
        queue.Push(new Countdown(2, &deleted[2]));
    }
    EXPECT_TRUE(deleted[2]);
}

}  // namespace
