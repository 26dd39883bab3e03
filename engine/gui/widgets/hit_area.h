#pragma once

struct ZS_TRANSFORM;

// The pointer test most widgets use: a circle or a rectangle that follows a
// transform (not owned). Edges never count as inside.
class ZCHitArea {
public:
    enum Kind : int { NONE = 0, CIRCLE = 1, RECTANGLE = 2 };

    ZCHitArea() = default;
    ZCHitArea(Kind kind, float widthOrRadius, float height, ZS_TRANSFORM* transform);

    // A circle ignores the transform's scale; a rectangle is scaled by it and
    // tested in the transform's frame.
    bool Contains(float x, float y) const;

    void SetWidth(float value) { width = value; }
    void SetHeight(float value) { height = value; }
    void SetTransform(ZS_TRANSFORM* value) { transform = value; }
    void Set(Kind kindValue, float widthOrRadius, float heightValue, ZS_TRANSFORM* transformValue);

    Kind kind = NONE;
    float width = 0.0f;  // the radius of a circle
    float height = 0.0f;
    ZS_TRANSFORM* transform = nullptr;

private:
    bool CircleContains(float x, float y, float px, float py) const;
    bool RectangleContains(float x, float y, const ZS_TRANSFORM& global) const;
};
