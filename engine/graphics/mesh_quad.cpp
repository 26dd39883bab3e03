/*
 * Shows a texture region on a quad of four vertices. SetTexture and SetRegion both store the
 * region's texture coordinates, and SetTexel maps shares from 0 to 1 of that region onto the
 * corners; grid frames, pixel texels and part draws all go through it. The transform is either
 * owned or borrowed, and UseTransform is where that changes.
 */
#include "engine/graphics/mesh_quad.h"

#include <cmath>

#include "engine/graphics/hot_spot.h"
#include "engine/platform/render/texture.h"

ZCMeshQuad::ZCMeshQuad() {
    MakeVertices(4);
    batch.SetIndices(SharedQuadIndices(), 6);
    // Clears before setting, so a bit in both masks ends up set.
    state.word = (state.word & ~kStateClear) | kStateSet;
}

ZCMeshQuad::ZCMeshQuad(ZCTexture* newTexture, ZS_TRANSFORM* shared) : ZCMeshQuad() {
    SetTexture(newTexture, shared);
}

ZCMeshQuad::~ZCMeshQuad() {
    if (ownsTransform) delete transform;
}

int ZCMeshQuad::SetTexture(ZCTexture* newTexture, ZS_TRANSFORM* shared) {
    const ZS_TEXTURE_REGION region = ZS_TEXTURE_REGION::Whole(newTexture);
    return SetRegion(&region, shared);
}

void ZCMeshQuad::UseTransform(ZS_TRANSFORM* shared) {
    if (shared && shared == transform) return;  // already in use: deleting it would leave it dangling
    if (ownsTransform) delete transform;
    // Null makes a fresh transform even when one is already owned, so an earlier position, pivot
    // or scale is lost.
    ownsTransform = shared == nullptr;
    transform = shared ? shared : new ZS_TRANSFORM();
}

int ZCMeshQuad::SetRegion(const ZS_TEXTURE_REGION* region, ZS_TRANSFORM* shared) {
    if (!region || !region->texture) return -1;
    ZC_MESH::SetTexture(region->texture);
    // This flag and the four region bounds must be stored before SetTexel, which reads them.
    rotated = region->rotated != 0;
    UseTransform(shared);
    SetSize(region->width, region->height);
    regionU0 = region->leftU;
    regionV0 = region->topV;
    regionU1 = region->rightU;
    regionV1 = region->bottomV;
    SetTexel(0.0f, 0.0f, 1.0f, 1.0f);
    // Resets any earlier tint and alpha, so colours have to be set after the region.
    SetColor(0xFFFFFFFFu);
    return 1;
}

void ZCMeshQuad::SetTexel(float a, float b, float c, float d) {
    // Linear from one bound to the other: bounds 0.2 and 0.6 with t 0.5 give 0.4.
    const auto U = [this](float t) { return regionU0 + (regionU1 - regionU0) * t; };
    const auto V = [this](float t) { return regionV0 + (regionV1 - regionV0) * t; };
    ZS_VERTEX* v = batch.vertices;
    if (!rotated) {
        v[0].SetTexCoord(U(a), V(b));
        v[1].SetTexCoord(U(c), V(b));
        v[2].SetTexCoord(U(c), V(d));
        v[3].SetTexCoord(U(a), V(d));
    } else {
        // A rotated region holds the image turned a quarter: its width runs along V, backwards,
        // and its height along U. For the whole image corner 0 takes (U0, V1) and corner 1 takes
        // (U0, V0).
        v[0].SetTexCoord(U(b), V(1.0f - a));
        v[1].SetTexCoord(U(b), V(1.0f - c));
        v[2].SetTexCoord(U(d), V(1.0f - c));
        v[3].SetTexCoord(U(d), V(1.0f - a));
    }
}

void ZCMeshQuad::SetPixelTexel() {
    if (!texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) return;
    const ZS_VECTOR2 size = GetSize();
    // One texel per pixel when the region is the whole texture: a width of 64.7 on a 256 wide
    // texture gives 64 / 256 = 0.25.
    SetTexel(0.0f, 0.0f, std::trunc(size.x) / static_cast<float>(texture->GetWidth()),
             std::trunc(size.y) / static_cast<float>(texture->GetHeight()));
}

void ZCMeshQuad::SetGridFrame(int cols, int rows, int index, bool resize) {
    if (cols < 1) cols = 1;
    if (rows < 1) rows = 1;
    const float w = 1.0f / static_cast<float>(cols);
    const float h = 1.0f / static_cast<float>(rows);
    // Frames count row by row from 0: with 4 columns and 2 rows, index 5 is column 1, row 1, so
    // left is 0.25 and top 0.5.
    const float left = static_cast<float>(index % cols) * w;
    const float top = static_cast<float>(index / cols) * h;
    SetTexel(left, top, left + w, top + h);
    if (resize) {
        const ZS_VECTOR2 size = GetSize();
        // Divides the present size, so each call with resize shrinks again: with 4 columns a width
        // of 128 becomes 32, then 8.
        SetSize(size.x / static_cast<float>(cols), size.y / static_cast<float>(rows));
    }
}

ZS_TRANSFORM* ZCMeshQuad::SetHotSpot(int hotSpot, float dx, float dy) {
    if (!transform || !IsHotSpot(hotSpot)) return transform;
    const ZS_VECTOR2 size = GetSize();
    // Taken from the present size, so a later SetSize needs a new call. HS_MR on a 100 by 40 quad
    // gives (100, 20) plus the offsets.
    transform->pivot.x = size.x * HotSpotColumnFactor(hotSpot) + dx;
    transform->pivot.y = size.y * HotSpotRowFactor(hotSpot) + dy;
    return transform;
}

void ZCMeshQuad::DrawPart(float x, float y, float u0, float v0, float u1, float v1, float w, float h) {
    if (!transform) return;
    // Unlike DrawAt, nothing is put back: position, pivot, size and texels stay as set here, also
    // in a shared transform.
    transform->position.x = x;
    transform->position.y = y;
    SetTexel(u0, v0, u1, v1);
    SetSize(w, h);
    transform->pivot.x = 0.0f;
    transform->pivot.y = 0.0f;
    DrawWorld();
}
