#pragma once

#include <string>

// A float 2D vector; serves as point, size and direction alike.
struct ZS_VECTOR2 {
    float x = 0.0f;
    float y = 0.0f;

    ZS_VECTOR2() = default;
    explicit ZS_VECTOR2(float v) : x(v), y(v) {}
    ZS_VECTOR2(float px, float py) : x(px), y(py) {}
    // Zeroed, then parsed (so a short text gives (0, 0)).
    explicit ZS_VECTOR2(const std::string& text) { Parse(text); }

    void Clear() { x = y = 0.0f; }
    void Set(float px, float py) {
        x = px;
        y = py;
    }

    // "x y" with three decimals each, e.g. "1.000 2.500".
    std::string ToString() const;
    // Two blank-separated numbers; fewer leave the vector unchanged.
    void Parse(const std::string& text);

    float Length() const;
    // Scales to length 1 and answers the old length; a zero vector stays as it is.
    float Normalize();
    // Turns the vector by angle radians (counter-clockwise for y up).
    void Rotate(float angle);
    ZS_VECTOR2 Abs() const;

    ZS_VECTOR2 operator+(const ZS_VECTOR2& o) const { return ZS_VECTOR2(x + o.x, y + o.y); }
    ZS_VECTOR2 operator-(const ZS_VECTOR2& o) const { return ZS_VECTOR2(x - o.x, y - o.y); }
    ZS_VECTOR2 operator*(float s) const { return ZS_VECTOR2(x * s, y * s); }
    ZS_VECTOR2 operator/(float s) const { return ZS_VECTOR2(x / s, y / s); }
    ZS_VECTOR2& operator+=(const ZS_VECTOR2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    ZS_VECTOR2& operator+=(float v) {
        x += v;
        y += v;
        return *this;
    }
    ZS_VECTOR2& operator-=(const ZS_VECTOR2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    ZS_VECTOR2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    bool operator!=(const ZS_VECTOR2& o) const { return x != o.x || y != o.y; }
};

float Distance(const ZS_VECTOR2& a, const ZS_VECTOR2& b);

// The angle from a to b in [0, 2*pi); 2*pi when either vector has length 0.
// Vectors pointing the same way also give 2*pi (their cross product is 0).
float AngleBetween(const ZS_VECTOR2& a, const ZS_VECTOR2& b);
