#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/render/pixel_block.h"

// An image decoded to 32-bit pixels: red, green, blue, alpha bytes per pixel,
// rows from the top, exactly the size stored in the file. The pixels are the
// decoder's own block, kept without a copy.
struct ZS_DECODED_IMAGE {
    int width = 0;
    int height = 0;
    ZCPixelBlock pixels;
};

// The largest side and the largest area accepted. The size is read from the
// header before anything is decoded, so a damaged or hostile header cannot
// make us allocate an unbounded image. The area is not bounded by the file's
// size: a few kilobytes of PNG may rightly describe a large flat image.
constexpr int kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = int64_t(4096) * 4096;

// PNG, JPEG, BMP and TGA (and the other formats stb_image reads). False when
// the bytes are not a decodable image, when its size is out of bounds (a side
// above `maxSide` or kMaxImageSide, an area above kMaxImagePixels), or when
// an uncompressed BMP or TGA holds fewer bytes than its size needs (the
// decoder would fill the rest with zeros). Safe on any thread.
bool DecodeImage(const void* bytes, size_t size, ZS_DECODED_IMAGE& image, int maxSide = kMaxImageSide);
