#pragma once
// Paints the loading screen's pictures from the recipe: the felt background,
// the logo (a fanned hand over the game's name), the sheet of a card turning,
// and the two splashes (the engine's mark; the game's title over a fanned
// hand on felt). Text is set from the DejaVu outline fonts through the font
// generator's rasteriser.
#include <stdexcept>
#include <string>

#include "tools/fontgen/face_rasterizer.h"
#include "tools/splashgen/canvas.h"
#include "tools/splashgen/splash_settings.h"

namespace splashgen {

// Raised when a face cannot be read or lacks a character; names both.
class PaintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The pictures' sizes.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kLogoWidth = 640;
constexpr int kLogoHeight = 272;
constexpr int kCardWidth = 80;
constexpr int kCardHeight = 112;

class SplashPainter {
 public:
  explicit SplashPainter(const SplashSettings& settings) : settings_(settings) {}

  Canvas Background();
  Canvas Logo();
  // turn_frames cells of one card size side by side.
  Canvas TurningCard();
  Canvas EngineSplash();
  Canvas GameSplash();

  // One card at `scale` times the sheet's card size.
  Canvas CardFace(const CardName& card, float scale);
  Canvas CardBack(float scale);

 private:
  fontgen::GlyphImage Text(const std::string& face, int size, const std::string& utf8);
  // The text centred on x with its baseline at y.
  void CentredText(Canvas& canvas, const std::string& face, int size, const std::string& utf8, float x, float y,
                   uint32_t argb, float shadowOffset);
  // The cards fanned around a pivot below them; the middle card's centre at (cx, cy).
  void Hand(Canvas& canvas, float cx, float cy, float scale, float spread);

  const SplashSettings& settings_;
  fontgen::FaceRasterizer rasterizer_;
};

}  // namespace splashgen
