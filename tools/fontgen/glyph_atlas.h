#pragma once
// Places rendered glyphs into one texture and paints it.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/fontgen/face_rasterizer.h"

namespace fontgen {

// A glyph's rectangle in the atlas, pixels from the top-left corner.
struct AtlasBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct GlyphAtlas {
  int width = 0;   // power of two
  int height = 0;  // power of two, at most the width
  std::vector<AtlasBox> boxes;  // one per glyph, in the glyphs' order
};

// The largest atlas side the generator makes; a bigger font set fails.
constexpr int kMaxAtlasSide = 4096;

// Packs the glyphs in rows into the smallest power-of-two atlas (width
// first), leaving `spacing` empty pixels between boxes and along the edges.
// Blank glyphs take no room: their box is empty at (0, 0). False when the
// glyphs do not fit into kMaxAtlasSide squared.
bool PackGlyphs(const std::vector<GlyphImage>& glyphs, int spacing, GlyphAtlas& atlas);

// The atlas image, RGBA rows top down: white everywhere, the glyphs'
// coverage as alpha, so vertex colours tint the text.
std::vector<uint8_t> PaintAtlas(const std::vector<GlyphImage>& glyphs, const GlyphAtlas& atlas);

}  // namespace fontgen
