#include "engine/gui/bots/bot.h"

#include "engine/core/result_codes.h"
#include "engine/gui/bots/timer.h"
#include "engine/platform/app/frame_clock.h"

ZCBot::ZCBot(float delay) : delay_(delay) {
    subActions.Add(new ZCTimer(delay, reinterpret_cast<intptr_t>(this), &ZCBot::OnTimer));
}

ZCBot::~ZCBot() { subActions.Clear(); }

int32_t ZCBot::Handle(int32_t message, float, float, float, intptr_t) {
    if (message == ZOR::MSG_TICK) return OnTick();
    if (message == ZOR::MSG_STOP) OnStop();
    return 0;
}

void ZCBot::SetFinishCallback(intptr_t user, Callback fn) {
    finishUser_ = user;
    finishFn_ = fn;
}

void ZCBot::CallFinishCallback() {
    if (finishFn_ != nullptr) finishFn_(finishUser_);
}

void ZCBot::OnTimer(intptr_t bot) {
    ZCBot* self = reinterpret_cast<ZCBot*>(bot);
    self->step_ = Step::Running;
    self->OnStart();
}

int32_t ZCBot::OnTick() {
    if (step_ == Step::Done) return ZOR::RESULT_FINISHED;
    // The tick that fires the start timer only starts the bot: Tick first
    // runs on the following tick.
    const bool waiting = step_ == Step::Waiting;
    UpdateSubActions();
    if (waiting) return 0;
    // A sub-action's callback may have stopped the bot during the update.
    if (step_ == Step::Done) return ZOR::RESULT_FINISHED;
    const int32_t r = Tick(gFrameDelta);
    if (r == ZOR::RESULT_FINISHED) step_ = Step::Done;
    return r;
}

void ZCBot::OnStop() {
    if (step_ == Step::Done) return;
    if (step_ == Step::Waiting) {
        // Stopped before its start: the start timer goes, and the bot ends
        // from its next tick as a running one would, without starting.
        ClearSubActions();
        step_ = Step::Running;
    }
    Finish();
}

void ZCBot::UpdateSubActions() {
    updatingSubActions_ = true;
    subActions.Update();
    updatingSubActions_ = false;
    if (clearPending_) {
        clearPending_ = false;
        subActions.Clear();
    }
}

void ZCBot::ClearSubActions() {
    if (updatingSubActions_) {
        clearPending_ = true;
        return;
    }
    subActions.Clear();
}
