#pragma once
// Paints one whole card sheet: 13 x 6 cells of the settings' cell size.
#include <string>

#include "tools/cardgen/card_canvas.h"
#include "tools/cardgen/card_settings.h"
#include "tools/cardgen/glyph_book.h"

namespace cardgen {

// The sheet cells with fixed contents.
enum : int {
  kFirstBackCell = 52,
  kFaceCell = 65,
  kSpecialFaceCell = 66,
  kSpecialBackMarkCell = 67,
  kHighlightCell = 68,
  kJokerCell = 70,
  kBonusCell = 71,
};

// Paints the sheet of the recipe into `canvas` (made here at 13 x 6 cells).
// False with a message naming the glyph when a face lacks one.
bool PaintSheet(const CardSettings& settings, const SheetRecipe& sheet, GlyphBook& glyphs, CardCanvas& canvas,
                std::string& error);

}  // namespace cardgen
