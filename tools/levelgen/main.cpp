// levelgen: writes the level files of every pack from their recipes, and
// checks level files against the rules every shipped level keeps.
// Usage: levelgen SETTINGS-FILE RESOURCE-FOLDER   write the levels, then check them
//        levelgen check SETTINGS-FILE RESOURCE-FOLDER   check only
// Either form ends with status 1 and one line per broken rule when a level
// breaks one.
#include <cstdio>
#include <string>

#include "tools/levelgen/level_generator.h"
#include "tools/levelgen/level_recipe.h"
#include "tools/levelgen/pack_checker.h"

namespace {

int Check(const levelgen::LevelSettings& settings, const std::string& root) {
  const levelgen::CheckGeometry geometry{settings.card, settings.bounds};
  const levelgen::FolderCheck result = levelgen::CheckPackFolder(root, geometry);
  for (const levelgen::Problem& problem : result.problems)
    std::fprintf(stderr, "levelgen: %s/%s\n", root.c_str(), levelgen::FormatProblem(problem).c_str());
  if (result.packs == 0) {
    std::fprintf(stderr, "levelgen: no pack folder in %s\n", root.c_str());
    return 1;
  }
  return result.problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check_only = argc == 4 && std::string(argv[1]) == "check";
  if (argc != 3 && !check_only) {
    std::fprintf(stderr, "usage: %s SETTINGS-FILE RESOURCE-FOLDER\n       %s check SETTINGS-FILE RESOURCE-FOLDER\n",
                 argv[0], argv[0]);
    return 2;
  }
  const std::string settings_path = argv[check_only ? 2 : 1];
  const std::string root = argv[check_only ? 3 : 2];
  levelgen::LevelSettings settings;
  std::string error;
  if (!levelgen::LoadLevelSettings(settings_path, settings, error)) {
    std::fprintf(stderr, "levelgen: %s\n", error.c_str());
    return 1;
  }
  if (!check_only && !levelgen::GenerateLevels(settings, root, error)) {
    std::fprintf(stderr, "levelgen: %s\n", error.c_str());
    return 1;
  }
  return Check(settings, root);
}
