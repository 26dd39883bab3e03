/*
 * Counts a timer down by the frame delta and, once it reaches zero or less, writes the value and
 * then invokes the finish record.
 */
#include "engine/gui/bots/tween_sleep.h"

#include "engine/core/result_codes.h"
#include "engine/platform/app/frame_clock.h"

namespace ZOR {

ZC_BOT_SLEEP::ZC_BOT_SLEEP(int32_t* written, const ZCDelegate* finish, float time, int32_t writtenValue)
    : ZC_TWEEN_BOT("bot_sleep", 0.0f), target(written), value(writtenValue), timeLeft(time) {
    if (finish != nullptr) finishRecord = *finish;
}

int32_t ZC_BOT_SLEEP::Step() {
    timeLeft -= gFrameDelta;
    if (timeLeft > 0.0f) return 0;
    Finish();
    return RESULT_FINISHED;
}

void ZC_BOT_SLEEP::Finish() {
    finished = true;
    timeLeft = 0.0f;
    // Written before the record is invoked, so the callback already finds the new value.
    if (target != nullptr) *target = value;
    ZCDelegate::Invoke(&finishRecord, 0);
}

}  // namespace ZOR
