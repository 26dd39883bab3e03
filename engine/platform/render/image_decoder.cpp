#include "engine/platform/render/image_decoder.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <stb_image.h>

namespace {

uint32_t Little16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
uint32_t Little32(const uint8_t* p) { return Little16(p) | Little16(p + 2) << 16; }

bool StartsWith(const uint8_t* bytes, size_t size, const char* magic, size_t length) {
    return size >= length && std::memcmp(bytes, magic, length) == 0;
}

// The bytes a BMP needs for the size it claims; 0 when it is compressed (its
// length cannot be known from the header) or the header is too short.
uint64_t BmpBytesNeeded(const uint8_t* bytes, size_t size, uint64_t width, uint64_t height) {
    if (size < 30) return 0;
    const uint64_t dataOffset = Little32(bytes + 10);
    const uint64_t headerSize = Little32(bytes + 14);
    uint64_t bitsPerPixel = 0;
    if (headerSize == 12) {
        bitsPerPixel = Little16(bytes + 24);
    } else {
        if (size < 34) return 0;
        bitsPerPixel = Little16(bytes + 28);
        const uint32_t compression = Little32(bytes + 30);
        // Plain rows and rows described by bit masks; run-length and
        // embedded formats are not checked here.
        if (compression != 0 && compression != 3 && compression != 6) return 0;
    }
    if (bitsPerPixel == 0) return 0;
    const uint64_t stride = (width * bitsPerPixel + 31) / 32 * 4;
    const uint64_t lastRow = (width * bitsPerPixel + 7) / 8;
    return std::max(dataOffset, 14 + headerSize) + stride * (height - 1) + lastRow;
}

// The bytes a TGA needs: all its pixels when uncompressed, and for run-length
// images at least one packet (a byte and a pixel) per 128 pixels.
uint64_t TgaBytesNeeded(const uint8_t* bytes, size_t size, uint64_t width, uint64_t height) {
    if (size < 18) return 0;
    const uint64_t idLength = bytes[0];
    const uint64_t mapType = bytes[1];
    const uint32_t imageType = bytes[2];
    const uint64_t mapLength = Little16(bytes + 5);
    const uint64_t mapEntryBytes = (bytes[7] + 7u) / 8u;
    const uint64_t pixelBytes = (bytes[16] + 7u) / 8u;
    const uint64_t header = 18 + idLength + (mapType == 1 ? mapLength * mapEntryBytes : 0);
    const uint64_t pixels = width * height;
    if (imageType >= 1 && imageType <= 3) return header + pixels * pixelBytes;
    if (imageType >= 9 && imageType <= 11) return header + (pixels + 127) / 128 * (1 + pixelBytes);
    return 0;
}

// stb_image tries the formats with a signature first and TGA, which has
// none, last: an image matching no other signature that it reads is a TGA.
bool LooksLikeTga(const uint8_t* bytes, size_t size) {
    static const struct {
        const char* magic;
        size_t length;
    } others[] = {{"\x89PNG", 4}, {"\xFF\xD8", 2}, {"GIF8", 4}, {"BM", 2},     {"8BPS", 4},
                  {"#?", 2},      {"P5", 2},       {"P6", 2},   {"\x53\x80\xF6\x34", 4}};
    for (const auto& other : others) {
        if (StartsWith(bytes, size, other.magic, other.length)) return false;
    }
    return true;
}

}  // namespace

bool DecodeImage(const void* bytes, size_t size, ZS_DECODED_IMAGE& image, int maxSide) {
    if (!bytes || size == 0 || size > static_cast<size_t>(INT_MAX)) return false;
    const auto* data = static_cast<const stbi_uc*>(bytes);
    const int length = static_cast<int>(size);
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return false;
    const int side = std::min(maxSide, kMaxImageSide);
    if (width <= 0 || height <= 0 || width > side || height > side) return false;
    if (static_cast<int64_t>(width) * height > kMaxImagePixels) return false;

    // Uncompressed formats: the pixels the header claims must be there.
    uint64_t needed = 0;
    if (StartsWith(data, size, "BM", 2)) {
        needed = BmpBytesNeeded(data, size, static_cast<uint64_t>(width), static_cast<uint64_t>(height));
    } else if (LooksLikeTga(data, size)) {
        needed = TgaBytesNeeded(data, size, static_cast<uint64_t>(width), static_cast<uint64_t>(height));
    }
    if (needed > size) return false;

    // Rows stay in file order (top first): the engine's v = 0 is the image's top.
    int decodedWidth = 0, decodedHeight = 0;
    stbi_uc* decoded = stbi_load_from_memory(data, length, &decodedWidth, &decodedHeight, &channels, 4);
    if (!decoded) return false;
    if (decodedWidth != width || decodedHeight != height) {
        stbi_image_free(decoded);
        return false;
    }
    image.width = width;
    image.height = height;
    image.pixels = ZCPixelBlock(reinterpret_cast<uint32_t*>(decoded),
                                static_cast<size_t>(width) * static_cast<size_t>(height), &stbi_image_free);
    return true;
}
