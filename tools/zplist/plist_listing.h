#pragma once

#include <ostream>

#include "engine/core/variant_value.h"

namespace zplist {

// One line per key (and per array element): the key, its kind and its value;
// the contents of dictionaries and arrays follow, indented by two blanks.
void ListDict(std::ostream& out, const PlistDict& dict, int indent = 0);

}  // namespace zplist
