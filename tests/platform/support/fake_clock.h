#pragma once

#include <cstdint>

namespace test {

// Puts a controlled millisecond clock in place of the steady one for its
// lifetime. A sleep advances the clock by its length, and by at least one
// millisecond, since a real sleep always lets some time pass.
class FakeClock {
public:
    explicit FakeClock(uint32_t startMilliseconds = 1000);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    static uint32_t Now();
    static void Set(uint32_t milliseconds);
    static void Advance(uint32_t milliseconds);
    // Milliseconds that sleeps asked for since construction, and their count.
    static uint64_t SleptMilliseconds();
    static int SleepCount();
};

}  // namespace test
