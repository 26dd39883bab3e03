/*
 * Moves a transform in a straight line from a captured start to a fixed target, one step per
 * MSG_TICK. A tick first uses up the delay, then interpolates by elapsed / time, and at the end
 * runs Finish, which MSG_STOP reaches directly. The start is read only once the delay is over, so
 * a transform that something else moves during the wait starts from where it then is.
 */
#include "engine/gui/tween_move.h"

#include "engine/core/interpolation.h"
#include "engine/core/result_codes.h"
#include "engine/gui/tween_setup.h"
#include "engine/platform/frame_clock.h"

namespace ZOR {

ZC_BOT_MOVE::ZC_BOT_MOVE(ZS_TRANSFORM* moved, float moveTime, float speed, float x, float y, float z,
                         float startDelay)
    : transform(moved), target(x, y, z), delay(startDelay), time(moveTime) {
    SetUpTweenBot(*this, "bot_move");
    if (time == 0.0f) {
        const ZS_VECTOR3 from = transform != nullptr ? transform->position : target;
        // A distance of 50 at speed 100 takes 0.5 s. Without a transform the distance is 0, so
        // with a speed the first tick after the delay finishes.
        time = speed != 0.0f ? (target - from).Length() / speed : 1.0f;
    }
    // Written as a negation so that a NaN delay counts as no delay, as it also does in OnTick.
    if (!(delay > 0.0f)) CaptureStart();
}

int32_t ZC_BOT_MOVE::Handle(int32_t message, float, float, float, intptr_t data) {
    switch (message) {
        case MSG_TICK: return OnTick();
        case MSG_SET_CALLBACK: CopyCallbackRecord(finishRecord, data); break;
        case MSG_STOP:
            if (!finished) Finish();
            break;
        default: break;
    }
    return 0;
}

void ZC_BOT_MOVE::CaptureStart() { start = transform != nullptr ? transform->position : target; }

int32_t ZC_BOT_MOVE::OnTick() {
    if (finished) return RESULT_FINISHED;
    if (delay > 0.0f) {
        delay -= gFrameDelta;
        if (!(delay > 0.0f)) CaptureStart();
        return 0;
    }
    // A zero or broken time (a speed move over no distance) ends at once
    // rather than dividing by zero.
    if (time > 0.0f && elapsed <= time) {
        if (transform != nullptr) LerpVector3(transform->position, start, target, Clamp(elapsed / time, 0.0f, 1.0f));
        elapsed += gFrameDelta;
        return 0;
    }
    Finish();
    return RESULT_FINISHED;
}

void ZC_BOT_MOVE::Finish() {
    // Set before the record is invoked, so a stop sent from the callback does not finish the bot
    // twice.
    finished = true;
    if (transform != nullptr) transform->position = target;
    transform = nullptr;
    ZCDelegate::Invoke(&finishRecord, 0);
    elapsed = time + 1.0f;
}

}  // namespace ZOR
