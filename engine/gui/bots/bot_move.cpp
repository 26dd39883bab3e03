/*
 * Slides a transform along a line, working out each position from the elapsed time instead of
 * adding steps, so rounding errors do not build up.
 */
#include "engine/gui/bots/bot_move.h"

#include "engine/core/result_codes.h"

namespace {

// From 100 to 300 at t 0.25 this gives 150. The ends are returned as they are, so arrival is exact
// whatever a + (b - a) rounds to.
float Along(float a, float b, float t) {
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    return a + (b - a) * t;
}

}  // namespace

ZCBot_Move::ZCBot_Move(ZS_TRANSFORM* target, const ZS_VECTOR3& start, const ZS_VECTOR3& end, float time,
                       float delay)
    : ZCBot(delay), from(start), to(end), duration(time), transform(target) {
    if (transform != nullptr) {
        transform->position.x = from.x;
        transform->position.y = from.y;
    }
}

int32_t ZCBot_Move::Tick(float delta) {
    elapsed += delta;
    // Written so that a zero or broken duration ends at once rather than
    // dividing by zero.
    const bool ended = !(duration > 0.0f) || elapsed >= duration;
    const float t = ended ? 1.0f : elapsed / duration;
    if (transform != nullptr) {
        transform->position.x = Along(from.x, to.x, t);
        transform->position.y = Along(from.y, to.y, t);
    }
    if (!ended) return 0;
    CallFinishCallback();
    return ZOR::RESULT_FINISHED;
}

// Only moves the clock: the next Tick sees elapsed >= duration, lands on the end point and calls
// the finish callback.
void ZCBot_Move::Finish() { elapsed = duration; }
