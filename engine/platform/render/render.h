#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/platform/render/camera.h"
#include "engine/platform/render/draw_counter.h"
#include "engine/platform/render/gl_device.h"
#include "engine/platform/render/matrix.h"
#include "engine/platform/render/render_state.h"
#include "engine/platform/render/texture.h"
#include "engine/platform/render/vertex.h"

struct SDL_Window;
struct ZCDelegate;
struct ZS_TRANSFORM;

// The engine's only way to the screen: an OpenGL context on the main window, a
// logical screen of 1024 x 768 units, and the frame protocol BeginFrame, draw,
// EndFrame. Everything is drawn through DrawVertices, which batches vertices
// until the state word's drawing bits or the texture change. Main thread only,
// except for the texture functions, which the loading thread may call too.
class ZCRender {
public:
    static constexpr int kVertexCapacity = 8192;
    static constexpr int kIndexCapacity = (kVertexCapacity - 2) * 3;
    static constexpr int kLogicalWidth = 1024;
    static constexpr int kLogicalHeight = 768;
    static constexpr int kDefaultTextureSide = 16;
    static constexpr uint32_t kInitialClearColor = 0xFF444444u;

    // No device yet; becomes the global renderer.
    ZCRender();
    ~ZCRender();
    ZCRender(const ZCRender&) = delete;
    ZCRender& operator=(const ZCRender&) = delete;

    // --- device and frame ---

    // Creates the GL context on the window (made with SetRenderWindowAttributes
    // and kRenderWindowFlags) for a 1024 x 768 screen, the default texture, and
    // selects the second camera. 1 on success, -1 when no context can be made.
    // The near distance is stored but the projection always uses 0.1; a far
    // distance of 0 is computed from the screen height.
    int Init(SDL_Window* window, float zNear, float zFar);

    // Nothing when all four equal the current ones; otherwise stores them and
    // resets the device. In full screen at the desktop's resolution the back
    // buffer is the window's drawable (the desktop's size) and the picture is
    // letterboxed; otherwise it is the logical size.
    void SetResolution(int width, int height, bool fullscreen, bool desktopResolution);

    // Creates the device the first time, then re-applies the default states,
    // viewport and matrices and runs the device-reset callback once. 0 on
    // success, -1 when no device can be made.
    int ResetDevice();
    bool CreateDevice();

    // 1 when a frame began; -1 inside a frame or without a device; 0 when the
    // context cannot be made current.
    int BeginFrame();
    // Clears the whole drawable to the clear colour, depth to 1, stencil to 0.
    // 1, or -1 without a device.
    int Clear();
    // -1 outside a frame; otherwise flushes, presents and answers 0.
    int EndFrame();
    void SetClearColor(uint32_t argb) { clearColor = argb; }

    // The slot holding the device-reset callback, invoked after every reset
    // when it holds a delegate; null for none.
    void SetDeviceResetSlot(ZCDelegate* const* slot) { deviceResetSlot = slot; }

    // --- batching ---

    // Appends n vertices (through the world matrix) and m 16-bit indices
    // (relative to these vertices) to the batch, flushing first when the drawing
    // bits, the texture, the capacity or indexed-ness would not fit. A null
    // state draws nothing. A call that could never fit in the buffers, or whose
    // indices point past its own vertices, is refused whole.
    void DrawVertices(const ZS_VERTEX* vertices, ZCTexture* texture, const ZS_RENDER_STATE* state,
                      int vertexCount, const uint16_t* indices, int indexCount);
    void FlushBatch();
    // Sets the GL state for the bits that changed; false when the drawing bits
    // equal the current word's.
    bool ApplyRenderState(ZS_RENDER_STATE state);
    // World matrix := identity, then built from the transform (parents ignored).
    void SetWorldTransform(const ZS_TRANSFORM& transform);

    // --- textures (any thread) ---

    // An empty texture of ARGB words; null for a size no texture can have
    // (a side above GetMaxTextureSide) or when its memory cannot be had.
    ZCTexture* CreateTexture(int width, int height);
    // The default texture for an empty path or an unreadable image, also one
    // whose side exceeds GetMaxTextureSide.
    ZCTexture* LoadTextureFromFile(const char* path);
    // The same from bytes in memory; the name is not used.
    ZCTexture* LoadTextureFromMemory(const void* bytes, size_t size, const char* name);
    // Frees the texture; false for null, the default texture or a stranger.
    bool ReleaseTexture(ZCTexture* texture);
    // -1 for null or the default texture; 1 when released, else -1.
    int DestroyTexture(ZCTexture* texture);
    ZCTexture* GetDefaultTexture() const { return defaultTexture; }
    // The largest side a texture may have: the device's GL_MAX_TEXTURE_SIZE
    // once a device exists, never above kMaxImageSide. Any thread.
    int GetMaxTextureSide() const { return maxTextureSide.load(std::memory_order_acquire); }
    // Lowers the largest side below what the device offers (a test seam, as
    // no real device can be made to offer less); 0 lifts it again.
    void LimitTextureSide(int side);

    // --- matrices ---

    void UpdateProjection();
    void UpdateLetterboxMatrix();

    // --- inspection ---

    const ZS_DRAW_COUNTER& GetDrawCounter() const { return counter; }
    ZS_RENDER_STATE GetRenderState() const { return currentState; }
    ZCTexture* GetCurrentTexture() const { return currentTexture; }
    int GetBatchedVertexCount() const { return batchVertexCount; }
    int GetBatchedIndexCount() const { return batchIndexCount; }
    const ZS_MATRIX& GetWorldMatrix() const { return world; }
    const ZS_MATRIX& GetProjectionMatrix() const { return projection; }
    const ZS_MATRIX& GetLetterboxMatrix() const { return letterbox; }
    const ZS_MATRIX& GetViewMatrix() const { return view; }
    const ZS_MATRIX& GetCurrentCameraMatrix() const;
    const ZCCamera* GetCamera(int index) const { return index == 0 ? firstCamera.get() : secondCamera.get(); }
    float GetFarDistance() const { return zFar; }
    int GetBackBufferWidth() const { return backBufferWidth; }
    int GetBackBufferHeight() const { return backBufferHeight; }
    int GetLogicalWidth() const { return logicalWidth; }
    int GetLogicalHeight() const { return logicalHeight; }
    bool IsFullscreen() const { return fullscreen; }
    float GetMaxAnisotropy() const { return device.maxAnisotropy; }

private:
    bool MakeCurrent();
    void ApplyDefaultStates();
    void ApplyViewport();
    void BindTexture(ZCTexture* texture);
    void PrepareProgram();
    void ClearDepthBeforeUse();
    void SetMode(int bit, bool on);
    void DeleteQueuedTextures();
    void DeleteTextureName(uint32_t name);
    bool OnRenderThread() const { return std::this_thread::get_id() == renderThread; }
    ZCTexture* AddTexture(ZCTexture* texture);
    ZCTexture* DefaultOrReport();
    void AppendVertices(const ZS_VERTEX* vertices, int count);
    void AppendIndices(const uint16_t* indices, int count);

    // Device and window.
    SDL_Window* window = nullptr;
    ZS_GL_DEVICE device;
    std::thread::id renderThread;
    int logicalWidth = kLogicalWidth;
    int logicalHeight = kLogicalHeight;
    bool fullscreen = false;
    bool desktopResolution = false;
    int backBufferWidth = kLogicalWidth;
    int backBufferHeight = kLogicalHeight;
    int viewportWidth = 0;
    int viewportHeight = 0;
    float zNear = 0.1f;
    float zFar = 0.0f;
    uint32_t clearColor = kInitialClearColor;
    bool readyForFrame = true;
    bool depthCleared = false;  // depth and stencil cleared since the last Clear
    ZCDelegate* const* deviceResetSlot = nullptr;

    // Batch: vertices already in world space, indices already offset.
    std::vector<ZS_VERTEX> batchVertices;
    std::vector<uint16_t> batchIndices;
    int batchVertexCount = 0;
    int batchIndexCount = 0;
    bool batchIndexed = false;

    // The state the GL context is in.
    ZS_RENDER_STATE currentState{ZS_RENDER_STATE::RESET_WORD};
    ZCTexture* currentTexture = nullptr;
    ZE_TEXTURE_FILTER filter = ZE_TEXTURE_FILTER::POINT;
    bool wrapU = false;
    bool wrapV = false;
    int mode = 0;              // ZS_GL_PROGRAM::MODE_ bits wanted
    int programInUse = -1;     // the mode whose program GL uses
    bool transformDirty = true;
    ZS_MATRIX clipTransform;   // camera x view x projection x depth mapping
    uint32_t transformVersion = 0;

    // Matrices and cameras.
    ZS_MATRIX world;
    ZS_MATRIX view;
    ZS_MATRIX projection;
    ZS_MATRIX letterbox;
    std::unique_ptr<ZCCamera> firstCamera;
    std::unique_ptr<ZCCamera> secondCamera;
    bool useSecondCamera = true;

    // Textures: the table and the GL names waiting for the render thread.
    mutable std::mutex textureLock;
    std::unordered_set<ZCTexture*> textures;
    std::vector<uint32_t> deletionQueue;
    ZCTexture* defaultTexture = nullptr;
    // Read by the loading thread when it decodes images.
    std::atomic<int> maxTextureSide;
    int textureSideLimit = 0;
    void UpdateMaxTextureSide();

    ZS_DRAW_COUNTER counter;
};

// The one renderer, set by its constructor.
extern ZCRender* gRender;
