#pragma once

// A rectangle of texture coordinates: (u0, v0) at the top left corner of a
// quad, (u1, v1) at the bottom right.
struct ZS_TEXEL_RECT {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};
