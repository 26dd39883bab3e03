#pragma once
// One line of text set from an outline font into a single coverage bitmap:
// the glyphs the rasteriser renders, placed on one baseline with the face's
// kerning and optional extra spacing. The data-set tools that letter
// pictures (splashes, logos) paint with it.
#include <cstdint>
#include <string>

#include "tools/fontgen/face_rasterizer.h"

namespace fontgen {

// The text's coverage as one glyph image: `left` and `top` place it relative
// to the first pen position on the baseline, `advance` is the pen after the
// last glyph. False (error set) when the face cannot be read or lacks a
// character; an empty text gives an empty image.
bool SetTextLine(FaceRasterizer& rasterizer, const std::string& face_path, int pixel_size,
                 const std::u32string& text, int tracking, GlyphImage& out, std::string& error);

// UTF-8 to UTF-32; false for malformed bytes.
bool DecodeUtf8(const std::string& text, std::u32string& out);

}  // namespace fontgen
