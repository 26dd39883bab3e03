#include "engine/platform/app/resource_registration.h"

#include "engine/core/resource_converters.h"
#include "engine/platform/render/render.h"
#include "engine/platform/sound/sound_system.h"

namespace {

ZCTexture* CreateTexture(const void* bytes, size_t size, const char* name) {
    return gRender != nullptr ? gRender->LoadTextureFromMemory(bytes, size, name) : nullptr;
}

void ReleaseTexture(ZCTexture* texture) {
    if (gRender != nullptr) gRender->ReleaseTexture(texture);
}

ZCTexture* DefaultTexture() { return gRender != nullptr ? gRender->GetDefaultTexture() : nullptr; }

ZCSound* CreateSound(const char* data, int size, int cntBuffers, bool whole) {
    ZCSoundSystem* system = ZCSoundSystem::Current();
    return system != nullptr ? system->CreateSound(data, size, cntBuffers, whole) : nullptr;
}

void DestroySound(ZCSound* sound) {
    ZCSoundSystem* system = ZCSoundSystem::Current();
    if (system != nullptr && system->RemoveSound(sound) == 1) return;
    // No longer listed: the system has shut down (and let go of the sound's
    // source and buffers) or is gone, so nothing can reach the sound now.
    delete sound;
}

}  // namespace

void RegisterResourceConverters() {
    gResourceConverters.createTexture = CreateTexture;
    gResourceConverters.releaseTexture = ReleaseTexture;
    gResourceConverters.defaultTexture = DefaultTexture;
    gResourceConverters.createSound = CreateSound;
    gResourceConverters.destroySound = DestroySound;
}
