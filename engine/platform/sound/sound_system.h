#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <vector>

#include "engine/platform/sound/sound.h"

// Owns the OpenAL device and context and lists every sound made through it.
// One instance: its constructor makes it the process-wide current sound
// system. Without a device every sound operation still succeeds and does
// nothing audible.
class ZCSoundSystem {
public:
    ZCSoundSystem();
    // Shuts down first when that has not happened yet.
    ~ZCSoundSystem();
    ZCSoundSystem(const ZCSoundSystem&) = delete;
    ZCSoundSystem& operator=(const ZCSoundSystem&) = delete;

    static ZCSoundSystem* Current();

    // Opens the default device and a context on it: 1, or -1 when none opens.
    int Init();

    // A new sound on the bytes (which must outlive it), appended to the list;
    // null when set-up fails.
    ZCSound* CreateSound(const char* data, int size, int cntBuffers, bool whole);

    // Takes the sound out of the list and destroys it: 1; -1 (and nothing
    // destroyed) when it is not in the list.
    int RemoveSound(ZCSound* sound);

    // The sound thread's tick: every sound in list order, under the lock.
    void Update();

    // Lets every listed sound go of its source and buffers, then closes the
    // context and the device and empties the list. The sounds themselves
    // belong to their creators, which destroy them later.
    void Shutdown();

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    float listenerPosition[3] = {1.0f, 1.0f, 1.0f};
    float listenerVelocity[3] = {0.0f, 0.0f, 0.0f};
    // "At" vector, then "up" vector.
    float listenerOrientation[6] = {1.0f, 1.0f, 2.0f, 0.0f, 0.0f, 0.0f};
    // Kept for inspection, not acted on.
    int lastContextError = 0;
    std::vector<ZCSound*> sounds;
};

// The application's sound system; null outside the application's lifetime.
extern ZCSoundSystem* gSoundSystem;
