/*
 * Feeds the engine's clock from process-wide atomic counters, so time moves only by sleeps and
 * explicit calls. Two FakeClock objects would share those counters, and destroying either one
 * removes the fake source for both.
 */
#include "platform/support/fake_clock.h"

#include <atomic>

#include "engine/platform/app/system_clock.h"

namespace test {

namespace {

std::atomic<uint32_t> gNow{0};
std::atomic<uint64_t> gSlept{0};
std::atomic<int> gSleeps{0};

uint32_t FakeNow() { return gNow.load(); }

void FakeSleep(uint32_t milliseconds) {
    gSlept += milliseconds;
    ++gSleeps;
    // A sleep of 0 adds nothing to gSlept but still moves time by 1 ms, so a loop polling with
    // zero sleeps reaches its deadline.
    gNow += milliseconds > 0 ? milliseconds : 1;
}

const ClockSource kFakeSource{FakeNow, FakeSleep};

}  // namespace

FakeClock::FakeClock(uint32_t startMilliseconds) {
    gNow = startMilliseconds;
    gSlept = 0;
    gSleeps = 0;
    SetClockSource(&kFakeSource);
}

FakeClock::~FakeClock() { SetClockSource(nullptr); }

uint32_t FakeClock::Now() { return gNow.load(); }
void FakeClock::Set(uint32_t milliseconds) { gNow = milliseconds; }
void FakeClock::Advance(uint32_t milliseconds) { gNow += milliseconds; }
uint64_t FakeClock::SleptMilliseconds() { return gSlept.load(); }
int FakeClock::SleepCount() { return gSleeps.load(); }

}  // namespace test
