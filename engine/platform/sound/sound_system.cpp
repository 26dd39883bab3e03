#include "engine/platform/sound/sound_system.h"

#include <algorithm>
#include <mutex>

#include "engine/platform/sound/sound_lock.h"

ZCSoundSystem* gSoundSystem = nullptr;

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

ZCSoundSystem* gCurrentSoundSystem = nullptr;

}  // namespace

ZCSoundSystem::ZCSoundSystem() { gCurrentSoundSystem = this; }

ZCSoundSystem::~ZCSoundSystem() {
    if (device != nullptr) Shutdown();
    if (gCurrentSoundSystem == this) gCurrentSoundSystem = nullptr;
}

ZCSoundSystem* ZCSoundSystem::Current() { return gCurrentSoundSystem; }

int ZCSoundSystem::Init() {
    device = alcOpenDevice(nullptr);
    if (device == nullptr) return -1;
    context = alcCreateContext(device, nullptr);
    lastContextError = alcGetError(device);
    if (context == nullptr) {
        // A device without a context cannot play: the same as no device.
        alcCloseDevice(device);
        device = nullptr;
        return -1;
    }
    alcMakeContextCurrent(context);
    alListenerfv(AL_POSITION, listenerPosition);
    alListenerfv(AL_VELOCITY, listenerVelocity);
    alListenerfv(AL_ORIENTATION, listenerOrientation);
    lastContextError = alcGetError(device);
    return 1;
}

ZCSound* ZCSoundSystem::CreateSound(const char* data, int size, int cntBuffers, bool whole) {
    auto* sound = new ZCSound;
    if (sound->Setup(data, size, cntBuffers, whole) != 1) {
        delete sound;
        return nullptr;
    }
    Guard guard(SoundLock());
    sounds.push_back(sound);
    return sound;
}

int ZCSoundSystem::RemoveSound(ZCSound* sound) {
    Guard guard(SoundLock());
    auto it = std::find(sounds.begin(), sounds.end(), sound);
    if (it == sounds.end()) return -1;
    // Out of the list first: no tick may reach a sound being destroyed.
    sounds.erase(it);
    delete sound;
    return 1;
}

void ZCSoundSystem::Update() {
    Guard guard(SoundLock());
    if (device == nullptr || sounds.empty()) return;
    for (ZCSound* sound : sounds) sound->Update();
}

void ZCSoundSystem::Shutdown() {
    Guard guard(SoundLock());
    // Their sources and buffers die with the context: let go of them now so
    // that a sound destroyed later makes no call on a closed device.
    for (ZCSound* sound : sounds) sound->Detach();
    alcMakeContextCurrent(nullptr);
    if (context != nullptr) alcDestroyContext(context);
    if (device != nullptr) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
    std::vector<ZCSound*>().swap(sounds);
}
