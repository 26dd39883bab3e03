#pragma once
// The font files' text: a font's description in the BMFont XML layout and
// the font list that the game's font manager reads.
#include <string>

#include "tools/fontgen/face_rasterizer.h"
#include "tools/fontgen/font_settings.h"
#include "tools/fontgen/glyph_atlas.h"

namespace fontgen {

enum class DescriptionKind {
  kXmlFont,    // info, common, pages, chars and kernings: the batched text renderer
  kGlyphFont,  // the same without kernings: the glyph-by-glyph font of the edit widgets
};

// File names of a font's outputs inside the font folder.
std::string TextureFileName(const FontEntry& font);
std::string XmlFileName(const FontEntry& font);
std::string GlyphFileName(const FontEntry& font);

// "<repository> <file>": a resource name found only in the font repository.
std::string ResourceName(const FontSettings& settings, const std::string& file);

// The description of one font whose glyphs sit in `atlas`, saved as
// `texture_file`. Glyph coordinates are atlas pixels; "scaleW" and "scaleH"
// are the atlas size; "yoffset" is measured down from the line's top.
std::string WriteFontDescription(const RasterFace& face, const GlyphAtlas& atlas,
                                 const std::string& texture_file, DescriptionKind kind);

// "fonts.xml": one element per font with its name, texture and description.
std::string WriteFontList(const FontSettings& settings);

}  // namespace fontgen
