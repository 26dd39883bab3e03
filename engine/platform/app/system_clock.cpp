/*
 * Sends time reads and sleeps through one atomic pointer to a clock source, loaded afresh on each
 * call, so a replacement takes effect from the next call.
 */
#include "engine/platform/app/system_clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

uint32_t SteadyMilliseconds() {
    using namespace std::chrono;
    auto since = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    // Keeps the low 32 bits: a start of 4294967290 and an end of 4 still subtract to 10 in
    // unsigned arithmetic.
    return static_cast<uint32_t>(since.count());
}

void SteadySleep(uint32_t milliseconds) {
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

const ClockSource kSteadyClock{SteadyMilliseconds, SteadySleep};

// Read from the main loop and any thread that sleeps; written by tests.
std::atomic<const ClockSource*> gClockSource{&kSteadyClock};

}  // namespace

uint32_t GetMilliseconds() { return gClockSource.load()->now(); }

void SleepMilliseconds(uint32_t milliseconds) { gClockSource.load()->sleep(milliseconds); }

void SetClockSource(const ClockSource* source) {
    gClockSource.store(source != nullptr ? source : &kSteadyClock);
}
