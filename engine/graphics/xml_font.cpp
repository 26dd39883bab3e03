/*
 * Turns a BMFont XML description into glyph records and draws formatted text as textured quads.
 * Setup reads the scale sizes, then the glyphs, then the kernings, since each step needs the one
 * before, and finally makes the buffers. A draw formats into the text buffer, LayOut turns that
 * into vertices around the anchor, and Submit sends them with indices prepared in advance. The
 * buffers are reused, so each successful draw overwrites the previous text.
 */
#include "engine/graphics/xml_font.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/wide_format.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/graphics/xml_numbers.h"
#include "engine/platform/render/render.h"

namespace {

constexpr wchar_t kLineBreak = L'\n';

// A quad takes four vertices and six indices, so a full call of 2048 quads needs 8192 vertices and
// 12288 indices.
static_assert(ZCXmlFont::kQuadsPerDraw * 4 <= ZCRender::kVertexCapacity &&
                  ZCXmlFont::kQuadsPerDraw * 6 <= ZCRender::kIndexCapacity,
              "one draw call of the font must fit into the renderer's batch");

// A scale size of 0 in a damaged description counts as 1, so that texture
// coordinates stay finite.
float ScaleOf(uint32_t size) { return static_cast<float>(std::max<uint32_t>(size, 1u)); }

// A number that is no hot spot gives a share of 0, which starts the text at the anchor itself.
float ColumnShare(int hotSpot) { return IsHotSpot(hotSpot) ? HotSpotColumnFactor(hotSpot) : 0.0f; }
float RowShare(int hotSpot) { return IsHotSpot(hotSpot) ? HotSpotRowFactor(hotSpot) : 0.0f; }

}  // namespace

// Kerning moves this quad alone. With the pen at 100, a kerning of -2, an xoffset of 1 and a width
// of 10, the quad spans 99 to 109.
ZS_VERTEX* ZCXmlFontGlyph::WriteQuad(ZS_VERTEX* out, float penX, float penY, uint32_t previous) const {
    float x = penX;
    const auto pair = kerning.find(previous);
    if (pair != kerning.end()) x += static_cast<float>(pair->second);
    const float left = x + static_cast<float>(xoffset);
    const float top = penY + static_cast<float>(yoffset);
    const float right = left + static_cast<float>(width);
    const float bottom = top + static_cast<float>(height);
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {top, top, bottom, bottom};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        // This also resets the colour, which is why LayOut colours the vertices after all quads
        // are written.
        out[i] = ZS_VERTEX{};
        out[i].SetPosition(xs[i], ys[i], 0.0f);
        out[i].SetTexCoord(us[i], vs[i]);
    }
    return out + 4;
}

ZCXmlFont::ZCXmlFont() {
    state.word = (0u & ~ZCMeshQuad::kStateClear) | ZCMeshQuad::kStateSet;
}

// Texture, line metrics and buffers are left alone; Setup overwrites them.
void ZCXmlFont::Clear() {
    glyphs.clear();
    color = 0xFFFFFFFFu;
    hotSpot = HS_MID;
    loaded = false;
}

bool ZCXmlFont::Setup(const pugi::xml_document* document, ZCTexture* newTexture, int newMaxLength) {
    // Checked before Clear, so a refused call leaves the current font usable.
    if (!document || !newTexture) return false;
    Clear();
    texture = newTexture;
    const pugi::xml_node root = FontDescriptionRoot(*document);
    faceName = root.child("info").attribute("face").value();
    // pugixml answers an empty node for a missing element, so a description without characters is
    // no failure: the font loads and draws nothing.
    const pugi::xml_node common = root.child("common");
    lineHeight = AttributeUnsigned(common, "lineHeight");
    base = AttributeUnsigned(common, "base");
    scaleWidth = AttributeUnsigned(common, "scaleW");
    scaleHeight = AttributeUnsigned(common, "scaleH");
    ReadGlyphs(root.child("chars"));
    ReadKernings(root.child("kernings"));
    Reserve(newMaxLength);
    loaded = true;
    return true;
}

void ZCXmlFont::ReadGlyphs(const pugi::xml_node& chars) {
    const float scaleW = ScaleOf(scaleWidth);
    const float scaleH = ScaleOf(scaleHeight);
    for (const pugi::xml_node& node : chars.children()) {
        // Comments and loose text between the elements are passed over.
        if (node.type() != pugi::node_element) continue;
        const uint32_t code = AttributeUnsigned(node, "id");
        if (glyphs.count(code) != 0) continue;  // the first glyph of a code wins
        ZCXmlFontGlyph& glyph = glyphs[code];
        glyph.font = this;
        const uint32_t x = AttributeUnsigned(node, "x");
        const uint32_t y = AttributeUnsigned(node, "y");
        glyph.width = AttributeUnsigned(node, "width");
        glyph.height = AttributeUnsigned(node, "height");
        glyph.xoffset = AttributeSigned(node, "xoffset");
        glyph.yoffset = AttributeSigned(node, "yoffset");
        glyph.xadvance = AttributeUnsigned(node, "xadvance");
        // Pixels become fractions of the atlas: x 64 and width 16 on a scale of 256 give u0 = 0.25
        // and u1 = 80 / 256 = 0.3125.
        glyph.u0 = static_cast<float>(x) / scaleW;
        glyph.v0 = static_cast<float>(y) / scaleH;
        glyph.u1 = static_cast<float>(x + glyph.width) / scaleW;
        glyph.v1 = static_cast<float>(y + glyph.height) / scaleH;
    }
}

void ZCXmlFont::ReadKernings(const pugi::xml_node& kernings) {
    for (const pugi::xml_node& node : kernings.children()) {
        if (node.type() != pugi::node_element) continue;
        // The amount is stored with the second character under the code of the first, because
        // WriteQuad looks back from the glyph being placed. A pair whose second character has no
        // glyph is dropped.
        const auto second = glyphs.find(AttributeUnsigned(node, "second"));
        if (second == glyphs.end()) continue;
        const uint32_t first = AttributeUnsigned(node, "first");
        // The first amount of a pair wins.
        second->second.kerning.emplace(first, static_cast<int32_t>(AttributeUnsigned(node, "amount")));
    }
}

void ZCXmlFont::Reserve(int newMaxLength) {
    maxLength = std::max(newMaxLength, 0);
    // One slot more than the text length leaves room for the terminating zero. A length of 600
    // gives 601 slots and 2404 vertices.
    const size_t slots = static_cast<size_t>(maxLength) + 1;
    vertices.assign(slots * 4, ZS_VERTEX{});
    text.assign(slots, L'\0');
    // Each draw call carries at most one batch of quads, so one batch's
    // indices serve every chunk and never pass the 16-bit range.
    const size_t quads = std::min<size_t>(slots, kQuadsPerDraw);
    indices.resize(quads * 6);
    for (size_t k = 0; k < quads; ++k) {
        const auto first = static_cast<uint16_t>(4 * k);
        // Two triangles share the diagonal from corner 0 to corner 2: quad 1 gets 4, 5, 6 and 4,
        // 6, 7. The highest index of a full batch is 8191.
        const uint16_t quad[6] = {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
                                  first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3)};
        std::copy(quad, quad + 6, indices.begin() + static_cast<ptrdiff_t>(k * 6));
    }
}

// The pointer leads into the glyph map and is valid until the next Clear or Setup.
const ZCXmlFontGlyph* ZCXmlFont::FindGlyph(uint32_t code) const {
    const auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

float ZCXmlFont::GetLineWidth(const wchar_t* line) const {
    if (!loaded || !line) return 0.0f;
    uint32_t width = 0;
    // Stopping at a line break lets LayOut pass the rest of the text and still measure one line.
    // Characters without a glyph add nothing, matching the layout.
    for (const wchar_t* c = line; *c && *c != kLineBreak; ++c) {
        if (const ZCXmlFontGlyph* glyph = FindGlyph(static_cast<uint32_t>(*c))) width += glyph->xadvance;
    }
    return static_cast<float>(width);
}

float ZCXmlFont::GetLineOffsetX(const wchar_t* line) const {
    return -GetLineWidth(line) * ColumnShare(hotSpot);
}

float ZCXmlFont::GetBlockOffsetY(const wchar_t* block) const {
    if (!loaded || !block) return 0.0f;
    // A text without breaks is one line. Two lines of height 20 with a row share of 0.5 start at
    // -20.
    uint32_t lines = 1;
    for (const wchar_t* c = block; *c; ++c) {
        if (*c == kLineBreak) ++lines;
    }
    return -static_cast<float>(lineHeight) * static_cast<float>(lines) * RowShare(hotSpot);
}

int ZCXmlFont::DrawFormat(float x, float y, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = DrawFormatV(x, y, format, args);
    va_end(args);
    return result;
}

int ZCXmlFont::DrawFormatV(float x, float y, const wchar_t* format, va_list args) {
    if (!loaded || text.empty()) return 0;
    const int result = FormatWideV(text.data(), text.size(), format, args);
    // Returning here leaves the transform at its previous position.
    if (result == 0 || result == -1) return result;
    const int quads = LayOut(text.data());
    // The vertices are laid out around (0, 0) and the anchor goes into the transform, so rotation
    // and parents act on the text as a block.
    transform.SetPosition(x, y, 0.0f);
    Submit(quads);
    return result;
}

// The vertex buffer cannot overflow: a character gives at most one quad, and Reserve made room for
// one quad per text slot.
int ZCXmlFont::LayOut(const wchar_t* line) {
    float penX = GetLineOffsetX(line);
    float penY = GetBlockOffsetY(line);
    uint32_t previous = 0;
    int quads = 0;
    ZS_VERTEX* out = vertices.data();
    for (const wchar_t* c = line; *c; ++c) {
        if (*c == kLineBreak) {
            penY += static_cast<float>(lineHeight);
            // Each line is aligned by its own width, measured from the character after the break.
            penX = GetLineOffsetX(c + 1);
            continue;
        }
        const auto code = static_cast<uint32_t>(*c);
        const ZCXmlFontGlyph* glyph = FindGlyph(code);
        if (!glyph) continue;  // no quad, no advance, and the kerning looks past it
        out = glyph->WriteQuad(out, penX, penY, previous);
        ++quads;
        previous = code;
        penX += static_cast<float>(glyph->xadvance);
    }
    for (int i = 0; i < quads * 4; ++i) vertices[static_cast<size_t>(i)].color = color;
    return quads;
}

void ZCXmlFont::Submit(int quads) {
    if (!gRender || quads == 0) return;
    // The parents are combined once, and all calls below share the resulting world transform.
    ZS_TRANSFORM global;
    transform.GetGlobal(global);
    gRender->SetWorldTransform(global);
    // A text longer than one batch goes in several calls of whole quads.
    for (int first = 0; first < quads; first += kQuadsPerDraw) {
        // For example, 5000 quads go out as 2048, 2048 and 904. The vertex pointer advances while
        // the indices start at 0 again, so they count from the chunk's own first vertex.
        const int count = std::min(quads - first, kQuadsPerDraw);
        gRender->DrawVertices(vertices.data() + static_cast<ptrdiff_t>(first) * 4, texture, &state,
                              count * 4, indices.data(), count * 6);
    }
}
