#pragma once
// The glyphs the card sheets are lettered with, rendered on first use from
// the outline fonts through the font generator's rasteriser and kept.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

#include "tools/fontgen/face_rasterizer.h"

namespace cardgen {

// Raised when a face file cannot be read or lacks a glyph; the message
// names the file and the code point.
class GlyphError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GlyphBook {
 public:
  explicit GlyphBook(std::string faces_dir) : faces_dir_(std::move(faces_dir)) {}

  // The glyph of `code` in the face file at that pixel size.
  const fontgen::GlyphImage& Get(const std::string& face, int pixel_size, uint32_t code);

  // The glyphs of a UTF-32 text set on one baseline, `tracking` pixels added
  // between neighbours, as one coverage bitmap.
  fontgen::GlyphImage Text(const std::string& face, int pixel_size, const std::u32string& text, int tracking);

 private:
  std::string faces_dir_;
  fontgen::FaceRasterizer rasterizer_;
  std::map<std::tuple<std::string, int, uint32_t>, fontgen::GlyphImage> glyphs_;
};

}  // namespace cardgen
