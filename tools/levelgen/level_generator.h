#pragma once
// Writes every level of the recipes into the pack folders of a resource
// folder: ROOT/PackNN/LevelMM.xml.
#include <string>

#include "tools/levelgen/level_recipe.h"

namespace levelgen {

// Builds and writes every level; false with the first failure's message.
// The same settings always give the same bytes.
bool GenerateLevels(const LevelSettings& settings, const std::string& root, std::string& error);

}  // namespace levelgen
