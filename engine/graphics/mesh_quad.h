#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture_region.h"

// A four-vertex mesh showing a rectangular region of a texture: a whole
// image, an atlas cell, one glyph. Vertices: 0 top left at (0, 0), 1 top
// right (w, 0), 2 bottom right (w, h), 3 bottom left (0, h).
class ZCMeshQuad : public ZOR::ZC_MESH {
public:
    // The render-state word every quad keeps from construction on:
    // alpha blending, filter 3, textured, triangles; the camera bit stays.
    static constexpr uint32_t kStateClear = 0x50C0;
    static constexpr uint32_t kStateSet = 0x2432;

    // Four zeroed (transparent black) vertices, region (0, 0)-(1, 1), no
    // texture and no transform.
    ZCMeshQuad();
    // The same, then SetTexture(texture, transform).
    ZCMeshQuad(ZCTexture* texture, ZS_TRANSFORM* transform);
    ZCMeshQuad(const ZCMeshQuad&) = delete;
    ZCMeshQuad& operator=(const ZCMeshQuad&) = delete;
    ~ZCMeshQuad();

    using ZC_MESH::SetTexture;
    // The whole texture as the region (SetRegion).
    int SetTexture(ZCTexture* texture, ZS_TRANSFORM* transform);
    // -1 for no region or one without texture. Otherwise takes the region's
    // texture, size and corners, shares the given transform or makes one of
    // its own for null, shows the whole region in opaque white, and gives 1.
    int SetRegion(const ZS_TEXTURE_REGION* region, ZS_TRANSFORM* transform);

    // Texture coordinates of the part (a, b)-(c, d) of the region, in region
    // units.
    void SetTexel(float a, float b, float c, float d);
    // One texel per unit: (0, 0)-(trunc(w) / texture width, trunc(h) / texture height).
    void SetPixelTexel();
    // Shows cell (index mod cols, index div cols) of a cols x rows grid over
    // the region; with resize the size is divided by (cols, rows). A grid
    // of 0 columns or rows counts as 1.
    void SetGridFrame(int cols, int rows, int index, bool resize);

    // Pivot := (w * {0, 1/2, 1}[column] + dx, h * {0, 1/2, 1}[row] + dy),
    // z unchanged; numbers outside 0 to 8 change nothing. Answers the transform.
    ZS_TRANSFORM* SetHotSpot(int hotSpot, float dx, float dy);
    void PlaceHotSpot(int hotSpot, float dx, float dy) { SetHotSpot(hotSpot, dx, dy); }

    // Draws the part (u0, v0)-(u1, v1) at (x, y) with size (w, h) and pivot
    // (0, 0): one glyph of a font.
    void DrawPart(float x, float y, float u0, float v0, float u1, float v1, float w, float h);

    bool IsRotated() const { return rotated; }
    bool OwnsTransform() const { return ownsTransform; }
    // Shares the given transform, or makes one of its own for null (the
    // one SetRegion takes; a quad without a texture has none until then).
    void UseTransform(ZS_TRANSFORM* shared);

private:

    bool ownsTransform = false;
    float regionU0 = 0.0f;
    float regionV0 = 0.0f;
    float regionU1 = 1.0f;
    float regionV1 = 1.0f;
    bool rotated = false;
};
