/*
 * Get renders a glyph once per face, size and code point and answers later requests from the map.
 * Text fetches its glyphs through Get, measures their common box around the baseline, then merges
 * them into one new bitmap.
 */
#include "tools/cardgen/glyph_book.h"

#include <algorithm>
#include <vector>

namespace cardgen {

// The reference stays valid as more glyphs are added, since inserting into a std::map moves no
// entries; Text relies on this when it collects pointers. A failed rendering throws before
// anything is stored.
const fontgen::GlyphImage& GlyphBook::Get(const std::string& face, int pixel_size, uint32_t code) {
  const auto key = std::make_tuple(face, pixel_size, code);
  const auto found = glyphs_.find(key);
  if (found != glyphs_.end()) return found->second;
  fontgen::RasterFace raster;
  std::string error;
  if (!rasterizer_.Rasterize(faces_dir_ + "/" + face, pixel_size, {code}, raster, error))
    throw GlyphError(error);
  return glyphs_.emplace(key, raster.glyphs.at(0)).first->second;
}

fontgen::GlyphImage GlyphBook::Text(const std::string& face, int pixel_size, const std::u32string& text,
                                    int tracking) {
  std::vector<const fontgen::GlyphImage*> glyphs;
  for (char32_t code : text) glyphs.push_back(&Get(face, pixel_size, static_cast<uint32_t>(code)));
  // Extents relative to the first pen position on the baseline.
  int pen = 0, left = 0, right = 0, top = 0, bottom = 0;
  bool any = false;
  std::vector<int> pens;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const fontgen::GlyphImage& g = *glyphs[i];
    pens.push_back(pen);
    // A glyph without ink, such as a space, moves the pen but does not widen the box.
    if (g.width > 0 && g.height > 0) {
      // Heights count upward from the baseline: top 10 and height 13 give a bottom of -3, a
      // descender of three pixels.
      const int l = pen + g.left, r = l + g.width, t = g.top, b = g.top - g.height;
      if (!any) {
        left = l, right = r, top = t, bottom = b;
        any = true;
      } else {
        left = std::min(left, l), right = std::max(right, r), top = std::max(top, t),
        bottom = std::min(bottom, b);
      }
    }
    pen += g.advance + tracking;
  }
  fontgen::GlyphImage out;
  if (!any) return out;
  out.width = right - left;
  out.height = top - bottom;
  out.left = left;
  out.top = top;
  out.advance = pen;
  out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const fontgen::GlyphImage& g = *glyphs[i];
    const int x0 = pens[i] + g.left - left, y0 = top - g.top;
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        uint8_t& to = out.coverage[static_cast<size_t>(y0 + y) * out.width + x0 + x];
        // Taking the larger coverage lets glyphs overlap under negative tracking without exceeding
        // 255.
        to = std::max(to, g.coverage[static_cast<size_t>(y) * g.width + x]);
      }
    }
  }
  return out;
}

}  // namespace cardgen
