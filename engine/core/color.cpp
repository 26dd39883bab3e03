/*
 * Converts colours between text, packed words with alpha in the top byte then red, green and blue,
 * and float channels whose arithmetic stays unclamped until they are packed again.
 */
#include "engine/core/color.h"

#include "engine/core/c_number_parse.h"
#include "engine/core/string_utils.h"

void ZS_COLOR::Set(int32_t a, int32_t r, int32_t g, int32_t b) {
    // Each channel keeps only its low 8 bits, so 256 becomes 0 and -1 becomes 255 rather than
    // saturating.
    argb = (static_cast<uint32_t>(a) & 0xFFu) << 24 | (static_cast<uint32_t>(r) & 0xFFu) << 16 |
           (static_cast<uint32_t>(g) & 0xFFu) << 8 | (static_cast<uint32_t>(b) & 0xFFu);
}

void ZS_COLOR::Parse(const std::string& text) {
    auto parts = SplitString(text, ' ', true);
    // Too few parts leave the old colour; parts past the fourth are ignored.
    if (parts.size() < 4) return;
    Set(ParseCInt32(parts[0]), ParseCInt32(parts[1]), ParseCInt32(parts[2]), ParseCInt32(parts[3]));
}

// Unlike Parse, text without a number still overwrites the colour, with 0.
void ZS_COLOR::ParseHex(const std::string& text) { argb = ParseCHex32(text); }

namespace ZOR {

namespace {

constexpr float kByteToUnit = 1.0f / 255.0f;

float ChannelToUnit(uint32_t word, int shift) {
    return static_cast<float>((word >> shift) & 0xFFu) * kByteToUnit;
}

uint32_t UnitToChannel(float value) {
    if (value >= 1.0f) return 255;
    // Written so that NaN also lands here instead of in an undefined conversion.
    if (!(value > 0.0f)) return 0;
    // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint32_t>(value * 255.0f + 0.5f);
}

}  // namespace

ZS_COLORf::ZS_COLORf(uint32_t argb)
    : r(ChannelToUnit(argb, 16)), g(ChannelToUnit(argb, 8)), b(ChannelToUnit(argb, 0)), a(ChannelToUnit(argb, 24)) {}

uint32_t ZS_COLORf::GetARGB() const {
    return UnitToChannel(a) << 24 | UnitToChannel(r) << 16 | UnitToChannel(g) << 8 | UnitToChannel(b);
}

ZS_COLORf ZS_COLORf::operator+(const ZS_COLORf& o) const {
    ZS_COLORf c = *this;
    c += o;
    return c;
}

// Alpha is subtracted too, and channels may go negative; GetARGB packs those as 0.
ZS_COLORf ZS_COLORf::operator-(const ZS_COLORf& o) const {
    ZS_COLORf c;
    c.r = r - o.r;
    c.g = g - o.g;
    c.b = b - o.b;
    c.a = a - o.a;
    return c;
}

ZS_COLORf ZS_COLORf::operator*(float s) const {
    ZS_COLORf c;
    c.r = r * s;
    c.g = g * s;
    c.b = b * s;
    c.a = a * s;
    return c;
}

ZS_COLORf& ZS_COLORf::operator+=(const ZS_COLORf& o) {
    r += o.r;
    g += o.g;
    b += o.b;
    a += o.a;
    return *this;
}

}  // namespace ZOR
