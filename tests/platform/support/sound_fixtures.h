#pragma once

#include <functional>
#include <string>

class ZCSound;
class ZCSoundSystem;
struct ZCThread;

namespace test {

// The OpenAL backend for this process; call before the first OpenAL call.
// Null: a working device that discards its output. None: no backend at all,
// so no device opens.
void UseNullSoundDevice();
void UseNoSoundDevice();

// The application's sound thread on a sound system, stopped and joined on
// destruction.
class SoundThread {
public:
    explicit SoundThread(ZCSoundSystem& system);
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

private:
    ZCThread* thread_;
};

// Reads the sound's playing flag under the sound lock.
bool IsPlaying(ZCSound& sound);

// Waits until the sound has stopped or `timeout` seconds have passed;
// answers the seconds waited.
double WaitUntilStopped(ZCSound& sound, double timeout);

void SleepSeconds(double seconds);

// Polls the condition every few milliseconds until it holds or `timeout`
// wall-clock seconds have passed; answers whether it held. A device mixing
// in real time lags behind on a loaded machine, so tests wait on what they
// need to see, with a bound far above the time it takes when all is well.
bool WaitFor(const std::function<bool()>& condition, double timeout = 20.0);

}  // namespace test
