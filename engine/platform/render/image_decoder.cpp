#include "engine/platform/render/image_decoder.h"

#include <climits>
#include <cstring>

#include <stb_image.h>

bool DecodeImage(const void* bytes, size_t size, ZS_DECODED_IMAGE& image) {
    if (!bytes || size == 0 || size > static_cast<size_t>(INT_MAX)) return false;
    const auto* data = static_cast<const stbi_uc*>(bytes);
    const int length = static_cast<int>(size);
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return false;
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return false;

    // Rows stay in file order (top first): the engine's v = 0 is the image's top.
    stbi_uc* decoded = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!decoded) return false;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    std::memcpy(image.pixels.data(), decoded, image.pixels.size() * 4);
    stbi_image_free(decoded);
    return true;
}
