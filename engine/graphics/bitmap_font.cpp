/*
 * Reads the glyph boxes of a bitmap font from XML and draws text by placing one textured quad per
 * character. Read turns pixel boxes into texture fractions once, so drawing only looks glyphs up
 * by character code. DrawText shifts each line by GetLineOffsetX and the whole block by
 * GetBlockOffsetY, which take `alignment` apart into a column (remainder by 3) and a row (quotient
 * by 3). Nothing is drawn until Read has found glyphs, and Read resets the alignment, so set it
 * afterwards.
 */
#include "engine/graphics/bitmap_font.h"

#include <algorithm>

#include "engine/core/saturating_int.h"
#include "engine/core/wide_format.h"
#include "engine/graphics/hot_spot.h"
#include "engine/graphics/xml_numbers.h"
#include "engine/platform/render/texture.h"

namespace {

constexpr wchar_t kLineBreak = L'\n';

}  // namespace

// Read's result is dropped: after a failed read the font exists but has no glyphs, and its text
// draws nothing.
ZCBitmapFont::ZCBitmapFont(const pugi::xml_node& description, ZCTexture* texture, int length)
    : maxLength(std::max(length, kMinTextLength)) {
    wideText.assign(static_cast<size_t>(maxLength), L'\0');
    Read(description, texture);
}

// The old glyphs go first, so a failed read leaves an empty font and not the previous one. Answers
// -1 as well when the description holds no "char" elements; pugixml gives null nodes for missing
// children, so the loop simply does not run.
int ZCBitmapFont::Read(const pugi::xml_node& description, ZCTexture* texture) {
    glyphs.clear();
    glyphCount = 0;
    alignment = HS_UL;
    // Without a texture no corner can be computed: nothing is read.
    if (!texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) return -1;
    textureWidth = static_cast<float>(texture->GetWidth());
    textureHeight = static_cast<float>(texture->GetHeight());
    const pugi::xml_node root = FontDescriptionRoot(description);
    lineHeight = AttributeSigned(root.child("common"), "lineHeight");
    for (const pugi::xml_node& node : root.child("chars").children("char")) {
        ZS_BITMAP_GLYPH glyph;
        glyph.code = AttributeSigned(node, "id");
        const int32_t x = AttributeSigned(node, "x");
        const int32_t y = AttributeSigned(node, "y");
        glyph.width = AttributeSigned(node, "width");
        glyph.height = AttributeSigned(node, "height");
        glyph.xoffset = AttributeSigned(node, "xoffset");
        glyph.yoffset = AttributeSigned(node, "yoffset");
        glyph.xadvance = AttributeSigned(node, "xadvance");
        glyph.u0 = static_cast<float>(x) / textureWidth;
        glyph.v0 = static_cast<float>(y) / textureHeight;
        // With x 64, width 32 and a texture 256 wide, u0 is 0.25 and u1 is 0.375. x is widened
        // before the addition so that extreme values in the file cannot overflow.
        glyph.u1 = static_cast<float>(static_cast<int64_t>(x) + glyph.width) / textureWidth;
        glyph.v1 = static_cast<float>(static_cast<int64_t>(y) + glyph.height) / textureHeight;
        glyphs[glyph.code] = glyph;  // a later glyph of a code replaces the earlier
        ++glyphCount;
    }
    quad.SetTexture(texture, nullptr);
    quad.SetHotSpot(HS_MID, 0.0f, 0.0f);
    return glyphCount == 0 ? -1 : 1;
}

// The pointer leads into `glyphs` and is good only until the next Read clears them.
const ZS_BITMAP_GLYPH* ZCBitmapFont::Find(int32_t code) const {
    const auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

// Without a transform text can still be measured, at scale 1, though DrawGlyph draws nothing.
float ZCBitmapFont::ScaleX() const { return quad.transform ? quad.transform->scale.x : 1.0f; }

// A code without a glyph is drawn as kStandIn, if the font has that one. The advance returned is
// unscaled; DrawText applies the scale and the letter spacing.
int ZCBitmapFont::DrawGlyph(int32_t code, float x, float y) {
    const ZS_BITMAP_GLYPH* glyph = Find(code);
    if (!glyph) glyph = Find(kStandIn);
    if (!glyph || !quad.transform) return 0;
    const ZS_VECTOR3& scale = quad.transform->scale;
    quad.DrawPart(x + static_cast<float>(glyph->xoffset) * scale.x, y + static_cast<float>(glyph->yoffset) * scale.y,
                  glyph->u0, glyph->v0, glyph->u1, glyph->v1, static_cast<float>(glyph->width),
                  static_cast<float>(glyph->height));
    return glyph->xadvance;
}

void ZCBitmapFont::DrawText(float x, float y, const wchar_t* text) {
    if (!text) return;
    float dx = static_cast<float>(GetLineOffsetX(text));
    const float top = static_cast<float>(GetBlockOffsetY(text));
    int line = 0;
    float pen = 0.0f;
    for (const wchar_t* c = text; *c; ++c) {
        if (*c == kLineBreak) {
            ++line;
            pen = 0.0f;
            // Each line is aligned by its own width, measured from just after the break; at the
            // end of the text that is the terminator, which measures 0.
            dx = static_cast<float>(GetLineOffsetX(c + 1));
            continue;
        }
        // Advances come from the file: the pen may run past what an int
        // holds, so its integer part is taken in double and clamped.
        const auto glyphX = static_cast<float>(SaturateToInt32(static_cast<double>(x) + pen + dx));
        const float glyphY =
            top + static_cast<float>(line) * static_cast<float>(static_cast<int64_t>(lineHeight) + lineSpacing) + y;
        const int advance = DrawGlyph(static_cast<int32_t>(*c), glyphX, glyphY);
        // A zero advance skips the letter spacing too, so a character that drew nothing leaves no
        // gap.
        if (advance != 0) pen += static_cast<float>(static_cast<int64_t>(advance) + letterSpacing) * ScaleX();
    }
}

// The text is built in the font's own buffer, which the next call overwrites, so two threads must
// not format with one font at once. A result of 0 draws nothing.
int ZCBitmapFont::DrawFormat(float x, float y, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = FormatWideV(wideText.data(), wideText.size(), format, args);
    va_end(args);
    if (result != 0) DrawText(x, y, wideText.data());
    return result;
}

// Measures up to the first break or the end. Advances 10 and 12 with spacing 1 at scale 2 give (11
// + 13) * 2 = 48; the spacing after the last glyph counts too.
float ZCBitmapFont::GetLineWidth(const wchar_t* text) const {
    if (glyphCount == 0 || !text) return 0.0f;
    float width = 0.0f;
    for (const wchar_t* c = text; *c && *c != kLineBreak; ++c) {
        const ZS_BITMAP_GLYPH* glyph = Find(static_cast<int32_t>(*c));
        if (glyph && glyph->xadvance >= 1) {
            width += static_cast<float>(static_cast<int64_t>(glyph->xadvance) + letterSpacing) * ScaleX();
        }
    }
    return width;
}

int ZCBitmapFont::GetAdvance(int32_t code) const {
    const ZS_BITMAP_GLYPH* glyph = Find(code);
    return glyph ? glyph->xadvance : 0;
}

int ZCBitmapFont::GetLineOffsetX(const wchar_t* text) const {
    // Held in 64 bits so that negating it cannot overflow. A width of 101 gives -50 when centred,
    // as the division drops the half, and -101 when aligned right.
    const int64_t width = SaturateToInt32(static_cast<double>(GetLineWidth(text)));
    switch (alignment % 3) {
        case 1: return SaturateToInt32(-width / 2);
        case 2: return SaturateToInt32(-width);
        default: return 0;
    }
}

int ZCBitmapFont::GetBlockOffsetY(const wchar_t* text) const {
    // A text without breaks is one line, and a trailing break counts an empty line. Three lines of
    // height 20 make 60, so the block moves up by 30 for the middle row and by 60 for the bottom
    // one.
    int64_t lines = 1;
    for (const wchar_t* c = text; c && *c; ++c) {
        if (*c == kLineBreak) ++lines;
    }
    const int64_t height = SaturateToInt32(lines * static_cast<int64_t>(lineHeight));
    switch (alignment / 3) {
        case 1: return SaturateToInt32(-height / 2);
        case 2: return SaturateToInt32(-height);
        default: return 0;
    }
}
