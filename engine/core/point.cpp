/*
 * Reads points from text and tests them against rectangles.
 */
#include "engine/core/point.h"

#include "engine/core/c_number_parse.h"
#include "engine/core/string_utils.h"

void ZS_POINT::Parse(const std::string& text) {
    auto parts = SplitString(text, ' ', true);
    if (parts.size() < 2) return;
    x = ParseCInt32(parts[0]);
    y = ParseCInt32(parts[1]);
}

bool PointInRect(const ZS_POINT& point, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // With left 0 and right 10, x passes from 1 to 9.
    return left < point.x && point.x < right && top < point.y && point.y < bottom;
}
