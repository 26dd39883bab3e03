/*
 * Tests whether a point lies in a circle or rectangle tied to a transform. Contains resolves the
 * transform's global placement on each call, so the area follows a moving parent without being
 * updated, and then hands over to the test for its kind. Without a kind or a transform nothing is
 * inside.
 */
#include "engine/gui/widgets/hit_area.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

ZCHitArea::ZCHitArea(Kind kindValue, float widthOrRadius, float heightValue, ZS_TRANSFORM* transformValue)
    : kind(kindValue), width(widthOrRadius), height(heightValue), transform(transformValue) {}

void ZCHitArea::Set(Kind kindValue, float widthOrRadius, float heightValue, ZS_TRANSFORM* transformValue) {
    kind = kindValue;
    width = widthOrRadius;
    height = heightValue;
    transform = transformValue;
}

bool ZCHitArea::Contains(float x, float y) const {
    if (kind == NONE || transform == nullptr) return false;
    ZS_TRANSFORM global;
    transform->GetGlobal(global);
    if (kind == CIRCLE) return CircleContains(x, y, global.position.x, global.position.y);
    if (kind == RECTANGLE) return RectangleContains(x, y, global);
    return false;
}

bool ZCHitArea::CircleContains(float x, float y, float px, float py) const {
    const float dx = x - px;
    const float dy = y - py;
    if (std::fabs(dx) > width || std::fabs(dy) > width) return false;
    // The comparison is strict: with radius 5, an offset of 3 and 4 gives a distance of 5 and is
    // outside.
    return std::sqrt(dx * dx + dy * dy) < width;
}

bool ZCHitArea::RectangleContains(float x, float y, const ZS_TRANSFORM& global) const {
    const float w = width * global.scale.x;
    const float h = height * global.scale.y;
    // A quick reject before the exact test in the transform's frame.
    const float reach = std::max(height * global.scale.y, width * global.scale.x) * 0.5f;
    if (!(std::fabs(x - global.position.x) < reach && std::fabs(y - global.position.y) < reach)) return false;
    // x and y are this function's own copies, so turning them into local coordinates does not
    // touch the caller's values.
    PointToLocal(x, y, global);
    return 0.0f < x && x < w && 0.0f < y && y < h;
}
