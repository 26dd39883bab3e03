#pragma once

#include <cstdint>

// The engine's millisecond clock and its sleep. Both go through one
// replaceable source so that tests can run the main loop and the frame clocks
// against a clock they control; the default reads a steady clock.

// A clock that tests can put in place of the steady one. `now` answers
// milliseconds (wrapping at 32 bits like any millisecond counter), `sleep`
// waits or, for a fake clock, advances it.
struct ClockSource {
    uint32_t (*now)();
    void (*sleep)(uint32_t milliseconds);
};

// Milliseconds of a monotonic clock, truncated to 32 bits: only differences
// are meaningful, and they stay right across the wrap.
uint32_t GetMilliseconds();

// Sleeps for the given milliseconds (0 yields the processor).
void SleepMilliseconds(uint32_t milliseconds);

// Puts a clock source in place; null restores the steady clock. The source
// must outlive its use.
void SetClockSource(const ClockSource* source);
