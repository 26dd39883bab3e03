/*
 * Shakes a float by adding a cosine-shaped increment per tick, scaled by a rate that damping wears
 * down. The summed increments leave the float off its initial value, so both endings, the rate
 * running out and MSG_STOP, put that value back.
 */
#include "engine/gui/bots/tween_swing.h"

#include <cmath>

#include "engine/core/result_codes.h"
#include "engine/gui/bots/tween_setup.h"
#include "engine/platform/app/frame_clock.h"

namespace ZOR {

ZC_BOT_SWING::ZC_BOT_SWING(float* swung, float swingAmplitude, float swingPeriod, float swingDamping)
    : target(swung),
      initial(swung != nullptr ? *swung : 0.0f),
      amplitude(swingAmplitude),
      period(swingPeriod),
      damping(swingDamping),
      rate(swingPeriod != 0.0f ? swingAmplitude / swingPeriod : 0.0f) {
    SetUpTweenBot(*this, "bot_swing");
}

int32_t ZC_BOT_SWING::Handle(int32_t message, float, float, float, intptr_t) {
    if (message == MSG_TICK) return OnTick();
    if (message == MSG_STOP && !finished) {
        rate = 0.0f;
        Restore();
        finished = true;
    }
    return 0;
}

void ZC_BOT_SWING::Restore() {
    if (target != nullptr) *target = initial;
}

int32_t ZC_BOT_SWING::OnTick() {
    if (finished) return RESULT_FINISHED;
    // Also ends a swing whose rate is not a number.
    if (!(rate > 0.0f)) {
        Restore();
        finished = true;
        return RESULT_FINISHED;
    }
    const float old = elapsed;
    elapsed += gFrameDelta;
    if (old < 0.0f) {
        if (elapsed < 0.0f) return 0;
        // The overshoot past zero is dropped: the swing starts exactly at phase.
        elapsed = phase;
        if (target != nullptr) *target += phase / period * amplitude * 0.85f;
        return 0;
    }
    if (target != nullptr) *target += std::cos(elapsed / period) * rate * gFrameDelta;
    // With amplitude 10, period 0.5 and damping 40 the rate starts at 20 and runs out after half a
    // second.
    rate -= damping * gFrameDelta;
    return 0;
}

}  // namespace ZOR
