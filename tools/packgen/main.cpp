// packgen: writes the level packs' descriptions from the pack list, and the
// image generator's recipes for their pictures.
// Usage: packgen PACK-LIST RESOURCE-FOLDER RECIPE-FOLDER
// Each pack gets RESOURCE-FOLDER/PackNN/Description.xml and
// RECIPE-FOLDER/PackNN.cfg, which "imagegen RECIPE RESOURCE-FOLDER" paints
// into RESOURCE-FOLDER/PackNN/. A folder left from a pack no longer listed
// is removed.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/common/output_file.h"
#include "tools/packgen/pack_description.h"
#include "tools/packgen/pack_images.h"
#include "tools/packgen/pack_list.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s PACK-LIST RESOURCE-FOLDER RECIPE-FOLDER\n", argv[0]);
    return 2;
  }
  packgen::PackList list;
  std::string error;
  if (!packgen::LoadPackList(argv[1], list, error)) {
    std::fprintf(stderr, "packgen: %s\n", error.c_str());
    return 1;
  }
  const std::string resources = argv[2];
  const std::string recipes = argv[3];
  for (size_t i = 0; i < list.packs.size(); ++i) {
    const std::string folder = resources + "/" + list.packs[i].folder;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::create_directories(recipes, ignored);
    const std::string description = folder + "/Description.xml";
    const std::string recipe = recipes + "/" + list.packs[i].folder + ".cfg";
    if (!tools::WriteOutputFile(description, packgen::PackDescriptionXml(list, i))) {
      std::fprintf(stderr, "packgen: cannot write %s\n", description.c_str());
      return 1;
    }
    if (!tools::WriteOutputFile(recipe, packgen::PackImageRecipes(list, i))) {
      std::fprintf(stderr, "packgen: cannot write %s\n", recipe.c_str());
      return 1;
    }
  }
  // The game finds packs by counting folders up from Pack01 until one is
  // missing, so a pack left over from a longer list would still be played:
  // the folder after the last listed pack is taken away.
  const std::string after = resources + "/" + packgen::PackFolderName(static_cast<int>(list.packs.size()) + 1);
  std::error_code failed;
  std::filesystem::remove_all(after, failed);
  if (failed) {
    std::fprintf(stderr, "packgen: cannot remove %s: %s\n", after.c_str(), failed.message().c_str());
    return 1;
  }
  return 0;
}
