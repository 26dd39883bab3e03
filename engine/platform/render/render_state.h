#pragma once

#include <cstdint>

// The render-state word: the engine's whole description of how a batch is
// drawn. Bits 0 to 17 are the drawing bits; two words that agree in them draw
// alike and may share a batch. Bit 18 (antialiasing) is applied but never
// compared.
struct ZS_RENDER_STATE {
    enum : uint32_t {
        OPAQUE = 1u << 0,          // blending off regardless of ALPHA_BLEND
        ALPHA_BLEND = 1u << 1,     // source alpha over inverse source alpha
        ADDITIVE = 1u << 2,        // destination factor ONE instead
        FILTER_SHIFT = 4,          // bits 4-7: 0/1 nearest, 2 linear, 3 anisotropic
        FILTER_MASK = 0xFu << FILTER_SHIFT,
        DEPTH_TEST = 1u << 9,
        TEXTURED = 1u << 10,
        LIGHTING = 1u << 11,
        PRIMITIVE_SHIFT = 12,      // bits 12-14: 0 points, 1 lines, 2 triangles, 3 point sprites
        PRIMITIVE_MASK = 0x7u << PRIMITIVE_SHIFT,
        WRAP_U = 1u << 15,
        WRAP_V = 1u << 16,
        SECOND_CAMERA = 1u << 17,
        ANTIALIAS = 1u << 18,
        DRAWING_BITS = (1u << 18) - 1,
    };

    // After every device reset: alpha blending with the second camera.
    static constexpr uint32_t RESET_WORD = ALPHA_BLEND | SECOND_CAMERA;

    uint32_t word = 0;

    ZS_RENDER_STATE() = default;
    constexpr ZS_RENDER_STATE(uint32_t value) : word(value) {}  // NOLINT: words convert freely

    bool Equals(const ZS_RENDER_STATE& other) const {
        return ((word ^ other.word) & DRAWING_BITS) == 0;
    }
    bool Differs(const ZS_RENDER_STATE& other) const { return !Equals(other); }

    uint32_t Filter() const { return (word & FILTER_MASK) >> FILTER_SHIFT; }
    uint32_t Primitive() const { return (word & PRIMITIVE_MASK) >> PRIMITIVE_SHIFT; }
};
