/*
 * Holds the screen size and turns positions given as fractions of it into pixels.
 */
#include "engine/gui/windows/relative_transform.h"

namespace {
int32_t gScreenWidth = 1024;
int32_t gScreenHeight = 768;
}  // namespace

void SetScreenSize(int32_t width, int32_t height) {
    gScreenWidth = width;
    gScreenHeight = height;
}

int32_t GetScreenWidth() { return gScreenWidth; }
int32_t GetScreenHeight() { return gScreenHeight; }

void ZCRelativeTransform::SetRelativePosition(float fx, float fy) {
    fractionX = fx;
    fractionY = fy;
    // On the starting 1024 x 768 screen, fractions 0.5 and 0.25 give pixel position 512, 192.
    position.x = fx * static_cast<float>(gScreenWidth);
    position.y = fy * static_cast<float>(gScreenHeight);
}
