#pragma once

#include <cstdint>

#include "engine/core/base_object.h"

namespace ZOR {

// Makes a float swing like amplitude * sin(t / period) about the value it had
// at construction while the swing's rate falls by the damping per second;
// when the rate has run out the value at construction is restored. Cards
// shake with two of these.
class ZC_BOT_SWING : public ZC_BASE {
public:
    // The target is not owned. A period of 0 gives rate 0: the swing ends on
    // its first tick.
    ZC_BOT_SWING(float* target, float amplitude, float period, float damping);

    // MSG_TICK, MSG_STOP (back to the value at construction).
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;

    float* target = nullptr;
    float initial = 0.0f;
    float amplitude = 0.0f;
    float period = 0.0f;
    float damping = 0.0f;
    float rate = 0.0f;
    float elapsed = 0.0f;  // an owner may set it below 0: a start delay
    float phase = 0.0f;    // where the swing starts after such a delay
    bool finished = false;  // later ticks answer RESULT_FINISHED and touch nothing

private:
    int32_t OnTick();
    void Restore();
};

}  // namespace ZOR
