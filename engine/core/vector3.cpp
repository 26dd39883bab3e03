/*
 * Computes a 3D vector's length and reads its components from text; both Parse forms end in the
 * string one, which checks the part count before assigning anything.
 */
#include "engine/core/vector3.h"

#include <cmath>

#include "engine/core/c_number_parse.h"
#include "engine/core/string_utils.h"

float ZS_VECTOR3::Length() const { return std::sqrt(x * x + y * y + z * z); }

void ZS_VECTOR3::Parse(const char* text) { Parse(std::string(text != nullptr ? text : "")); }

void ZS_VECTOR3::Parse(const std::string& text) {
    auto parts = SplitString(text, ' ', true);
    if (parts.size() < 3) return;
    x = ParseCFloat(parts[0]);
    y = ParseCFloat(parts[1]);
    z = ParseCFloat(parts[2]);
}
