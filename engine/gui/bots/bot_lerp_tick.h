#pragma once

#include <cstdint>

#include "engine/core/result_codes.h"
#include "engine/gui/bots/bot.h"

// The engine's value tween: moves a value linearly from one end to the other
// over a duration, after a start delay, and hands every new value to an
// apply function. T needs -, + and * by a float (float, ZOR::ZS_COLORf).
template <typename T>
class ZCBot_LerpTick : public ZCBot {
public:
    using ApplyFunction = void (*)(intptr_t user, T* value);

    ZCBot_LerpTick(float time, const T& start, const T& end, intptr_t userValue, ApplyFunction applyFunction,
                   float delay)
        : ZCBot(delay), from(start), to(end), current(start), duration(time), user(userValue), apply(applyFunction) {}

    int32_t Tick(float delta) override {
        elapsed += delta;
        // A zero or broken duration ends at once with the end value rather
        // than dividing by zero.
        if (!(duration > 0.0f) || elapsed >= duration) {
            Finish();
            return ZOR::RESULT_FINISHED;
        }
        const float t = elapsed / duration;
        if (t <= 0.0f) {
            current = from;
        } else if (t >= 1.0f) {
            current = to;
        } else {
            current = from + (to - from) * t;
        }
        Apply();
        return 0;
    }

    // Applies the end value and calls the finish callback; the tween is then
    // over and never applies again.
    void Finish() override {
        MarkDone();
        current = to;
        Apply();
        CallFinishCallback();
    }

    T from;
    T to;
    T current;
    float duration = 0.0f;
    float elapsed = 0.0f;
    intptr_t user = 0;
    ApplyFunction apply = nullptr;

private:
    void Apply() {
        if (apply != nullptr) apply(user, &current);
    }
};
