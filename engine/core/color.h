#pragma once

#include <cstdint>
#include <string>

// A 32-bit colour word 0xAARRGGBB, the same value vertices carry as their
// diffuse colour. Held as a native word, so on this little-endian machine its
// bytes in memory are blue, green, red, alpha.
struct ZS_COLOR {
    uint32_t argb = 0xFFFFFFFFu;  // opaque white

    void SetARGB(uint32_t word) { argb = word; }
    // Each channel keeps only its low 8 bits.
    void Set(int32_t a, int32_t r, int32_t g, int32_t b);
    uint32_t GetARGB() const { return argb; }

    // Four blank-separated decimals: alpha, red, green, blue. Fewer than four
    // leave the colour unchanged.
    void Parse(const std::string& text);
    // Hexadecimal AARRGGBB, "0x" prefix optional; text that is not
    // hexadecimal gives 0 (transparent black).
    void ParseHex(const std::string& text);
};
static_assert(sizeof(ZS_COLOR) == 4, "a colour is one 32-bit word");

namespace ZOR {

// A colour as four floats, nominally 0 to 1: the form colour tweens work in.
struct ZS_COLORf {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    ZS_COLORf() = default;
    explicit ZS_COLORf(uint32_t argb);

    // Clamps each channel to 0..1 and rounds it to a byte.
    uint32_t GetARGB() const;

    ZS_COLORf operator+(const ZS_COLORf& o) const;
    ZS_COLORf operator-(const ZS_COLORf& o) const;
    ZS_COLORf operator*(float s) const;
    ZS_COLORf& operator+=(const ZS_COLORf& o);
    bool operator!=(const ZS_COLORf& o) const { return r != o.r || g != o.g || b != o.b || a != o.a; }
};

}  // namespace ZOR
