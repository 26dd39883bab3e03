/*
 * Packs glyph images into one power-of-two texture and paints it. PackGlyphs sorts indices rather
 * than glyphs and tries ever wider squares with PlaceInRows, so boxes keep the caller's glyph
 * order. PaintAtlas pairs box i with glyph i and therefore needs the same, unreordered glyph list
 * that was packed.
 */
#include "tools/fontgen/glyph_atlas.h"

#include <algorithm>
#include <numeric>

namespace fontgen {
namespace {

int NextPowerOfTwo(int value) {
  int side = 1;
  while (side < value) side *= 2;
  return side;
}

// Row-by-row placement at a fixed width; returns the height used, or -1 when
// a glyph is wider than the atlas.
int PlaceInRows(const std::vector<GlyphImage>& glyphs, const std::vector<size_t>& order,
                int spacing, int width, std::vector<AtlasBox>& boxes) {
  boxes.assign(glyphs.size(), AtlasBox{});
  int x = spacing, y = spacing, row_height = 0;
  for (size_t i : order) {
    const GlyphImage& glyph = glyphs[i];
    if (glyph.width == 0 || glyph.height == 0) continue;
    // Refusing such a glyph here guarantees that it fits once the wrap below has moved it to a
    // fresh row.
    if (glyph.width + 2 * spacing > width) return -1;
    // With width 64, spacing 2 and glyphs 20 wide, x runs 2, 24, 46; the third would need 46 + 20
    // + 2 = 68, so it starts a new row.
    if (x + glyph.width + spacing > width) {
      x = spacing;
      y += row_height + spacing;
      row_height = 0;
    }
    boxes[i] = AtlasBox{x, y, glyph.width, glyph.height};
    x += glyph.width + spacing;
    row_height = std::max(row_height, glyph.height);
  }
  return y + row_height + spacing;
}

}  // namespace

bool PackGlyphs(const std::vector<GlyphImage>& glyphs, int spacing, GlyphAtlas& atlas) {
  // Tallest first keeps rows tight; code order breaks ties so the layout is
  // the same on every run.
  std::vector<size_t> order(glyphs.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (glyphs[a].height != glyphs[b].height) return glyphs[a].height > glyphs[b].height;
    if (glyphs[a].width != glyphs[b].width) return glyphs[a].width > glyphs[b].width;
    return glyphs[a].code < glyphs[b].code;
  });
  for (int width = 64; width <= kMaxAtlasSide; width *= 2) {
    const int used = PlaceInRows(glyphs, order, spacing, width, atlas.boxes);
    if (used < 0) continue;
    const int height = NextPowerOfTwo(used);
    // A layout taller than wide is retried at double width: 70 rows used at width 64 round up to
    // 128, so 128 is tried next.
    if (height > width) continue;
    atlas.width = width;
    atlas.height = height;
    return true;
  }
  // The failed attempts have already written boxes, so the whole result is reset.
  atlas = GlyphAtlas{};
  return false;
}

std::vector<uint8_t> PaintAtlas(const std::vector<GlyphImage>& glyphs, const GlyphAtlas& atlas) {
  std::vector<uint8_t> pixels(static_cast<size_t>(atlas.width) * atlas.height * 4, 255);
  for (size_t p = 3; p < pixels.size(); p += 4) pixels[p] = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const GlyphImage& glyph = glyphs[i];
    const AtlasBox& box = atlas.boxes[i];
    for (int y = 0; y < box.height; ++y) {
      for (int x = 0; x < box.width; ++x) {
        const size_t at = (static_cast<size_t>(box.y + y) * atlas.width + box.x + x) * 4 + 3;
        pixels[at] = glyph.coverage[static_cast<size_t>(y) * glyph.width + x];
      }
    }
  }
  return pixels;
}

}  // namespace fontgen
