/*
 * Sets a line of text in passes: each distinct character is rasterised once, a pen walk fixes the
 * positions, the inked boxes are joined into one extent, and the glyphs are painted into a bitmap
 * of that size. Vertical glyph metrics count upwards from the baseline, while bitmap rows run
 * downwards. DecodeUtf8 produces the UTF-32 form that SetTextLine takes.
 */
#include "tools/fontgen/text_line.h"

#include <algorithm>
#include <map>
#include <vector>

namespace fontgen {

bool SetTextLine(FaceRasterizer& rasterizer, const std::string& face_path, int pixel_size,
                 const std::u32string& text, int tracking, GlyphImage& out, std::string& error) {
  out = GlyphImage{};
  if (text.empty()) return true;
  std::vector<uint32_t> codes;
  for (char32_t c : text)
    if (std::find(codes.begin(), codes.end(), static_cast<uint32_t>(c)) == codes.end())
      codes.push_back(static_cast<uint32_t>(c));
  RasterFace face;
  if (!rasterizer.Rasterize(face_path, pixel_size, codes, face, error)) return false;
  std::map<uint32_t, const GlyphImage*> glyphs;
  // These pointers refer into face.glyphs, so face must stay unchanged while they are used.
  for (const GlyphImage& g : face.glyphs) glyphs[g.code] = &g;
  std::map<std::pair<uint32_t, uint32_t>, int> kerning;
  for (const KerningPair& k : face.kernings) kerning[{k.first, k.second}] = k.amount;

  // Pen positions first, then the extents of the inked pixels.
  std::vector<int> pens;
  int pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const uint32_t code = static_cast<uint32_t>(text[i]);
    if (i > 0) {
      const auto k = kerning.find({static_cast<uint32_t>(text[i - 1]), code});
      if (k != kerning.end()) pen += k->second;
    }
    pens.push_back(pen);
    // Tracking follows the last character too: advances 10 and 12 with tracking 1 end the pen at
    // 24.
    pen += glyphs[code]->advance + tracking;
  }
  bool any = false;
  int left = 0, right = 0, top = 0, bottom = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const GlyphImage& g = *glyphs[static_cast<uint32_t>(text[i])];
    if (g.width <= 0 || g.height <= 0) continue;
    // A glyph with top 9 and height 12 has its bottom at -3, below the baseline.
    const int l = pens[i] + g.left, r = l + g.width, t = g.top, b = g.top - g.height;
    // The first inked glyph sets the extents; starting from the zeros would stretch the box to the
    // origin.
    if (!any) {
      left = l, right = r, top = t, bottom = b;
      any = true;
    } else {
      left = std::min(left, l), right = std::max(right, r);
      top = std::max(top, t), bottom = std::min(bottom, b);
    }
  }
  out.advance = pen;
  // A line of blanks keeps its advance but has no bitmap.
  if (!any) return true;
  out.width = right - left;
  out.height = top - bottom;
  out.left = left;
  out.top = top;
  out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    const GlyphImage& g = *glyphs[static_cast<uint32_t>(text[i])];
    // Both offsets are never negative for inked glyphs, since left is the smallest left edge and
    // top the highest top.
    const int x0 = pens[i] + g.left - left, y0 = top - g.top;
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        uint8_t& to = out.coverage[static_cast<size_t>(y0 + y) * out.width + x0 + x];
        // Kerned boxes can overlap; taking the maximum keeps a later glyph's empty pixels from
        // erasing earlier ink.
        to = std::max(to, g.coverage[static_cast<size_t>(y) * g.width + x]);
      }
    }
  }
  return true;
}

// On failure, out keeps the characters decoded before the malformed one.
bool DecodeUtf8(const std::string& text, std::u32string& out) {
  out.clear();
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t code = 0;
    if (byte < 0x80) {
      code = byte;
    } else if ((byte & 0xE0) == 0xC0) {
      code = byte & 0x1F, extra = 1;
    } else if ((byte & 0xF0) == 0xE0) {
      code = byte & 0x0F, extra = 2;
    } else if ((byte & 0xF8) == 0xF0) {
      code = byte & 0x07, extra = 3;
    } else {
      return false;
    }
    if (i + static_cast<size_t>(extra) >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233, U+00E9.
      code = (code << 6) | (next & 0x3F);
    }
    out.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

}  // namespace fontgen
