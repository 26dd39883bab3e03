#pragma once
// Renders the glyphs of an outline font at one pixel size with FreeType.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fontgen {

// One rendered glyph: its coverage bitmap (one byte a pixel, rows top down)
// and its placement relative to the pen on the baseline.
struct GlyphImage {
  uint32_t code = 0;
  int width = 0;
  int height = 0;
  int left = 0;     // pixels from the pen to the bitmap's left edge
  int top = 0;      // pixels from the baseline up to the bitmap's top edge
  int advance = 0;  // pen step after the glyph, whole pixels
  std::vector<uint8_t> coverage;
};

struct RasterFace {
  std::string face_name;  // family name, e.g. "DejaVu Sans"
  bool bold = false;
  bool italic = false;
  int pixel_size = 0;
  int line_height = 0;  // baseline to baseline
  int base = 0;         // top of a line to its baseline
  std::vector<GlyphImage> glyphs;  // in the order of the requested codes
};

// Owns one FreeType library instance for as long as it lives.
class FaceRasterizer {
 public:
  FaceRasterizer();
  ~FaceRasterizer();
  FaceRasterizer(const FaceRasterizer&) = delete;
  FaceRasterizer& operator=(const FaceRasterizer&) = delete;

  // Renders every code of `codes` from the font file at `pixel_size`. Fails
  // (false, error set) when the file cannot be opened or a code has no glyph
  // in it: a font set that silently lacks characters would show gaps.
  bool Rasterize(const std::string& path, int pixel_size, const std::vector<uint32_t>& codes,
                 RasterFace& out, std::string& error);

 private:
  struct Library;
  std::unique_ptr<Library> library_;
};

}  // namespace fontgen
