#pragma once

#include <cstdarg>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "engine/graphics/hot_spot.h"
#include "engine/graphics/mesh_quad.h"

class ZCTexture;

// One character of a glyph font: its corners in the texture and its pixel
// box, placement and advance.
struct ZS_BITMAP_GLYPH {
    int32_t code = 0;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
    int32_t width = 0;
    int32_t height = 0;
    int32_t xoffset = 0;
    int32_t yoffset = 0;
    int32_t xadvance = 0;
};

// Draws wide text glyph by glyph, one quad draw per character, from a BMFont
// XML description: the list box and the line box place each character
// themselves (caret, scrolling). Characters the font lacks are drawn as "?".
// Texts are drawn from their top-left point. Main thread only.
class ZCBitmapFont {
public:
    static constexpr int kMinTextLength = 600;
    static constexpr int32_t kStandIn = 63;  // "?"

    // Buffers of max(maxLength, 600) characters, then Read.
    ZCBitmapFont(const pugi::xml_node& description, ZCTexture* texture, int maxLength);
    ZCBitmapFont(const ZCBitmapFont&) = delete;
    ZCBitmapFont& operator=(const ZCBitmapFont&) = delete;

    // Reads the description (a document or its "font" element) against the
    // texture, which the quad then shows whole. -1 when no glyph was read
    // (also without a texture), else 1.
    int Read(const pugi::xml_node& description, ZCTexture* texture);

    // Draws the glyph of the code, or of "?" when it has none, with its
    // offsets at (x, y); answers its advance, 0 when neither exists.
    int DrawGlyph(int32_t code, float x, float y);
    void DrawText(float x, float y, const wchar_t* text);
    // Formats at the maximum length and draws what came out; 0 (no
    // characters) draws nothing. Answers the formatting result.
    int DrawFormat(float x, float y, const wchar_t* format, ...);

    // Width of the text up to its first line break, spacing and the quad's
    // horizontal scale included; 0 when no glyph was read.
    float GetLineWidth(const wchar_t* text) const;
    int GetAdvance(int32_t code) const;
    int GetLineOffsetX(const wchar_t* text) const;
    int GetBlockOffsetY(const wchar_t* text) const;
    int GetLineHeight() const { return lineHeight; }

    void SetColor(uint32_t argb) { quad.SetColor(argb); }
    void SetAlpha(float alpha) { quad.SetAlpha(alpha); }
    void SetLetterSpacing(int value) { letterSpacing = value; }
    void SetLineSpacing(int value) { lineSpacing = value; }
    int GetGlyphCount() const { return glyphCount; }
    int GetMaxLength() const { return maxLength; }
    ZCMeshQuad& GetQuad() { return quad; }

private:
    const ZS_BITMAP_GLYPH* Find(int32_t code) const;
    float ScaleX() const;

    ZCMeshQuad quad;
    int glyphCount = 0;
    int letterSpacing = 0;
    int lineSpacing = 0;
    int lineHeight = 0;
    std::unordered_map<int32_t, ZS_BITMAP_GLYPH> glyphs;
    std::vector<wchar_t> wideText;
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;
    int alignment = HS_UL;
    int maxLength = kMinTextLength;
};
