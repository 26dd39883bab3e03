#pragma once
// The checker over a folder of packs (Pack01, Pack02, ... as the game finds
// them): every level file, and, where a pack has its "Description.xml",
// that the description and the pack's level files name each other.
#include <string>
#include <vector>

#include "tools/common/pack_names.h"
#include "tools/levelgen/level_problem.h"
#include "tools/levelgen/level_rules.h"

namespace levelgen {

using tools::LevelFileName;
using tools::PackFolderName;

struct FolderCheck {
  int packs = 0;         // pack folders found
  int levels = 0;        // level files checked
  int descriptions = 0;  // descriptions found
  std::vector<Problem> problems;
};

// Checks the packs in `root`, from Pack01 up to the first missing folder.
// Levels take their place from the description, or from their file name
// (LevelNN.xml) in a pack without one.
FolderCheck CheckPackFolder(const std::string& root, const CheckGeometry& geometry);

// Checks one level file; `file` is the name problems carry.
void CheckLevelFile(const std::string& path, const std::string& file, int place,
                    const CheckGeometry& geometry, std::vector<Problem>& problems);

}  // namespace levelgen
