#pragma once

#include <cstddef>
#include <cstdint>

// A block of 32-bit pixels owned together with the function that frees it,
// so that an image decoder's own block can be kept as it is instead of being
// copied into another container. Move only.
class ZCPixelBlock {
public:
    using Release = void (*)(void*);

    ZCPixelBlock() = default;
    // Takes over `count` pixels at `pixels`, freed with `release`.
    ZCPixelBlock(uint32_t* pixels, size_t count, Release release) : pixels_(pixels), count_(count), release_(release) {}
    ~ZCPixelBlock() { Reset(); }
    ZCPixelBlock(ZCPixelBlock&& other) noexcept;
    ZCPixelBlock& operator=(ZCPixelBlock&& other) noexcept;
    ZCPixelBlock(const ZCPixelBlock&) = delete;
    ZCPixelBlock& operator=(const ZCPixelBlock&) = delete;

    // `count` pixels of 0, or an empty block when the memory cannot be had.
    static ZCPixelBlock Zeros(size_t count);
    // A copy of `count` pixels, or an empty block when the memory cannot be had.
    static ZCPixelBlock Copy(const uint32_t* pixels, size_t count);

    uint32_t* Data() const { return pixels_; }
    size_t Size() const { return count_; }
    bool Empty() const { return pixels_ == nullptr; }
    void Reset();

private:
    uint32_t* pixels_ = nullptr;
    size_t count_ = 0;
    Release release_ = nullptr;
};
