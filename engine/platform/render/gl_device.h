#pragma once

#include <cstdint>

#include "engine/platform/render/gl_program.h"

struct SDL_Window;

// Texture filtering as the renderer's state word selects it.
enum class ZE_TEXTURE_FILTER { POINT = 0, LINEAR = 1, ANISOTROPIC = 2 };

// Whether a GL_RENDERER text names one of Mesa's software rasterisers
// (llvmpipe, softpipe, swrast). Their anisotropic sampling runs a slow path
// at about three times the cost of a linear fetch, while the game's quads,
// unrotated and without mipmaps, look the same either way: there the
// device counts as not offering anisotropic filtering. Null is no renderer.
bool IsSoftwareRasteriser(const char* renderer);

// The GL side of the renderer: the context on the window and the objects every
// frame draws with. GL never loses them, so they live as long as the context.
struct ZS_GL_DEVICE {
    void* context = nullptr;  // SDL_GLContext
    ZS_GL_PROGRAM programs[ZS_GL_PROGRAM::MODE_COUNT];  // by mode bits
    uint32_t vertexArray = 0;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    // Filter and wrap belong to the texture unit in the state word's model,
    // not to each texture: one sampler object per combination, bound per draw.
    uint32_t samplers[3][2][2] = {};
    float maxAnisotropy = 0.0f;  // 0 when anisotropic filtering is not offered
    int maxTextureSize = 0;      // GL_MAX_TEXTURE_SIZE: the largest side of a texture

    // Creates the context (a 3.3 core profile, else a 3.3 compatibility one)
    // and the objects; false, with nothing kept, when no attempt succeeds.
    bool Create(SDL_Window* window);
    // Deletes the objects (only while the context is current: otherwise they
    // go with the context) and the context.
    void Destroy(bool contextCurrent = true);
    bool Exists() const { return context != nullptr; }

    uint32_t Sampler(ZE_TEXTURE_FILTER filter, bool wrapU, bool wrapV) const {
        return samplers[static_cast<int>(filter)][wrapU ? 1 : 0][wrapV ? 1 : 0];
    }

private:
    bool CreateContext(SDL_Window* window, int profileMask);
    bool CreateObjects();
    void DeleteObjects();
    void CreateSamplers();
};
