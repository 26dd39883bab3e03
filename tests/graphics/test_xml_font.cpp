#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/graphics/xml_font.h"
#include "engine/platform/render/render.h"
#include "graphics/support/draw_fixture.h"
#include "graphics/support/font_files.h"

namespace {

using test::DrawnRuns;
using test::FindDrawn;
using test::PixelBox;
using test::TestGlyph;

// Boxes the same height as a line, as wide as their advance unless stated:
// each glyph lights exactly the cells it stands for.
const std::vector<TestGlyph> kBoxes = {
    {'W', 40, 30, 0, 0, 40},  // a full-width box
    {'A', 10, 30, 0, 0, 20},  // a narrow box with a gap after it
    {'V', 10, 30, 0, 0, 20},
    {'.', 0, 0, 0, 0, 0},     // takes no room at all
    {'-', 10, 10, 5, 10, 20, 8, 4},  // offsets, and a box elsewhere in the texture
};

class XmlFontDraw : public test::DrawFixture {
protected:
    void SetUp() override {
        test::DrawFixture::SetUp();
        white = SolidTexture(16, 16, 0xFFFFFFFF);
    }

    // A font of boxes with kerning A-V -3, for texts of up to maxLength.
    void MakeFont(int maxLength = 600) {
        pugi::xml_document document;
        test::ParseInto(document, test::FontDescription(30, 16, 16, kBoxes, {{'A', 'V', -3}}));
        ASSERT_TRUE(font.Setup(&document, white, maxLength));
    }

    ZCTexture* white = nullptr;
    ZCXmlFont font;
};

using Runs = std::vector<std::pair<int, int>>;

TEST(XmlFont, ReadsTheDescription) {
    pugi::xml_document document;
    std::vector<TestGlyph> glyphs = kBoxes;
    glyphs.push_back({'A', 99, 99, 0, 0, 99});  // a second glyph of a code is ignored
    glyphs.push_back({'n', 6, 8, -2, -3, 7, 32, 48});
    test::ParseInto(document, test::FontDescription(30, 64, 128, glyphs,
                                                    {{'A', 'V', -3}, {'A', 'V', 5}, {'A', 'Z', 4}, {'n', 'n', 1}}));
    ZCXmlFont font;
    ZCTexture* texture = reinterpret_cast<ZCTexture*>(&document);  // only held, never drawn here
    EXPECT_FALSE(font.Setup(nullptr, texture, 600));
    EXPECT_FALSE(font.Setup(&document, nullptr, 600));
    EXPECT_FALSE(font.IsLoaded());
    ASSERT_TRUE(font.Setup(&document, texture, 600));
    EXPECT_TRUE(font.IsLoaded());
    EXPECT_EQ(font.GetFaceName(), "Test Face");
    EXPECT_EQ(font.GetLineHeight(), 30u);
    EXPECT_EQ(font.GetBase(), 26u);
    EXPECT_EQ(font.GetGlyphCount(), kBoxes.size() + 1);
    EXPECT_EQ(font.GetMaxLength(), 600);

    const ZCXmlFontGlyph* a = font.FindGlyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->xadvance, 20u);
    const ZCXmlFontGlyph* n = font.FindGlyph('n');
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->font, &font);
    EXPECT_EQ(n->xoffset, -2);
    EXPECT_EQ(n->yoffset, -3);
    EXPECT_FLOAT_EQ(n->u0, 32.0f / 64.0f);
    EXPECT_FLOAT_EQ(n->v0, 48.0f / 128.0f);
    EXPECT_FLOAT_EQ(n->u1, 38.0f / 64.0f);
    EXPECT_FLOAT_EQ(n->v1, 56.0f / 128.0f);
    EXPECT_EQ(n->kerning.at('n'), 1);

    // The first amount of a pair counts; a pair of a missing glyph is dropped.
    const ZCXmlFontGlyph* v = font.FindGlyph('V');
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->kerning.size(), 1u);
    EXPECT_EQ(v->kerning.at('A'), -3);
    EXPECT_EQ(font.FindGlyph('Z'), nullptr);

    font.SetColor(0x12345678);
    font.SetHotSpot(HS_DR);
    font.Clear();
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_EQ(font.GetGlyphCount(), 0u);
    EXPECT_EQ(font.GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(font.GetHotSpot(), HS_MID);
    EXPECT_EQ(font.GetLineWidth(L"AAA"), 0.0f);
}

TEST(XmlFont, MeasuresLinesAndBlocksByHotSpot) {
    pugi::xml_document document;
    test::ParseInto(document, test::FontDescription(30, 16, 16, kBoxes, {{'A', 'V', -3}}));
    ZCXmlFont font;
    ZCTexture* texture = reinterpret_cast<ZCTexture*>(&document);
    ASSERT_TRUE(font.Setup(&document, texture, 600));
    // Kerning and characters without glyphs take no width.
    EXPECT_EQ(font.GetLineWidth(L"AV?W\nWWW"), 80.0f);
    const struct {
        int hotSpot;
        float x;
        float y;
    } cases[] = {{HS_UL, 0, 0},    {HS_MU, -40, 0},   {HS_UR, -80, 0},   {HS_ML, 0, -30}, {HS_MID, -40, -30},
                 {HS_MR, -80, -30}, {HS_DL, 0, -60}, {HS_MD, -40, -60}, {HS_DR, -80, -60}};
    for (const auto& c : cases) {
        font.SetHotSpot(c.hotSpot);
        EXPECT_EQ(font.GetLineOffsetX(L"AV?W\nWWW"), c.x) << "hot spot " << c.hotSpot;
        EXPECT_EQ(font.GetBlockOffsetY(L"AV?W\nWWW"), c.y) << "hot spot " << c.hotSpot;
    }
}

TEST_F(XmlFontDraw, AOneLineTextIsCentredOnItsHotSpot) {
    MakeFont();
    // Width 120, line height 30: the top-left corner is at (x - 60, y - 15).
    EXPECT_EQ(font.DrawFormat(500, 300, L"%s", L"WWW"), 3);
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(DrawnVertices(), 12);
    ExpectBox(FindDrawn(Finish()), 440, 285, 560, 315);
}

TEST_F(XmlFontDraw, TwoLinesAtTheLowerRightEndAtTheAnchor) {
    MakeFont();
    font.SetHotSpot(HS_DR);
    font.DrawFormat(600, 400, L"WW\nW");
    const test::TestImage image = Finish();
    ExpectBox(FindDrawn(image), 520, 340, 600, 400);
    EXPECT_EQ(DrawnRuns(image, 355), (Runs{{520, 600}}));
    EXPECT_EQ(DrawnRuns(image, 385), (Runs{{560, 600}}));
}

TEST_F(XmlFontDraw, KerningShiftsOnlyTheKernedGlyph) {
    MakeFont();
    font.SetHotSpot(HS_UL);
    font.DrawFormat(100, 100, L"AVA");  // V kerned by -3 against A
    font.DrawFormat(100, 200, L"AAA");
    const test::TestImage image = Finish();
    EXPECT_EQ(DrawnRuns(image, 115), (Runs{{100, 110}, {117, 127}, {140, 150}}));
    EXPECT_EQ(DrawnRuns(image, 215), (Runs{{100, 110}, {120, 130}, {140, 150}}));
}

TEST_F(XmlFontDraw, AMissingGlyphLeavesNoGapAndNoQuad) {
    MakeFont();
    font.SetHotSpot(HS_UL);
    // U+4E00 is not in the font: V follows A directly and still kerns against it.
    font.DrawFormat(100, 100, L"%s", L"A\x4E00V");
    EXPECT_EQ(DrawnVertices(), 8);
    EXPECT_EQ(DrawnRuns(Finish(), 115), (Runs{{100, 110}, {117, 127}}));
}

TEST_F(XmlFontDraw, OffsetsPlaceTheGlyphBoxAndColourTintsIt) {
    MakeFont();
    font.SetHotSpot(HS_UL);
    font.SetColor(0xFFFF0000);
    font.DrawFormat(100, 100, L"-");
    const test::TestImage image = Finish();
    ExpectBox(FindDrawn(image), 105, 110, 115, 120);
    EXPECT_EQ(test::Rgb(image, 110, 115), 0xFF0000u);
}

TEST_F(XmlFontDraw, TheFontTransformScalesAndFollowsItsParent) {
    MakeFont();
    font.SetHotSpot(HS_UL);
    ZS_TRANSFORM parent;
    parent.SetPosition(50, 20, 0);
    font.SetParent(&parent);
    font.GetTransform().SetScale(2, 1, 1);
    font.DrawFormat(100, 100, L"W");
    ExpectBox(FindDrawn(Finish()), 150, 120, 230, 150);
    font.SetParent(nullptr);
}

TEST_F(XmlFontDraw, ATextLongerThanTheMaximumDrawsNothing) {
    MakeFont(600);
    const std::wstring longest(600, L'A');
    const std::wstring tooLong(601, L'A');
    EXPECT_EQ(font.DrawFormat(0, 0, L"%s", tooLong.c_str()), -1);
    EXPECT_EQ(font.DrawFormat(0, 0, L""), 0);
    EXPECT_EQ(DrawCalls(), 0);
    EXPECT_EQ(font.DrawFormat(0, 0, L"%s", longest.c_str()), 600);
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(DrawnVertices(), 2400);
}

TEST_F(XmlFontDraw, ATextLongerThanOneBatchIsDrawnInChunks) {
    MakeFont(5000);
    // 4,999 glyphs that take no room, then a box: the box is quad 4,999, past
    // both the batch and the 16-bit index range of one call.
    std::wstring text(4999, L'.');
    text += L'W';
    font.SetHotSpot(HS_UL);
    EXPECT_EQ(font.DrawFormat(300, 300, L"%s", text.c_str()), 5000);
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_EQ(DrawnVertices(), 20000);
    ExpectBox(FindDrawn(Finish()), 300, 300, 340, 330);
}

TEST_F(XmlFontDraw, GeneratedTextWithStandInAndCyrillic) {
    pugi::xml_document document;
    const std::string folder = test::GeneratedFontFolder();
    ASSERT_TRUE(document.load_file((folder + "/font_big.xml").c_str())) << folder;
    ZCTexture* atlas = render().LoadTextureFromFile((folder + "/font_big.png").c_str());
    ASSERT_NE(atlas, render().GetDefaultTexture());
    ASSERT_TRUE(font.Setup(&document, atlas, 600));
    const wchar_t* text = L"Hello ? \u00C4\u0416";
    for (const wchar_t* c = text; *c; ++c) EXPECT_NE(font.FindGlyph(static_cast<uint32_t>(*c)), nullptr) << *c;

    font.SetColor(0xFFFFFF00);
    EXPECT_EQ(font.DrawFormat(512, 384, L"%s", text), 10);
    EXPECT_EQ(DrawnVertices(), 40);
    EXPECT_EQ(DrawCalls(), 1);
    const test::TestImage image = Finish("XmlFont.GeneratedText");
    // Centred: the ink lies within the line's advance box around the anchor.
    const PixelBox box = FindDrawn(image);
    ASSERT_FALSE(box.empty);
    const float width = font.GetLineWidth(text);
    const float half = static_cast<float>(font.GetLineHeight()) / 2.0f;
    EXPECT_GE(box.left, 512 - width / 2 - 2);
    EXPECT_LE(box.right, 512 + width / 2 + 2);
    EXPECT_GT(box.right - box.left, width * 0.8f);
    EXPECT_GE(box.top, 384 - half - 1);
    EXPECT_LE(box.bottom, 384 + half + 1);
    // Yellow ink: red and green alike, no blue.
    int inked = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            EXPECT_EQ(image.Red(x, y), image.Green(x, y)) << x << "," << y;
            EXPECT_EQ(image.Blue(x, y), 0) << x << "," << y;
            if (image.Red(x, y) > 200) ++inked;
        }
    }
    EXPECT_GT(inked, 100);
}

}  // namespace
