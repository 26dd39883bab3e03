#pragma once

#include <cstdint>

#include "engine/core/transform.h"

// The screen size that fractions of the screen are turned into pixels with.
// The game sets it whenever it sets the display mode; it starts as the
// logical screen, 1024 x 768.
void SetScreenSize(int32_t width, int32_t height);
int32_t GetScreenWidth();
int32_t GetScreenHeight();

// A transform whose position was given as fractions of the screen size. The
// fractions are kept beside it; the pixel position is computed when they are
// set, never later, so a later screen size change does not move it.
struct ZCRelativeTransform : ZS_TRANSFORM {
    float fractionX = 0.0f;
    float fractionY = 0.0f;

    // Stores the fractions and puts x and y at fraction x screen size; z is kept.
    void SetRelativePosition(float fx, float fy);
};
