#pragma once

#include <cstddef>

class ZCTexture;
class ZCSound;

// What the resource manager needs from the platform layer to turn a file's
// bytes into a texture or a sound and to give them back. The manager lives
// below the renderer and the sound system, so the platform layer fills this
// table when the application starts (RegisterResourceConverters); until it
// does, textures and sounds cannot be made and every other kind still works.
struct ZS_RESOURCE_CONVERTERS {
    // A texture from encoded image bytes; the renderer's default texture when
    // the image cannot be decoded.
    ZCTexture* (*createTexture)(const void* bytes, size_t size, const char* name) = nullptr;
    // Gives a texture back to the renderer; nothing for the default texture.
    void (*releaseTexture)(ZCTexture* texture) = nullptr;
    // The texture that stands in for every missing image.
    ZCTexture* (*defaultTexture)() = nullptr;
    // A sound decoding from the bytes, which must outlive it; null when the
    // bytes cannot be decoded.
    ZCSound* (*createSound)(const char* data, int size, int cntBuffers, bool whole) = nullptr;
    // Takes the sound out of the sound system and destroys it. Its bytes are
    // freed by the caller afterwards.
    void (*destroySound)(ZCSound* sound) = nullptr;
};

extern ZS_RESOURCE_CONVERTERS gResourceConverters;
