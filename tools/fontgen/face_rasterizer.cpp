/*
 * Opens a font file with FreeType and copies its metrics and rendered glyphs into plain structs in
 * whole pixels. Rasterize sizes the face, fills the face-wide fields and then has RenderGlyph fill
 * one image per requested code, in request order. A face has one glyph slot that each load
 * overwrites, so a bitmap must be copied out before the next code is loaded.
 */
#include "tools/fontgen/face_rasterizer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace fontgen {
namespace {

// FreeType measures in 26.6 fixed point; the fonts use whole pixels.
int RoundToPixels(FT_Pos value) { return static_cast<int>(std::lround(value / 64.0)); }

// At least four hexadecimal digits: 0x41 gives "U+0041", 0x1F600 gives "U+1F600".
std::string CodeText(uint32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
  return text;
}

// Closes the face on every return path of Rasterize, so before the library that made it is shut
// down.
struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

bool RenderGlyph(FT_Face face, uint32_t code, GlyphImage& glyph, std::string& error) {
  const FT_UInt index = FT_Get_Char_Index(face, code);
  // Index 0 is FreeType's answer for a code the face lacks; loading it would draw the font's
  // missing-glyph shape instead.
  if (index == 0) {
    error = "the face has no glyph for " + CodeText(code);
    return false;
  }
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
    error = "cannot render " + CodeText(code);
    return false;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Blank glyphs come without a bitmap; all others must be 8-bit coverage.
  if (bitmap.rows > 0 && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
    error = "unexpected bitmap format for " + CodeText(code);
    return false;
  }
  glyph.code = code;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  // 64 units make a pixel: an advance of 608 is 9.5 pixels and becomes 10.
  glyph.advance = RoundToPixels(slot->advance.x);
  // The copy has no padding between rows. A blank glyph gets an empty vector and skips the loop,
  // but keeps its advance.
  glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
  for (int y = 0; y < glyph.height; ++y) {
    // A negative pitch means the rows are stored bottom up.
    const int pitch = bitmap.pitch;
    // A row in memory may be longer than the glyph is wide. With 3 rows and a pitch of -8, the top
    // row starts at byte 16.
    const unsigned char* row = pitch >= 0 ? bitmap.buffer + static_cast<size_t>(y) * pitch
                                          : bitmap.buffer + static_cast<size_t>(glyph.height - 1 - y) * -pitch;
    std::copy(row, row + glyph.width, glyph.coverage.begin() + static_cast<size_t>(y) * glyph.width);
  }
  return true;
}

}  // namespace

struct FaceRasterizer::Library {
  FT_Library handle = nullptr;
};

FaceRasterizer::FaceRasterizer() : library_(std::make_unique<Library>()) {
  // A failed start leaves a null handle, which Rasterize reports on each call.
  if (FT_Init_FreeType(&library_->handle) != 0) library_->handle = nullptr;
}

FaceRasterizer::~FaceRasterizer() {
  if (library_->handle) FT_Done_FreeType(library_->handle);
}

bool FaceRasterizer::Rasterize(const std::string& path, int pixel_size,
                               const std::vector<uint32_t>& codes, RasterFace& out,
                               std::string& error) {
  if (!library_->handle) {
    error = "FreeType did not start";
    return false;
  }
  FT_Face raw = nullptr;
  if (FT_New_Face(library_->handle, path.c_str(), 0, &raw) != 0) {
    error = "cannot open the font file " + path;
    return false;
  }
  FacePtr face(raw);
  // Bitmap-only fonts are refused. A width of 0 tells FreeType to use the height for both.
  if (!FT_IS_SCALABLE(face.get()) ||
      FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixel_size)) != 0) {
    error = "cannot size " + path + " to " + std::to_string(pixel_size) + " pixels";
    return false;
  }
  // Reset only once the face is open and sized: an earlier failure leaves the caller's value
  // alone, a missing glyph leaves it partly filled.
  out = RasterFace{};
  out.face_name = face->family_name ? face->family_name : "";
  out.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  out.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  out.pixel_size = pixel_size;
  out.line_height = RoundToPixels(face->size->metrics.height);
  out.base = RoundToPixels(face->size->metrics.ascender);
  out.glyphs.resize(codes.size());
  for (size_t i = 0; i < codes.size(); ++i) {
    if (!RenderGlyph(face.get(), codes[i], out.glyphs[i], error)) {
      error = path + ": " + error;
      return false;
    }
  }
  return true;
}

}  // namespace fontgen
