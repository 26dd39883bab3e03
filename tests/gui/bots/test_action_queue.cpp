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

// Empties the queue from inside a tick: from a sleep bot's finish record, or
// from an action that answers something else after the Clear.
int ClearQueue(intptr_t queue) {
    reinterpret_cast<ZCActionQueue*>(queue)->Clear();
    return 0;
}

class ClearingAction : public ZOR::ZC_BASE {
public:
    ClearingAction(ZCActionQueue* queue, int32_t answer, bool* deleted)
        : queue(queue), answer(answer), deleted_(deleted) {}
    ~ClearingAction() override { *deleted_ = true; }
    int32_t Handle(int32_t message, float, float, float, intptr_t) override {
        if (message != ZOR::MSG_TICK) return 0;
        queue->Clear();
        EXPECT_FALSE(*deleted_);  // not deleted inside its own handler
        return answer;
    }

private:
    ZCActionQueue* queue;
    int32_t answer;
    bool* deleted_;
};

TEST(ActionQueue, AnActionThatEmptiesTheQueueIsDeletedOnceAfterItsTick) {
    struct Case {
        const char* name;
        bool sleepBot;   // a sleep bot whose finish record clears, else a ClearingAction
        int32_t answer;  // the ClearingAction's answer
    };
    const Case cases[] = {
        {"finish record of a finishing sleep bot", true, 0},
        {"action answering finished", false, ZOR::RESULT_FINISHED},
        {"action answering 0", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FrameDelta delta(0.125f);
        bool deletedFront = false;
        bool deletedBehind = false;
        bool deletedLater = false;
        ZCActionQueue queue;
        ZCDelegate record;
        record.userValue = reinterpret_cast<intptr_t>(&queue);
        record.function = &ClearQueue;
        if (c.sleepBot) {
            // The sleep bot is not counted; the one behind it shows the Clear.
            queue.Push(new ZOR::ZC_BOT_SLEEP(nullptr, &record, 0.0f, 0));
            deletedFront = true;
        } else {
            queue.Push(new ClearingAction(&queue, c.answer, &deletedFront));
        }
        auto* behind = new Countdown(1, &deletedBehind);
        queue.Push(behind);
        EXPECT_TRUE(queue.Tick());
        EXPECT_TRUE(deletedFront);
        EXPECT_TRUE(deletedBehind);
        EXPECT_EQ(queue.Count(), 0u);
        EXPECT_FALSE(queue.Tick());
        // The queue works on as before.
        queue.Push(new Countdown(1, &deletedLater));
        EXPECT_TRUE(queue.Tick());
        EXPECT_TRUE(deletedLater);
        EXPECT_EQ(queue.Count(), 0u);
    }
}

}  // namespace
