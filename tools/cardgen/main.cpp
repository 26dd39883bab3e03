// cardgen: paints the data set's card sheets from their recipes.
// Usage: cardgen SETTINGS-FILE OUTPUT-FOLDER
#include <cstdio>
#include <string>

#include "tools/cardgen/card_settings.h"
#include "tools/cardgen/sheet_painter.h"
#include "tools/common/output_file.h"
#include "tools/common/png_encoder.h"

// Returns 2 for wrong usage, 1 for a failure and 0 when all sheets are written. The first failure
// ends the run, and sheets written before it stay on disk.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SETTINGS-FILE OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  cardgen::CardSettings settings;
  std::string error;
  if (!cardgen::LoadCardSettings(argv[1], settings, error)) {
    std::fprintf(stderr, "cardgen: %s\n", error.c_str());
    return 1;
  }
  // Shared by all sheets, so a glyph rendered for one is reused by the next.
  cardgen::GlyphBook glyphs(settings.faces_dir);
  for (const cardgen::SheetRecipe& sheet : settings.sheets) {
    // The size is a placeholder; PaintSheet replaces the canvas with one of full sheet size.
    cardgen::CardCanvas canvas(1, 1);
    if (!cardgen::PaintSheet(settings, sheet, glyphs, canvas, error)) {
      std::fprintf(stderr, "cardgen: %s\n", error.c_str());
      return 1;
    }
    const std::string png = tools::EncodePng(canvas.ToRgba(), canvas.width(), canvas.height());
    const std::string path = std::string(argv[2]) + "/" + sheet.name + ".png";
    if (png.empty() || !tools::WriteOutputFile(path, png)) {
      std::fprintf(stderr, "cardgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
