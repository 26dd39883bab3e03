#pragma once

#include <memory>
#include <string>

#include "engine/graphics/bitmap_font.h"

// The glyph font of the list and line boxes: the description's "font" element
// read against the texture, with the shortest text buffer. Null when the
// description is missing (or there is no resource manager); the document is
// given back once read.
std::unique_ptr<ZCBitmapFont> MakeWidgetFont(const std::string& description, const std::string& textureName);

// Gives the font's texture back and shows the default texture; the glyph
// tables stay. Nothing for a null font.
void GiveBackWidgetFontTexture(ZCBitmapFont* font);

// Puts the texture back on a font that shows the default texture.
void RestoreWidgetFontTexture(ZCBitmapFont* font, const std::string& textureName);
