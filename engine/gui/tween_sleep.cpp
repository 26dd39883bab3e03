/*
 * Counts a time down by the frame delta on each tick and then fires once: it writes the value and
 * invokes the finish record. MSG_STOP takes the same path early, and the finished flag keeps
 * either from firing again.
 */
#include "engine/gui/tween_sleep.h"

#include "engine/core/result_codes.h"
#include "engine/gui/tween_setup.h"
#include "engine/platform/frame_clock.h"

namespace ZOR {

ZC_BOT_SLEEP::ZC_BOT_SLEEP(int32_t* written, const ZCDelegate* finish, float time, int32_t writtenValue)
    : target(written), value(writtenValue), timeLeft(time) {
    SetUpTweenBot(*this, "bot_sleep");
    if (finish != nullptr) finishRecord = *finish;
}

int32_t ZC_BOT_SLEEP::Handle(int32_t message, float, float, float, intptr_t data) {
    switch (message) {
        case MSG_TICK: return OnTick();
        case MSG_SET_CALLBACK: CopyCallbackRecord(finishRecord, data); break;
        case MSG_STOP:
            if (!finished) Fire();
            break;
        default: break;
    }
    return 0;
}

int32_t ZC_BOT_SLEEP::OnTick() {
    if (finished) return RESULT_FINISHED;
    timeLeft -= gFrameDelta;
    // A time of 0 or less fires on the first tick.
    if (timeLeft > 0.0f) return 0;
    Fire();
    return RESULT_FINISHED;
}

void ZC_BOT_SLEEP::Fire() {
    finished = true;
    timeLeft = 0.0f;
    // Written before the record is invoked, so a callback already sees the new value.
    if (target != nullptr) *target = value;
    ZCDelegate::Invoke(&finishRecord, 0);
}

}  // namespace ZOR
