/*
 * Slides a transform's position from a captured start to a target point. The constructor settles
 * the duration; Step interpolates with the time elapsed so far and only then adds the frame delta,
 * while Finish sets the exact target.
 */
#include "engine/gui/bots/tween_move.h"

#include "engine/core/interpolation.h"
#include "engine/core/result_codes.h"
#include "engine/platform/app/frame_clock.h"

namespace ZOR {

ZC_BOT_MOVE::ZC_BOT_MOVE(ZS_TRANSFORM* moved, float moveTime, float speed, float x, float y, float z,
                         float startDelay)
    : ZC_TWEEN_BOT("bot_move", startDelay), transform(moved), target(x, y, z), time(moveTime) {
    if (time == 0.0f) {
        const ZS_VECTOR3 from = transform != nullptr ? transform->position : target;
        // A distance of 300 at speed 150 gives 2 seconds. It is measured at construction, even
        // when a delay puts off the capture of the start.
        time = speed != 0.0f ? (target - from).Length() / speed : 1.0f;
    }
    if (!(delay > 0.0f)) CaptureStart();
}

void ZC_BOT_MOVE::CaptureStart() { start = transform != nullptr ? transform->position : target; }

int32_t ZC_BOT_MOVE::Step() {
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
    finished = true;
    if (transform != nullptr) transform->position = target;
    transform = nullptr;
    ZCDelegate::Invoke(&finishRecord, 0);
    elapsed = time + 1.0f;
}

}  // namespace ZOR
