// The renderer's textures. Any thread may make or release them: decoding
// happens at once, while every GL call waits for the render thread (first use
// uploads, releases queue the GL name).
#include <fstream>
#include <iterator>

#include "engine/platform/render/gl_api.h"
#include "engine/platform/render/image_decoder.h"
#include "engine/platform/app/message_box.h"
#include "engine/platform/render/render.h"

ZCTexture* ZCRender::AddTexture(ZCTexture* texture) {
    std::lock_guard<std::mutex> guard(textureLock);
    textures.insert(texture);
    return texture;
}

ZCTexture* ZCRender::CreateTexture(int width, int height) {
    const int side = GetMaxTextureSide();
    if (width <= 0 || height <= 0 || width > side || height > side) return nullptr;
    if (static_cast<int64_t>(width) * height > kMaxImagePixels) return nullptr;
    ZCPixelBlock zeros = ZCPixelBlock::Zeros(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (zeros.Empty()) return nullptr;
    return AddTexture(new ZCTexture(width, height, ZCTexture::Layout::ARGB_WORDS, std::move(zeros)));
}

ZCTexture* ZCRender::DefaultOrReport() {
    if (!defaultTexture) ShowMessageBox("error", "defaultTexture not exist!!!");
    return defaultTexture;
}

ZCTexture* ZCRender::LoadTextureFromFile(const char* path) {
    if (!path || !*path) return DefaultOrReport();
    std::ifstream file(path, std::ios::binary);
    if (!file) return DefaultOrReport();
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
    return LoadTextureFromMemory(bytes.data(), bytes.size(), path);
}

ZCTexture* ZCRender::LoadTextureFromMemory(const void* bytes, size_t size, const char* /*name*/) {
    ZS_DECODED_IMAGE image;
    // A side the device cannot hold is refused like an undecodable image,
    // before anything is decoded.
    if (!DecodeImage(bytes, size, image, GetMaxTextureSide())) return DefaultOrReport();
    // Decoded bytes are red, green, blue, alpha: GL's RGBA as they stand.
    return AddTexture(new ZCTexture(image.width, image.height, ZCTexture::Layout::RGBA_BYTES,
                                    std::move(image.pixels)));
}

bool ZCRender::ReleaseTexture(ZCTexture* texture) {
    if (!texture || texture == defaultTexture) return false;
    {
        std::lock_guard<std::mutex> guard(textureLock);
        if (textures.erase(texture) == 0) return false;
    }
    const uint32_t name = texture->TakeName();
    if (OnRenderThread()) {
        if (texture == currentTexture) {
            // The batch still refers to it: draw first, then forget it.
            FlushBatch();
            BindTexture(nullptr);
        }
        DeleteTextureName(name);
    } else if (name != 0) {
        std::lock_guard<std::mutex> guard(textureLock);
        deletionQueue.push_back(name);
    }
    delete texture;
    return true;
}

int ZCRender::DestroyTexture(ZCTexture* texture) {
    if (!texture || texture == defaultTexture) return -1;
    return ReleaseTexture(texture) ? 1 : -1;
}

void ZCRender::DeleteTextureName(uint32_t name) {
    if (name == 0 || !device.Exists()) return;
    GLuint texture = name;
    glDeleteTextures(1, &texture);
}

void ZCRender::DeleteQueuedTextures() {
    std::vector<uint32_t> names;
    {
        std::lock_guard<std::mutex> guard(textureLock);
        names.swap(deletionQueue);
    }
    for (uint32_t name : names) DeleteTextureName(name);
}
