#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "engine/platform/render/pixel_block.h"

// One image the renderer can draw with. Textures may be made on the loading
// thread, which has no GL context: the pixels are kept in memory and the GL
// texture is made and filled on the render thread when the texture is first
// drawn (and filled again after every UploadPixels). Only the renderer makes
// and destroys them.
class ZCTexture {
public:
    // How the 32-bit pixels are laid out in memory. Decoded images keep the
    // decoder's red, green, blue, alpha bytes; textures made empty hold ARGB
    // words (blue, green, red, alpha in memory), which is GL's BGRA.
    enum class Layout { ARGB_WORDS, RGBA_BYTES };

    ZCTexture(const ZCTexture&) = delete;
    ZCTexture& operator=(const ZCTexture&) = delete;

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    // Replaces the whole image with width x height 32-bit pixels, row by row
    // from the top, in the texture's own layout. Any thread; nothing for null
    // (nor when no memory can be had for the copy).
    void UploadPixels(const uint32_t* pixels);

private:
    friend class ZCRender;

    ZCTexture(int width, int height, Layout layout, ZCPixelBlock pixels);
    ~ZCTexture();

    // Render thread: makes or refills the GL texture when pixels are waiting.
    // Answers the GL texture name.
    uint32_t Prepare();
    bool HasPendingPixels() const { return pending.load(std::memory_order_acquire); }
    // The GL name, handed over for deletion; the record forgets it.
    uint32_t TakeName();

    const int width;
    const int height;
    const Layout layout;

    mutable std::mutex lock;     // guards pixels and name across threads
    ZCPixelBlock pixels;  // waiting to be uploaded
    std::atomic<bool> pending{false};
    uint32_t name = 0;  // GL texture, 0 until first use
};
