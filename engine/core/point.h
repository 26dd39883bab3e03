#pragma once

#include <cstdint>
#include <string>

// An integer point: pixel positions, sizes and the mouse position.
struct ZS_POINT {
    int32_t x = 0;
    int32_t y = 0;

    ZS_POINT() = default;
    ZS_POINT(int32_t px, int32_t py) : x(px), y(py) {}

    // Two blank-separated integers; fewer leave the point unchanged.
    void Parse(const std::string& text);

    ZS_POINT operator-(const ZS_POINT& other) const { return ZS_POINT(x - other.x, y - other.y); }
};

// True when the point lies strictly inside the rectangle (no edge counts).
bool PointInRect(const ZS_POINT& point, int32_t left, int32_t top, int32_t right, int32_t bottom);
