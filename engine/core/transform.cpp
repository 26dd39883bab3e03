/*
 * Composes 2D transforms along a parent chain, maps points into a node's frame and reads
 * transforms from text. GetGlobal recurses to the root and fills a copy, so the stored values stay
 * local and nothing is cached. GlobalToLocal places its origin by the same scale, translate and
 * turn steps, so a change of order in one has to be made in the other.
 */
#include "engine/core/transform.h"

#include <cmath>

#include "engine/core/c_number_parse.h"
#include "engine/core/string_utils.h"

namespace {

// Turns (x, y) about (cx, cy) by angle radians.
void RotateAbout(float& x, float& y, float cx, float cy, float angle) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    // Both offsets are taken before x is overwritten, because the y line still needs the old dx.
    float dx = x - cx;
    float dy = y - cy;
    x = cx + dx * c - dy * s;
    y = cy + dy * c + dx * s;
}

}  // namespace

void ZS_TRANSFORM::GetGlobal(ZS_TRANSFORM& out, bool noTranslate, bool noRotate, bool noScale) const {
    out = *this;
    if (parent == nullptr) return;
    ZS_TRANSFORM g;
    // The recursion ends at a null parent, so the chain must not contain a cycle.
    parent->GetGlobal(g, false, false, false);

    if (!noScale) {
        out.scale.x *= g.scale.x;
        out.scale.y *= g.scale.y;
        out.scale.z *= g.scale.z;
        out.position.x *= g.scale.x;
        out.position.y *= g.scale.y;
    }
    if (!noTranslate) {
        out.position.x += g.position.x;
        out.position.y += g.position.y;
    }
    if (!noRotate) {
        // A child at (3, 0) under a parent at (10, 0) with scale 2 and a quarter turn is first put
        // at (16, 0), then turned to (10, 6).
        if (g.rotation.z != 0.0f) {
            RotateAbout(out.position.x, out.position.y, g.position.x, g.position.y, g.rotation.z);
        }
        out.rotation.x += g.rotation.x;
        out.rotation.y += g.rotation.y;
        out.rotation.z += g.rotation.z;
    }
}

void ZS_TRANSFORM::GlobalToLocal(float& x, float& y) const {
    float originX = position.x;
    float originY = position.y;
    float angle = rotation.z;
    if (parent != nullptr) {
        ZS_TRANSFORM g;
        parent->GetGlobal(g, false, false, false);
        originX = g.position.x + g.scale.x * position.x;
        originY = g.position.y + g.scale.y * position.y;
        if (g.rotation.z != 0.0f) RotateAbout(originX, originY, g.position.x, g.position.y, g.rotation.z);
        angle = g.rotation.z + rotation.z;
    }
    // The point is turned back about the node's origin first; only then do plain differences give
    // coordinates along the node's own axes.
    if (angle != 0.0f) RotateAbout(x, y, originX, originY, -angle);
    x = x - originX + pivot.x;
    y = y - originY + pivot.y;
}

void ZS_TRANSFORM::Parse(const char* text) { Parse(std::string(text != nullptr ? text : "")); }

void ZS_TRANSFORM::Parse(const std::string& text) {
    auto parts = SplitString(text, ' ', true);
    if (parts.size() < 12) return;
    ZS_VECTOR3* targets[] = {&position, &pivot, &rotation, &scale};
    for (int i = 0; i < 4; ++i) {
        targets[i]->x = ParseCFloat(parts[i * 3]);
        targets[i]->y = ParseCFloat(parts[i * 3 + 1]);
        targets[i]->z = ParseCFloat(parts[i * 3 + 2]);
    }
}

void PointToLocal(float& x, float& y, const ZS_TRANSFORM& transform) {
    if (transform.rotation.z != 0.0f) {
        RotateAbout(x, y, transform.position.x, transform.position.y, -transform.rotation.z);
    }
    x = (transform.position.x - x + transform.pivot.x) * transform.scale.x;
    y = (transform.position.y - y + transform.pivot.y) * transform.scale.y;
}
