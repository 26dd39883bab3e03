#pragma once

#include <cstdint>

#include "engine/core/base_object.h"
#include "engine/core/object_list.h"

// A timed action with a start delay, living in an object list. It waits for
// a ZCTimer in its own list of sub-actions, then starts (OnStart) and ticks
// (Tick) from the tick after that until Tick answers RESULT_FINISHED.
// MSG_STOP cuts it short through Finish, whose effect each kind defines.
//
// A bot that has answered RESULT_FINISHED, or whose Finish ended it, answers
// RESULT_FINISHED to every later tick and ignores later stops, so it never
// fires its finish callback twice or touches its target again.
class ZCBot : public ZOR::ZC_BASE {
public:
    using Callback = void (*)(intptr_t user);

    explicit ZCBot(float delay);
    ZCBot(const ZCBot&) = delete;
    ZCBot& operator=(const ZCBot&) = delete;
    // Deletes the sub-actions still in the own list.
    ~ZCBot() override;

    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;

    virtual void OnStart() {}
    // One running frame of delta seconds; RESULT_FINISHED ends the bot.
    virtual int32_t Tick(float delta) = 0;
    virtual void Finish() = 0;

    void SetFinishCallback(intptr_t user, Callback fn);

    enum class Step { Waiting, Running, Done };
    Step GetStep() const { return step_; }
    float GetDelay() const { return delay_; }

protected:
    // Calls the finish callback when one is set.
    void CallFinishCallback();
    // For kinds whose Finish reaches the end state itself.
    void MarkDone() { step_ = Step::Done; }
    // Deletes every sub-action. Inside the own list's walk (a sub-action's
    // callback stopping this bot) the deletion waits until the walk is over,
    // so that no sub-action is deleted while it is running.
    void ClearSubActions();

    ZCObjectList subActions;  // first holds the start timer

private:
    static void OnTimer(intptr_t bot);
    int32_t OnTick();
    void OnStop();
    void UpdateSubActions();

    float delay_ = 0.0f;
    Step step_ = Step::Waiting;
    bool updatingSubActions_ = false;
    bool clearPending_ = false;
    intptr_t finishUser_ = 0;
    Callback finishFn_ = nullptr;
};
