#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/description_bool.h"

// Keywords of window descriptions, compared exactly. A transition text that
// is no keyword gives 0 (no transition); a position text that is no keyword
// gives 2 (fractions of the screen).
int32_t ParseShowHideType(const std::string& keyword);
int32_t ParsePositionType(const std::string& keyword);


// The first two blank-separated numbers of the text; (0, 0) when fewer than
// two numbers start it.
void ParseDescriptionPoint(const char* text, float& x, float& y);
