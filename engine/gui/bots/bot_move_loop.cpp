/*
 * Keeps a transform going to and fro by chaining single moves. Each leg's finish callback turns
 * the target round and prepares the next leg, which Tick then hands to the sub-action list. The
 * loop ends when Tick finds neither a prepared leg nor a running one.
 */
#include "engine/gui/bots/bot_move_loop.h"

#include "engine/core/result_codes.h"

namespace {

// Exact comparison works here because currentTarget is assigned only copies of begin and end.
bool SamePoint(const ZS_VECTOR3& a, const ZS_VECTOR3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

ZCBot_MoveLoop::ZCBot_MoveLoop(ZS_TRANSFORM* target, const ZS_VECTOR3& first, const ZS_VECTOR3& second,
                               float leg, float delay, float pause)
    : ZCBot(delay), begin(first), end(second), legTime(leg), legDelay(pause), transform(target) {}

void ZCBot_MoveLoop::OnStart() {
    currentTarget = end;
    subActions.Add(MakeLeg(begin, 0.0f));
}

int32_t ZCBot_MoveLoop::Tick(float) {
    // Must come before the count: the finished leg has just left the list, and an empty list would
    // end the loop.
    if (nextLeg_ != nullptr) subActions.Add(nextLeg_.release());
    return subActions.Count() == 0 ? ZOR::RESULT_FINISHED : 0;
}

void ZCBot_MoveLoop::Finish() {
    nextLeg_.reset();
    ClearSubActions();
}

void ZCBot_MoveLoop::OnLegEnd(intptr_t loop) {
    ZCBot_MoveLoop* self = reinterpret_cast<ZCBot_MoveLoop*>(loop);
    const ZS_VECTOR3 reached = self->currentTarget;
    self->currentTarget = SamePoint(reached, self->end) ? self->begin : self->end;
    // Starting from the transform's own position means that making the leg does not shift it
    // during the pause.
    self->nextLeg_.reset(self->MakeLeg(self->transform != nullptr ? self->transform->position : reached,
                                       self->legDelay));
    // Called last, so that a stop made by the callback also drops the leg just prepared.
    self->CallFinishCallback();
}

ZCBot_Move* ZCBot_MoveLoop::MakeLeg(const ZS_VECTOR3& from, float delay) {
    ZCBot_Move* leg = new ZCBot_Move(transform, from, currentTarget, legTime, delay);
    leg->SetFinishCallback(reinterpret_cast<intptr_t>(this), &ZCBot_MoveLoop::OnLegEnd);
    return leg;
}
