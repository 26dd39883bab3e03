#pragma once

#include <cstdint>

#include "engine/core/transform.h"
#include "engine/core/vector3.h"
#include "engine/gui/bots/bot.h"

// Moves a transform's x and y in a straight line from one point to another
// over a duration, after a start delay. z is left alone.
class ZCBot_Move : public ZCBot {
public:
    // Puts the transform's x and y at from at once (the transform is not owned).
    ZCBot_Move(ZS_TRANSFORM* transform, const ZS_VECTOR3& from, const ZS_VECTOR3& to, float duration, float delay);

    // A duration at or below 0 lands on to and finishes on the first tick.
    int32_t Tick(float delta) override;
    // The next tick lands on to and finishes.
    void Finish() override;

    ZS_VECTOR3 from;
    ZS_VECTOR3 to;
    float duration = 0.0f;
    float elapsed = 0.0f;
    ZS_TRANSFORM* transform = nullptr;
};
