#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/render/image_decoder.h"

// The address sanitizer's heap statistics and allocation hooks (declared
// here: this compiler installs no header for them).
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#define ZOR_HEAP_PEAK 1
#endif

namespace {

using Bytes = std::vector<uint8_t>;

void Append(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

enum class Format { PNG, BMP, TGA, TGA_RLE };

// An encoded image of w x h pixels of `channels` bytes, every byte `value`.
Bytes Encode(Format format, int w, int h, int channels, uint8_t value = 0x80) {
    const std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * channels, value);
    Bytes out;
    switch (format) {
        case Format::PNG: stbi_write_png_to_func(Append, &out, w, h, channels, pixels.data(), w * channels); break;
        case Format::BMP: stbi_write_bmp_to_func(Append, &out, w, h, channels, pixels.data()); break;
        case Format::TGA:
        case Format::TGA_RLE:
            stbi_write_tga_with_rle = format == Format::TGA_RLE ? 1 : 0;
            stbi_write_tga_to_func(Append, &out, w, h, channels, pixels.data());
            stbi_write_tga_with_rle = 1;
            break;
    }
    return out;
}

bool Decodes(const Bytes& bytes) {
    ZS_DECODED_IMAGE image;
    return DecodeImage(bytes.data(), bytes.size(), image);
}

// A header that claims a size: the BMP's or TGA's own fields rewritten.
Bytes Claiming(Bytes bytes, Format format, uint32_t w, uint32_t h) {
    if (format == Format::BMP) {
        for (int i = 0; i < 4; ++i) bytes[18 + i] = static_cast<uint8_t>(w >> (8 * i));
        for (int i = 0; i < 4; ++i) bytes[22 + i] = static_cast<uint8_t>(h >> (8 * i));
    } else {
        bytes[12] = static_cast<uint8_t>(w), bytes[13] = static_cast<uint8_t>(w >> 8);
        bytes[14] = static_cast<uint8_t>(h), bytes[15] = static_cast<uint8_t>(h >> 8);
    }
    return bytes;
}

// Uncompressed images must hold every byte their size needs: a cut file is
// refused instead of decoding as an image padded with zeros.
TEST(ImageDecoder, CutUncompressedImagesAreRefused) {
    for (Format format : {Format::BMP, Format::TGA}) {
        for (int channels : {3, 4}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(format)) + "/" + std::to_string(channels));
            const Bytes whole = Encode(format, 40, 30, channels);
            ASSERT_TRUE(Decodes(whole));
            // TGA writers may add a footer after the pixels: cut well inside.
            const Bytes cut(whole.begin(), whole.end() - 100);
            EXPECT_FALSE(Decodes(cut));
            // A small file that claims a large image.
            EXPECT_FALSE(Decodes(Claiming(whole, format, 4000, 3000)));
        }
    }
    // Compressed images are read as ever; a run-length TGA too.
    EXPECT_TRUE(Decodes(Encode(Format::TGA_RLE, 40, 30, 4)));
    EXPECT_TRUE(Decodes(Encode(Format::PNG, 40, 30, 4)));
}

// The area is capped whatever the sides: a few bytes of flat PNG may describe
// a large image, which still decodes up to the cap.
TEST(ImageDecoder, AreaIsCappedNotOnlyTheSides) {
    const Bytes wide = Encode(Format::BMP, 8192, 4097, 3, 0);
    ASSERT_LE(8192, kMaxImageSide);
    EXPECT_FALSE(Decodes(wide));
    const Bytes flat = Encode(Format::PNG, 4096, 4096, 1, 0x20);
    ASSERT_LT(flat.size(), 200000u);
    ZS_DECODED_IMAGE image;
    ASSERT_TRUE(DecodeImage(flat.data(), flat.size(), image));
    EXPECT_EQ(image.width, 4096);
    EXPECT_EQ(image.pixels.Size(), 4096u * 4096u);
    EXPECT_EQ(image.pixels.Data()[4096 * 4096 - 1], 0xFF202020u);
    // A smaller limit on the side, as a device may set it.
    ZS_DECODED_IMAGE limited;
    EXPECT_FALSE(DecodeImage(flat.data(), flat.size(), limited, 4095));
    EXPECT_TRUE(limited.pixels.Empty());
}

#ifdef ZOR_HEAP_PEAK
std::atomic<size_t> gPeak{0};
void TrackPeak(const volatile void*, size_t) {
    const size_t now = __sanitizer_get_current_allocated_bytes();
    size_t peak = gPeak.load();
    while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {
    }
}
void IgnoreFree(const volatile void*) {}
#endif

// The decoded pixels are the decoder's block itself: decoding a large image
// never holds a second copy of it.
TEST(ImageDecoder, DecodedPixelsAreNotCopied) {
#ifndef ZOR_HEAP_PEAK
    GTEST_SKIP() << "needs the address sanitizer's heap statistics";
#else
    const int side = 2048;
    const size_t imageBytes = size_t(side) * side * 4;
    const Bytes gray = Encode(Format::PNG, side, side, 1, 0x40);
    ZS_DECODED_IMAGE image;
    const size_t before = __sanitizer_get_current_allocated_bytes();
    gPeak = before;
    ASSERT_EQ(__sanitizer_install_malloc_and_free_hooks(TrackPeak, IgnoreFree), 1);
    const bool decoded = DecodeImage(gray.data(), gray.size(), image);
    __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
    ASSERT_TRUE(decoded);
    // The decoder's own work (a grey image widened to four channels) costs
    // less than half an image more; a copy of the result a whole one.
    EXPECT_LT(gPeak.load() - before, imageBytes + imageBytes / 2);
    EXPECT_GE(__sanitizer_get_current_allocated_bytes() - before, imageBytes);
#endif
}

}  // namespace
