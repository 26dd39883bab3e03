#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// An image decoded to 32-bit pixels: red, green, blue, alpha bytes per pixel,
// rows from the top, exactly the size stored in the file.
struct ZS_DECODED_IMAGE {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// The largest side accepted. The size is read from the header before anything
// is decoded, so a damaged or hostile header cannot make us allocate an
// unbounded image.
constexpr int kMaxImageSide = 16384;

// PNG, JPEG, BMP and TGA (and the other formats stb_image reads). False when
// the bytes are not a decodable image or its size is out of bounds. Safe on any
// thread.
bool DecodeImage(const void* bytes, size_t size, ZS_DECODED_IMAGE& image);
