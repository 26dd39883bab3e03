/*
 * Holds one malloc-style pixel block together with its release function; moves hand both over and
 * leave the source empty, so each block is released by one owner only.
 */
#include "engine/platform/render/pixel_block.h"

#include <cstdlib>
#include <cstring>
#include <utility>

ZCPixelBlock::ZCPixelBlock(ZCPixelBlock&& other) noexcept
    : pixels_(std::exchange(other.pixels_, nullptr)),
      count_(std::exchange(other.count_, 0)),
      release_(std::exchange(other.release_, nullptr)) {}

ZCPixelBlock& ZCPixelBlock::operator=(ZCPixelBlock&& other) noexcept {
    if (this != &other) {
        // The block already held is released first, since its pointer is overwritten next; the
        // self-check keeps a self-move from freeing its own pixels.
        Reset();
        pixels_ = std::exchange(other.pixels_, nullptr);
        count_ = std::exchange(other.count_, 0);
        release_ = std::exchange(other.release_, nullptr);
    }
    return *this;
}

void ZCPixelBlock::Reset() {
    if (pixels_ != nullptr && release_ != nullptr) release_(pixels_);
    pixels_ = nullptr;
    count_ = 0;
    release_ = nullptr;
}

ZCPixelBlock ZCPixelBlock::Zeros(size_t count) {
    // A count of 0 still allocates one word, so Empty() stays false and means only that the
    // allocation failed.
    auto* pixels = static_cast<uint32_t*>(std::calloc(count == 0 ? 1 : count, sizeof(uint32_t)));
    if (pixels == nullptr) return ZCPixelBlock();
    return ZCPixelBlock(pixels, count, &std::free);
}

ZCPixelBlock ZCPixelBlock::Copy(const uint32_t* source, size_t count) {
    auto* pixels = static_cast<uint32_t*>(std::malloc(count == 0 ? sizeof(uint32_t) : count * sizeof(uint32_t)));
    if (pixels == nullptr) return ZCPixelBlock();
    // With a count of 0 the source is not touched and may be null.
    if (count != 0) std::memcpy(pixels, source, count * sizeof(uint32_t));
    return ZCPixelBlock(pixels, count, &std::free);
}
