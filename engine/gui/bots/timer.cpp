#include "engine/gui/bots/timer.h"

#include "engine/core/result_codes.h"
#include "engine/platform/app/frame_clock.h"

ZCTimer::ZCTimer(float delayTime, intptr_t userValue, Function function)
    : delay(delayTime), user(userValue), fn(function) {}

int32_t ZCTimer::Handle(int32_t message, float, float, float, intptr_t) {
    if (message == ZOR::MSG_TICK) return OnTick();
    if (message == ZOR::MSG_STOP) elapsed = delay;
    return 0;
}

int32_t ZCTimer::OnTick() {
    if (!active) return 0;
    elapsed += gFrameDelta;
    if (elapsed < delay) return 0;
    // Inactive before the call: a function that ticks the owning list again
    // must not fire the timer twice.
    active = false;
    elapsed = 0.0f;
    if (fn != nullptr) fn(user);
    return ZOR::RESULT_FINISHED;
}
