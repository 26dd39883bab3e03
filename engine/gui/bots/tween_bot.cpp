/*
 * Routes messages for the tween bots: ticks first use up the delay, then go to the kind's Step
 * until finished is set. Kinds must set that flag in Finish, since nothing here does.
 */
#include "engine/gui/bots/tween_bot.h"

#include "engine/core/result_codes.h"
#include "engine/gui/bots/tween_setup.h"
#include "engine/platform/app/frame_clock.h"

namespace ZOR {

ZC_TWEEN_BOT::ZC_TWEEN_BOT(const char* kindName, float startDelay) : delay(startDelay) {
    SetUpTweenBot(*this, kindName);
}

int32_t ZC_TWEEN_BOT::Handle(int32_t message, float, float, float, intptr_t data) {
    switch (message) {
        case MSG_TICK:
            if (finished) return RESULT_FINISHED;
            if (delay > 0.0f) {
                // With a delay of 0.03 and frames of 0.02, the second tick captures the start and
                // the third makes the first step. The overshoot of 0.01 is not carried over.
                delay -= gFrameDelta;
                if (!(delay > 0.0f)) CaptureStart();
                return 0;
            }
            return Step();
        case MSG_SET_CALLBACK: CopyCallbackRecord(finishRecord, data); break;
        case MSG_STOP:
            if (!finished) Finish();
            break;
        default: break;
    }
    return 0;
}

}  // namespace ZOR
