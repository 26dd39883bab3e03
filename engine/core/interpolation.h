#pragma once

#include "engine/core/vector3.h"

// Exactly a at t = 0 and exactly b at t = 1 (so tweens land on their end
// values); t is not clamped.
inline float Lerp(float a, float b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return a + (b - a) * t;
}

// a for t <= 0, b for t >= 1, otherwise per component.
inline void LerpVector3(ZS_VECTOR3& out, const ZS_VECTOR3& a, const ZS_VECTOR3& b, float t) {
    if (t <= 0.0f) {
        out = a;
    } else if (t >= 1.0f) {
        out = b;
    } else {
        out = ZS_VECTOR3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    }
}

inline float Clamp(float v, float low, float high) {
    if (v <= low) return low;
    if (v >= high) return high;
    return v;
}
