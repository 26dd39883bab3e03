/*
 * Selects the OpenAL Soft backend through the environment, runs the sound thread for a scope and
 * polls sound state with timeouts. The backend must be chosen before OpenAL first loads its
 * drivers.
 */
#include "platform/support/sound_fixtures.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/platform/sound/sound.h"
#include "engine/platform/sound/sound_lock.h"
#include "engine/platform/sound/sound_system.h"
#include "engine/platform/sound/sound_thread.h"
#include "engine/platform/app/thread.h"

namespace test {

void UseNullSoundDevice() { setenv("ALSOFT_DRIVERS", "null", 1); }

// A list without a trailing comma allows only the backends it names, and no
// backend has this name.
void UseNoSoundDevice() { setenv("ALSOFT_DRIVERS", "no-such-backend", 1); }

// The thread works on the caller's system through a pointer, so the system must outlive this
// object.
SoundThread::SoundThread(ZCSoundSystem& system) : thread_(StartThread(SoundThreadBody, &system)) {}

SoundThread::~SoundThread() { thread_->Terminate(); }

bool IsPlaying(ZCSound& sound) {
    // The lock is held only for this read, so a sound thread can take it between the polls of
    // WaitUntilStopped.
    std::lock_guard<std::recursive_mutex> guard(SoundLock());
    return sound.playing;
}

// Answers the seconds waited; a result below the timeout means the sound was seen stopped.
double WaitUntilStopped(ZCSound& sound, double timeout) {
    const auto start = std::chrono::steady_clock::now();
    double waited = 0.0;
    while (IsPlaying(sound) && waited < timeout) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return waited;
}

void SleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool WaitFor(const std::function<bool()>& condition, double timeout) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    // The condition is tested before the deadline, so it runs at least once even with a timeout of
    // 0.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace test
