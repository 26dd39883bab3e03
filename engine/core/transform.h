#pragma once

#include <string>

#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

// The 2D node transform: where a node's geometry sits, how it is turned and
// scaled, and an optional parent whose global transform it is composed with.
// 2D code uses only the z rotation.
struct ZS_TRANSFORM {
    ZS_VECTOR3 pivot;                    // the point of the geometry placed at the position
    ZS_VECTOR3 rotation;                 // radians
    ZS_VECTOR3 scale{1.0f, 1.0f, 1.0f};
    ZS_VECTOR3 position;
    ZS_TRANSFORM* parent = nullptr;  // not owned; null for a root

    void SetPosition(float x, float y, float z) { position = ZS_VECTOR3(x, y, z); }
    void SetPosition(const ZS_VECTOR3& p) { position = p; }
    // x and y only; z is kept.
    void SetPosition(const ZS_VECTOR2& p) {
        position.x = p.x;
        position.y = p.y;
    }
    void SetPivot(float x, float y, float z) { pivot = ZS_VECTOR3(x, y, z); }
    void SetScale(float x, float y, float z) { scale = ZS_VECTOR3(x, y, z); }
    void SetRotation(float angle) { rotation.z = angle; }
    void SetRotation(float x, float y, float z) { rotation = ZS_VECTOR3(x, y, z); }
    void SetRotation(const ZS_VECTOR3& r) { rotation = r; }

    void GetPosition(ZS_VECTOR2& out) const { out.Set(position.x, position.y); }
    void GetPosition(ZS_VECTOR3& out) const { out = position; }
    ZS_VECTOR3 GetRotation() const { return rotation; }

    void Move(float dx, float dy) {
        position.x += dx;
        position.y += dy;
    }

    // This transform composed with its whole parent chain: scale, then
    // translate, then turn about the parent's global position. The flags leave
    // out the parent's part of each step.
    void GetGlobal(ZS_TRANSFORM& out, bool noTranslate = false, bool noRotate = false, bool noScale = false) const;

    // Maps a screen point into this node's frame (the node's own scale is not
    // applied).
    void GlobalToLocal(float& x, float& y) const;

    // Twelve blank-separated numbers: position, pivot, rotation, scale (x y z
    // each). Fewer leave the transform unchanged; the parent is never touched.
    // A null C string reads as empty.
    void Parse(const char* text);
    void Parse(const std::string& text);
};

// Maps a point into a transform's own frame for hit tests, ignoring the parent.
void PointToLocal(float& x, float& y, const ZS_TRANSFORM& transform);
