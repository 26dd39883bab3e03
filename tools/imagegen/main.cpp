// imagegen: paints the data set's drawn images from their recipes.
// Usage: imagegen SETTINGS-FILE OUTPUT-FOLDER
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <string>

#include "tools/common/output_file.h"
#include "tools/common/png_encoder.h"
#include "tools/imagegen/image_painter.h"
#include "tools/imagegen/image_recipe.h"

// Exit codes keep failures apart: 2 for a wrong argument count, 1 for settings that do not load or
// an image that cannot be written, 0 when the whole list is done. The first failure ends the run,
// and images written before it stay in the output folder.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SETTINGS-FILE OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  imagegen::ImageSettings settings;
  std::string error;
  if (!imagegen::LoadImageSettings(argv[1], settings, error)) {
    std::fprintf(stderr, "imagegen: %s\n", error.c_str());
    return 1;
  }
  for (const imagegen::ImageRecipe& recipe : settings.images) {
    const std::string png =
        tools::EncodePng(imagegen::PaintImage(recipe, settings.samples), recipe.width, recipe.height);
    const std::string path = std::string(argv[2]) + "/" + imagegen::ImageFilePath(recipe);
    std::error_code ignored;
    // The recipe's folder is made before the write, which needs it; the error code overload keeps
    // a failure from throwing.
    if (!recipe.folder.empty()) std::filesystem::create_directories(std::string(argv[2]) + "/" + recipe.folder, ignored);
    if (png.empty() || !tools::WriteOutputFile(path, png)) {
      std::fprintf(stderr, "imagegen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
