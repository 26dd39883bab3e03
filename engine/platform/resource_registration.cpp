#include "engine/platform/resource_registration.h"

#include "engine/core/resource_converters.h"
#include "engine/platform/render.h"

namespace {

ZCTexture* CreateTexture(const void* bytes, size_t size, const char* name) {
    return gRender != nullptr ? gRender->LoadTextureFromMemory(bytes, size, name) : nullptr;
}

void ReleaseTexture(ZCTexture* texture) {
    if (gRender != nullptr) gRender->ReleaseTexture(texture);
}

ZCTexture* DefaultTexture() { return gRender != nullptr ? gRender->GetDefaultTexture() : nullptr; }

}  // namespace

void RegisterResourceConverters() {
    gResourceConverters.createTexture = CreateTexture;
    gResourceConverters.releaseTexture = ReleaseTexture;
    gResourceConverters.defaultTexture = DefaultTexture;
    // Sounds: registered here once the sound system is part of the engine
    // (createSound through ZCSoundSystem::CreateSound, destroySound through
    // ZCSoundSystem::RemoveSound). Until then sound resources load as none.
}
