#pragma once

#include <cstdint>

class ZCTexture;

// A rectangular part of a texture: a whole image, an atlas cell or one glyph.
// The corners are texture coordinates; a rotated region is stored in the
// texture turned by 90 degrees.
struct ZS_TEXTURE_REGION {
    ZCTexture* texture = nullptr;
    float width = 0.0f;  // size shown, in logical units
    float height = 0.0f;
    float topV = 0.0f;
    float rightU = 1.0f;
    float leftU = 0.0f;
    float bottomV = 1.0f;
    uint8_t rotated = 0;

    // The whole texture at its pixel size, not rotated; an empty region for
    // no texture.
    static ZS_TEXTURE_REGION Whole(ZCTexture* texture);
};
