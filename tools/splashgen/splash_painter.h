#pragma once
// Paints the loading screen's pictures: the felt background, the logo (a
// fanned hand over the game's name), the sheet of a card turning over, and
// the two splashes (the engine's mark; the game's title over a fanned hand
// on felt). The cards are cut from a card sheet painted by the card
// generator; text is set from the DejaVu faces through its glyph book.
#include <string>

#include "tools/cardgen/card_canvas.h"
#include "tools/cardgen/card_settings.h"
#include "tools/cardgen/glyph_book.h"
#include "tools/splashgen/splash_settings.h"

namespace splashgen {

// The pictures' sizes.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kLogoWidth = 640;
constexpr int kLogoHeight = 272;

class SplashPainter {
 public:
  // Paints the card sheet the settings name; throws std::runtime_error
  // naming what failed (an unknown sheet, a face without a glyph).
  SplashPainter(const SplashSettings& settings, const cardgen::CardSettings& cards);

  cardgen::CardCanvas Background();
  cardgen::CardCanvas Logo();
  // turn_frames cells of the card sheet's cell size side by side.
  cardgen::CardCanvas TurningCard();
  cardgen::CardCanvas EngineSplash();
  cardgen::CardCanvas GameSplash();

  // One cell of the card sheet: a card in its transparent margin.
  cardgen::CardCanvas Cell(int index) const;
  // A whole card face as the game shows it: the sheet's face background
  // with the value cell over it.
  cardgen::CardCanvas Face(const CardCell& card) const;

 private:
  void CentredText(cardgen::CardCanvas& canvas, const std::string& face, int size, const std::string& utf8, float x,
                   float baseline, uint32_t argb, int shadowOffset);
  // The hand fanned around a pivot below it; the middle card's centre at (cx, cy).
  void Hand(cardgen::CardCanvas& canvas, float cx, float cy, float scale, float spread);

  const SplashSettings& settings_;
  const cardgen::CardSettings& cards_;
  cardgen::GlyphBook glyphs_;
  cardgen::CardCanvas sheet_;
};

// Composites `source` over `target` with its centre at (cx, cy), turned by
// `angle` radians (clockwise on screen) and scaled by (sx, sy): bilinear
// samples of the source, supersampled at the edges.
void DrawTurned(cardgen::CardCanvas& target, const cardgen::CardCanvas& source, float cx, float cy, float angle,
                float sx, float sy);

}  // namespace splashgen
