#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/transform.h"
#include "engine/graphics/hot_spot.h"
#include "engine/platform/render/render_state.h"
#include "engine/platform/render/vertex.h"

namespace pugi {
class xml_document;
class xml_node;
}
class ZCTexture;
class ZCXmlFont;

// One character of an XML font: its box in the atlas, its placement against
// the pen and the kerning amounts against the characters that may precede it.
struct ZCXmlFontGlyph {
    ZCXmlFont* font = nullptr;
    uint32_t width = 10;  // pixels
    uint32_t height = 10;
    int32_t xoffset = 0;
    int32_t yoffset = 0;
    uint32_t xadvance = 0;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
    std::unordered_map<uint32_t, int32_t> kerning;  // preceding code -> amount

    // Writes the glyph's four vertices for the pen position, shifted by the
    // kerning against the previous code (the pen itself does not move), and
    // answers the pointer after them.
    ZS_VERTEX* WriteQuad(ZS_VERTEX* out, float penX, float penY, uint32_t previous) const;
};

// The engine's text renderer for everything but the edit widgets: a bitmap
// font with kerning read from a BMFont XML description. It formats a wide
// text with the engine's printf, lays the glyphs out as quads aligned by its
// hot spot and draws the whole text in one batched draw. Users set colour,
// hot spot and transform before each draw. Callers with a finished text pass
// it through a "%s" format, never as the format. Main thread only.
class ZCXmlFont {
public:
    // The longest text one draw call can carry: the renderer's batch holds
    // this many quads.
    static constexpr int kQuadsPerDraw = 2048;

    ZCXmlFont();
    ZCXmlFont(const ZCXmlFont&) = delete;
    ZCXmlFont& operator=(const ZCXmlFont&) = delete;

    // False without a document or texture. Otherwise reads the description,
    // takes the texture (not owned), makes the buffers for texts of up to
    // maxLength characters and marks the font loaded.
    bool Setup(const pugi::xml_document* document, ZCTexture* texture, int maxLength);
    // Forgets every glyph; colour, hot spot and loaded flag back to their defaults.
    void Clear();
    // Buffers for texts of up to maxLength characters, made once.
    void Reserve(int maxLength);

    // Formats the text and draws it with its anchor (the hot spot of the
    // text block) at (x, y). Answers the formatting result: 0 (empty) or -1
    // (too long for the buffer) draw nothing. Nothing while not loaded.
    int DrawFormat(float x, float y, const wchar_t* format, ...);
    int DrawFormatV(float x, float y, const wchar_t* format, va_list args);

    // Sum of the advances of the characters before the first line break that
    // have glyphs (kerning not counted); 0 while not loaded.
    float GetLineWidth(const wchar_t* text) const;
    // Pen start of the text's first line for the hot spot's column.
    float GetLineOffsetX(const wchar_t* text) const;
    // Top of the text block for the hot spot's row.
    float GetBlockOffsetY(const wchar_t* text) const;
    uint32_t GetLineHeight() const { return lineHeight; }
    // Overrides the description's line height until the font is set up again.
    void SetLineHeight(uint32_t value) { lineHeight = value; }

    void SetColor(uint32_t argb) { color = argb; }
    void SetColorF(const ZOR::ZS_COLORf& value) { color = value.GetARGB(); }
    uint32_t GetColor() const { return color; }
    void SetHotSpot(int value) { hotSpot = value; }
    int GetHotSpot() const { return hotSpot; }
    ZS_TRANSFORM& GetTransform() { return transform; }
    void SetParent(ZS_TRANSFORM* parent) { transform.parent = parent; }
    ZCTexture* GetTexture() const { return texture; }
    void SetTexture(ZCTexture* value) { texture = value; }

    bool IsLoaded() const { return loaded; }
    const std::string& GetFaceName() const { return faceName; }
    uint32_t GetBase() const { return base; }
    const ZCXmlFontGlyph* FindGlyph(uint32_t code) const;
    size_t GetGlyphCount() const { return glyphs.size(); }
    int GetMaxLength() const { return maxLength; }

private:
    void ReadGlyphs(const pugi::xml_node& chars);
    void ReadKernings(const pugi::xml_node& kernings);
    // Writes the quads of the text into the vertex buffer; answers their number.
    int LayOut(const wchar_t* text);
    void Submit(int quads);

    std::string faceName;
    uint32_t lineHeight = 0;
    uint32_t base = 0;
    uint32_t scaleWidth = 0;
    uint32_t scaleHeight = 0;
    ZCTexture* texture = nullptr;
    std::unordered_map<uint32_t, ZCXmlFontGlyph> glyphs;
    bool loaded = false;
    uint32_t color = 0xFFFFFFFFu;
    int hotSpot = HS_MID;
    ZS_RENDER_STATE state;
    ZS_TRANSFORM transform;
    int maxLength = 0;
    std::vector<ZS_VERTEX> vertices;
    std::vector<uint16_t> indices;
    std::vector<wchar_t> text;
};
