/*
 * Takes the recipes in settings order and carries each one from building to text to its file
 * before starting the next. The first failure stops the run, leaving the files already written in
 * place.
 */
#include "tools/levelgen/level_generator.h"

#include <filesystem>

#include "tools/common/output_file.h"
#include "tools/levelgen/level_builder.h"
#include "tools/levelgen/level_file.h"
#include "tools/levelgen/pack_checker.h"

namespace levelgen {

bool GenerateLevels(const LevelSettings& settings, const std::string& root, std::string& error) {
  namespace fs = std::filesystem;
  for (const LevelRecipe& recipe : settings.levels) {
    LevelRecord level;
    // BuildLevel has already put its message in error, so it passes through unchanged.
    if (!BuildLevel(settings, recipe, level, error)) return false;
    const fs::path folder = fs::path(root) / PackFolderName(recipe.pack);
    std::error_code failure;
    fs::create_directories(folder, failure);
    const fs::path path = folder / LevelFileName(recipe.level);
    if (failure || !tools::WriteOutputFile(path.string(), WriteLevelText(level))) {
      error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

}  // namespace levelgen
