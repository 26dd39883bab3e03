/*
 * Moves pivot, rotation, scale and position together from a start state to an end state by elapsed
 * / time. The end is fixed at construction, the start is copied when CaptureStart runs, and Finish
 * writes the exact end state before it invokes the finish record.
 */
#include "engine/gui/bots/tween_transform.h"

#include "engine/core/interpolation.h"
#include "engine/core/result_codes.h"
#include "engine/platform/app/frame_clock.h"

namespace ZOR {

namespace {

// The four parts of a transform, without its parent.
void CopyParts(ZS_TRANSFORM& to, const ZS_TRANSFORM& from) {
    to.pivot = from.pivot;
    to.rotation = from.rotation;
    to.scale = from.scale;
    to.position = from.position;
}

}  // namespace

ZC_BOT_TRANSFORM::ZC_BOT_TRANSFORM(ZS_TRANSFORM* targetTransform, const ZS_TRANSFORM& endTransform, float tweenTime,
                                   float startDelay)
    : ZC_TWEEN_BOT("bot_transform", startDelay), target(targetTransform), time(tweenTime) {
    ZS_TRANSFORM global;
    // A snapshot: later changes to the other transform do not move the end.
    endTransform.GetGlobal(global);
    CopyParts(end, global);
    if (!(delay > 0.0f)) CaptureStart();
}

void ZC_BOT_TRANSFORM::SetFinishCallback(const ZCDelegate& record) { finishRecord = record; }

void ZC_BOT_TRANSFORM::SetStartCallback(const ZCDelegate& record) {
    startRecord = record;
    // Without a delay the constructor ran CaptureStart before this record was stored, so it is
    // invoked here.
    if (!(delay > 0.0f)) ZCDelegate::Invoke(&startRecord, 0);
}

void ZC_BOT_TRANSFORM::CaptureStart() {
    if (target != nullptr) CopyParts(start, *target);
    ZCDelegate::Invoke(&startRecord, 0);
}

int32_t ZC_BOT_TRANSFORM::Step() {
    // Added before interpolating, so the first step already moves: time 1 and a delta of 0.1 give
    // t = 0.1.
    elapsed += gFrameDelta;
    // A zero or broken time ends at once rather than dividing by zero.
    if (!(time > 0.0f) || elapsed > time) {
        Finish();
        return RESULT_FINISHED;
    }
    const float t = elapsed / time;
    if (target != nullptr) {
        LerpVector3(target->position, start.position, end.position, t);
        LerpVector3(target->scale, start.scale, end.scale, t);
        LerpVector3(target->rotation, start.rotation, end.rotation, t);
        LerpVector3(target->pivot, start.pivot, end.pivot, t);
    }
    return 0;
}

void ZC_BOT_TRANSFORM::Finish() {
    finished = true;
    // Without a target, null from the start or dropped by an earlier Finish, the finish record is
    // not invoked.
    if (target == nullptr) return;
    CopyParts(*target, end);
    target = nullptr;
    ZCDelegate::Invoke(&finishRecord, 0);
    elapsed = time + 1.0f;
}

}  // namespace ZOR
