/*
 * Carries an image from whichever thread supplies it to a GL texture on the render thread. The
 * constructor and UploadPixels park pixels in memory and raise the pending flag; Prepare, which
 * needs the GL context, uploads them, drops them and lowers the flag. TakeName ends the cycle by
 * handing out the GL name.
 */
#include "engine/platform/render/texture.h"

#include <utility>

#include "engine/platform/render/gl_api.h"

ZCTexture::ZCTexture(int width, int height, Layout layout, ZCPixelBlock pixels)
    : width(width), height(height), layout(layout), pixels(std::move(pixels)) {
    pending.store(true, std::memory_order_release);
}

ZCTexture::~ZCTexture() = default;

void ZCTexture::UploadPixels(const uint32_t* source) {
    if (!source) return;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Copied before the lock is taken, so Prepare is not held up by it; a failed copy leaves the
    // earlier image and flag untouched.
    ZCPixelBlock copy = ZCPixelBlock::Copy(source, count);
    if (copy.Empty()) return;
    std::lock_guard<std::mutex> guard(lock);
    pixels = std::move(copy);
    pending.store(true, std::memory_order_release);
}

uint32_t ZCTexture::Prepare() {
    if (!HasPendingPixels()) return name;
    std::lock_guard<std::mutex> guard(lock);
    const GLenum format = layout == Layout::ARGB_WORDS ? GL_BGRA : GL_RGBA;
    // The reversed packed type reads blue from the lowest byte of each word, matching 0xAARRGGBB.
    const GLenum type = layout == Layout::ARGB_WORDS ? GL_UNSIGNED_INT_8_8_8_8_REV : GL_UNSIGNED_BYTE;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (name == 0) {
        GLuint created = 0;
        glGenTextures(1, &created);
        name = created;
        glBindTexture(GL_TEXTURE_2D, name);
        // One level only; the sampler objects carry filter and wrap.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, format, type, pixels.Data());
    } else {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, type, pixels.Data());
    }
    // The GL texture holds the image now; the memory copy is not kept.
    pixels.Reset();
    // Lowered under the lock: an UploadPixels arriving meanwhile waits, then raises it again, so
    // its image is not lost.
    pending.store(false, std::memory_order_release);
    return name;
}

uint32_t ZCTexture::TakeName() {
    std::lock_guard<std::mutex> guard(lock);
    return std::exchange(name, 0u);
}
