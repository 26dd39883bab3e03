#pragma once

#include <string>

// A float 3D vector: positions, pivots, rotations and scales of transforms.
struct ZS_VECTOR3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    ZS_VECTOR3() = default;
    ZS_VECTOR3(float px, float py, float pz) : x(px), y(py), z(pz) {}
    // Zeroed, then parsed.
    explicit ZS_VECTOR3(const std::string& text) { Parse(text); }

    float Length() const;
    // Three blank-separated numbers; fewer leave the vector unchanged. A null
    // C string reads as empty.
    void Parse(const char* text);
    void Parse(const std::string& text);

    ZS_VECTOR3 operator-() const { return ZS_VECTOR3(-x, -y, -z); }
    ZS_VECTOR3 operator-(const ZS_VECTOR3& o) const { return ZS_VECTOR3(x - o.x, y - o.y, z - o.z); }
};
