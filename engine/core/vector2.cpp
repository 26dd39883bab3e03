/*
 * Implements the 2D vector's text form, length, rotation and angle measurement in single
 * precision. Normalize relies on Length, and AngleBetween divides by the product of two lengths,
 * so both handle zero before dividing.
 */
#include "engine/core/vector2.h"

#include <cmath>
#include <cstdio>

#include "engine/core/c_number_parse.h"
#include "engine/core/string_utils.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
}  // namespace

std::string ZS_VECTOR2::ToString() const {
    // The largest float has 39 integer digits, so each number needs at most 44 characters with
    // sign, point and decimals; both, the blank and the terminator take 90.
    char text[96];
    std::snprintf(text, sizeof text, "%.*f %.*f", 3, static_cast<double>(x), 3, static_cast<double>(y));
    return text;
}

void ZS_VECTOR2::Parse(const std::string& text) {
    auto parts = SplitString(text, ' ', true);
    if (parts.size() < 2) return;
    x = ParseCFloat(parts[0]);
    y = ParseCFloat(parts[1]);
}

float ZS_VECTOR2::Length() const { return std::sqrt(x * x + y * y); }

float ZS_VECTOR2::Normalize() {
    float length = Length();
    if (length == 0.0f) return 0.0f;
    x /= length;
    y /= length;
    return length;
}

void ZS_VECTOR2::Rotate(float angle) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    float rx = x * c - y * s;
    float ry = x * s + y * c;
    x = rx;
    y = ry;
}

ZS_VECTOR2 ZS_VECTOR2::Abs() const { return ZS_VECTOR2(std::fabs(x), std::fabs(y)); }

float Distance(const ZS_VECTOR2& a, const ZS_VECTOR2& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return std::fabs(std::sqrt(dx * dx + dy * dy));
}

float AngleBetween(const ZS_VECTOR2& a, const ZS_VECTOR2& b) {
    float lengths = a.Length() * b.Length();
    if (lengths == 0.0f) return kTwoPi;
    // Rounding can push the ratio of (anti)parallel vectors just past 1,
    // where acos has no answer.
    float ratio = (a.x * b.x + a.y * b.y) / lengths;
    if (ratio > 1.0f) ratio = 1.0f;
    if (ratio < -1.0f) ratio = -1.0f;
    float r = std::acos(ratio);
    if (a.x * b.y - a.y * b.x > 0.0f) return r;
    // acos covers only [0, pi], so the sign of the cross product picks the half turn: from (1, 0)
    // to (0, -1) r is pi/2 and the answer 3*pi/2.
    return (kPi - r) + kPi;
}
