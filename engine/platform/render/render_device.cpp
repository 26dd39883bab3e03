// The renderer's device and frame: context creation, reset after a mode
// change, and the begin/end protocol.
#include <SDL.h>

#include <algorithm>

#include "engine/core/delegate.h"
#include "engine/platform/render/gl_api.h"
#include "engine/platform/render/image_decoder.h"
#include "engine/platform/render/render.h"

ZCRender* gRender = nullptr;

ZCRender::ZCRender()
    : batchVertices(kVertexCapacity), batchIndices(kIndexCapacity), maxTextureSide(kMaxImageSide) {
    gRender = this;
}

void ZCRender::UpdateMaxTextureSide() {
    int side = kMaxImageSide;
    if (device.maxTextureSize > 0) side = std::min(side, device.maxTextureSize);
    if (textureSideLimit > 0) side = std::min(side, textureSideLimit);
    maxTextureSide.store(side, std::memory_order_release);
}

void ZCRender::LimitTextureSide(int side) {
    textureSideLimit = side > 0 ? side : 0;
    UpdateMaxTextureSide();
}

ZCRender::~ZCRender() {
    const bool current = device.Exists() && MakeCurrent();
    {
        std::lock_guard<std::mutex> guard(textureLock);
        for (ZCTexture* texture : textures) {
            const uint32_t name = texture->TakeName();
            if (current && name != 0) deletionQueue.push_back(name);
            delete texture;
        }
        textures.clear();
    }
    if (current) DeleteQueuedTextures();
    device.Destroy(current);
    if (gRender == this) gRender = nullptr;
}

int ZCRender::Init(SDL_Window* target, float nearDistance, float farDistance) {
    window = target;
    renderThread = std::this_thread::get_id();
    zNear = nearDistance;
    zFar = farDistance;
    logicalWidth = backBufferWidth = kLogicalWidth;
    logicalHeight = backBufferHeight = kLogicalHeight;
    fullscreen = false;
    desktopResolution = false;
    if (ResetDevice() != 0) return -1;

    if (!defaultTexture) {
        defaultTexture = CreateTexture(kDefaultTextureSide, kDefaultTextureSide);
        if (!defaultTexture) return -1;
    }
    FlushBatch();
    useSecondCamera = true;
    UpdateProjection();
    return 1;
}

bool ZCRender::CreateDevice() {
    if (!device.Create(window)) return false;
    renderThread = std::this_thread::get_id();
    UpdateMaxTextureSide();
    return true;
}

void ZCRender::SetResolution(int width, int height, bool full, bool desktop) {
    if (width == logicalWidth && height == logicalHeight && full == fullscreen &&
        desktop == desktopResolution) {
        return;
    }
    logicalWidth = backBufferWidth = width;
    logicalHeight = backBufferHeight = height;
    fullscreen = full;
    desktopResolution = desktop;
    if (fullscreen && desktopResolution && window) {
        // The window covers the desktop: its drawable is the back buffer.
        SDL_GL_GetDrawableSize(window, &backBufferWidth, &backBufferHeight);
    }
    ResetDevice();
}

int ZCRender::ResetDevice() {
    batchVertexCount = 0;
    batchIndexCount = 0;
    batchIndexed = false;
    if (!device.Exists() && !CreateDevice()) return -1;

    ApplyDefaultStates();
    ApplyViewport();
    // Rotation by yaw pi and roll pi: the diagonal (1, -1, -1) that turns the
    // logical y-down axis into clip space's y-up.
    view = MatrixRotationYawPitchRoll(3.14159265f, 0.0f, 3.14159265f);
    UpdateLetterboxMatrix();
    UpdateProjection();

    if (deviceResetSlot && *deviceResetSlot) ZCDelegate::Invoke(*deviceResetSlot, 0);
    return 0;
}

void ZCRender::ApplyDefaultStates() {
    currentState = ZS_RENDER_STATE(ZS_RENDER_STATE::RESET_WORD);
    useSecondCamera = true;
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_MULTISAMPLE);
    glPointSize(1.0f);

    filter = ZE_TEXTURE_FILTER::POINT;
    wrapU = wrapV = false;
    glBindSampler(0, device.Sampler(filter, wrapU, wrapV));
    currentTexture = nullptr;
    glBindTexture(GL_TEXTURE_2D, 0);
    mode = 0;
    programInUse = -1;
    transformDirty = true;
}

void ZCRender::ApplyViewport() {
    int width = backBufferWidth, height = backBufferHeight;
    if (window) SDL_GL_GetDrawableSize(window, &width, &height);
    // Like a present to a window of another size, the picture is stretched to
    // the whole drawable.
    glViewport(0, 0, width, height);
    viewportWidth = width;
    viewportHeight = height;
}

int ZCRender::BeginFrame() {
    if (!readyForFrame || !device.Exists()) return -1;
    if (!MakeCurrent()) return 0;
    DeleteQueuedTextures();

    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (width != viewportWidth || height != viewportHeight) {
        // The window changed size after the mode switch (full-screen changes
        // land asynchronously on some systems): follow the drawable.
        if (fullscreen && desktopResolution) {
            backBufferWidth = width;
            backBufferHeight = height;
            UpdateLetterboxMatrix();
            UpdateProjection();
        }
        ApplyViewport();
    }

    counter.Clear();
    if (Clear() != 1) return -1;
    readyForFrame = false;
    return 1;
}

bool ZCRender::MakeCurrent() {
    // Another GL user in the process (a second renderer, SDL's own) may have
    // taken the thread; switching is not free, so only when needed.
    const auto context = static_cast<SDL_GLContext>(device.context);
    if (SDL_GL_GetCurrentContext() == context && SDL_GL_GetCurrentWindow() == window) return true;
    return SDL_GL_MakeCurrent(window, context) == 0;
}

int ZCRender::Clear() {
    if (!device.Exists()) return -1;
    const float a = static_cast<float>((clearColor >> 24) & 0xFF) / 255.0f;
    const float r = static_cast<float>((clearColor >> 16) & 0xFF) / 255.0f;
    const float g = static_cast<float>((clearColor >> 8) & 0xFF) / 255.0f;
    const float b = static_cast<float>(clearColor & 0xFF) / 255.0f;
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    // Depth (to 1.0) and stencil (to 0) are cleared just before the first
    // depth-tested draw: most frames never test depth, and a software
    // rasteriser then saves clearing the buffers every frame.
    depthCleared = false;
    return 1;
}

int ZCRender::EndFrame() {
    if (readyForFrame) return -1;
    if (batchVertexCount > 0) FlushBatch();
    // The next frame binds its first texture afresh: a texture released on the
    // loading thread meanwhile cannot linger as the current one.
    BindTexture(nullptr);
    SDL_GL_SwapWindow(window);
    depthCleared = false;  // a swap leaves depth and stencil undefined
    readyForFrame = true;
    return 0;
}
