#include "engine/platform/app/frame_clock.h"

#include "engine/platform/app/system_clock.h"

ZCRelaxedFloat gFrameDelta{0.0f};
ZCFrameClock* gFrameClock = nullptr;

ZCFrameClock::ZCFrameClock() {
    start = lastTick = previous = GetMilliseconds();
}

float ZCFrameClock::Tick() {
    const uint32_t now = GetMilliseconds();
    // Unsigned subtraction: a wrap of the 32-bit clock still gives the small
    // positive difference.
    const uint32_t elapsed = now - previous;
    deltaMilliseconds = static_cast<int32_t>(elapsed);
    lastTick = previous = now;
    delta = static_cast<float>(static_cast<double>(elapsed) / 1000.0);
    if (output != nullptr) *output = delta;
    total += delta;
    return delta;
}

double ZCFrameClock::GetTickSeconds() const { return lastTick / 1000.0; }
