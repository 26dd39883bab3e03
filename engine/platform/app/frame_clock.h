#pragma once

#include <cstdint>

#include "engine/platform/app/relaxed_float.h"

// Measures the time between ticks with the engine's millisecond clock. The
// application owns two: the global one, whose output is `gFrameDelta`, and the
// one inside its update limiter.
class ZCFrameClock {
public:
    ZCFrameClock();

    // Seconds since the previous tick; also written to `output` when it is set
    // and added to `total`.
    float Tick();

    // The latest tick's clock value in seconds.
    double GetTickSeconds() const;

    ZCRelaxedFloat* output = nullptr;
    uint32_t start = 0;
    uint32_t lastTick = 0;
    uint32_t previous = 0;
    float total = 0.0f;
    float delta = 0.0f;
    int32_t deltaMilliseconds = 0;
};

// Seconds of the current frame: written by the global frame clock (and by the
// main loop before each render), read by every animation, bot, effect and
// sound. The sound thread reads it too, hence atomic.
extern ZCRelaxedFloat gFrameDelta;

// The application's frame clock; null outside the application's lifetime.
extern ZCFrameClock* gFrameClock;
