#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/graphics/bitmap_font.h"
#include "engine/platform/render/render.h"
#include "graphics/support/draw_fixture.h"
#include "graphics/support/font_files.h"

namespace {

using test::DrawnRuns;
using test::TestGlyph;
using Runs = std::vector<std::pair<int, int>>;

const TestGlyph kA{'A', 10, 20, 0, 0, 20};
const TestGlyph kB{'B', 10, 20, 0, 0, 20};
const TestGlyph kQuestion{'?', 6, 20, 0, 0, 12};

class BitmapFontDraw : public test::DrawFixture {
protected:
    void SetUp() override {
        test::DrawFixture::SetUp();
        white = SolidTexture(16, 16, 0xFFFFFFFF);
    }

    std::unique_ptr<ZCBitmapFont> MakeFont(const std::vector<TestGlyph>& glyphs, int maxLength = 600) {
        test::ParseInto(document, test::FontDescription(24, 16, 16, glyphs));
        return std::make_unique<ZCBitmapFont>(document, white, maxLength);
    }

    pugi::xml_document document;
    ZCTexture* white = nullptr;
};

TEST_F(BitmapFontDraw, AMissingCharacterIsDrawnAsQuestionMark) {
    auto font = MakeFont({kA, kQuestion});
    font->DrawText(100, 100, L"A\x4E00" L"A");
    auto without = MakeFont({kA});
    without->DrawText(100, 200, L"A\x4E00" L"A");
    const test::TestImage image = Finish();
    EXPECT_EQ(DrawnRuns(image, 110), (Runs{{100, 110}, {120, 126}, {132, 142}}));
    // Without "?" either, the character takes no room.
    EXPECT_EQ(DrawnRuns(image, 210), (Runs{{100, 110}, {120, 130}}));
    EXPECT_EQ(font->DrawGlyph(0x4E00, 0, 0), 12);
    EXPECT_EQ(without->DrawGlyph(0x4E00, 0, 0), 0);
}

TEST_F(BitmapFontDraw, ALineBreakStartsAgainAtXOneLineLower) {
    auto font = MakeFont({kA, kB});
    font->DrawText(100, 100, L"AA\nB");
    font->SetLineSpacing(6);
    font->SetLetterSpacing(3);
    font->DrawText(300, 100, L"AA\nB");
    const test::TestImage image = Finish();
    EXPECT_EQ(DrawnRuns(image, 110), (Runs{{100, 110}, {120, 130}, {300, 310}, {323, 333}}));
    // Glyphs 20 high: B at 124..144 (line height 24), or 130..150 (plus spacing 6).
    EXPECT_EQ(DrawnRuns(image, 122), (Runs{}));
    EXPECT_EQ(DrawnRuns(image, 126), (Runs{{100, 110}}));
    EXPECT_EQ(DrawnRuns(image, 140), (Runs{{100, 110}, {300, 310}}));
    EXPECT_EQ(DrawnRuns(image, 147), (Runs{{300, 310}}));
}

TEST_F(BitmapFontDraw, FormatsIntoItsBufferAndDrawsWhatFits) {
    auto font = MakeFont({kA}, 100);
    EXPECT_EQ(font->GetMaxLength(), 600);
    EXPECT_EQ(font->DrawFormat(0, 0, L"%s", L""), 0);
    EXPECT_EQ(DrawnVertices(), 0);
    EXPECT_EQ(font->DrawFormat(0, 0, L"%d%s", 7, L"A"), 2);
    EXPECT_EQ(DrawnVertices(), 4);  // "7" is drawn as nothing: no glyph, no "?"
    // A cut text is still drawn: the 599 characters that fit.
    const std::wstring tooLong(700, L'A');
    EXPECT_EQ(font->DrawFormat(0, 0, L"%s", tooLong.c_str()), -1);
    EXPECT_EQ(DrawnVertices(), 4 + 599 * 4);
}

// Advances and line heights from a damaged description, large enough that
// the pen and the block run past what an int holds: every text is still
// drawn and measured without overflow, the far glyphs clamped to the edge.
TEST_F(BitmapFontDraw, HugeAdvancesAndLineHeightsDoNotOverflow) {
    test::ParseInto(document, test::FontDescription(2000000000, 16, 16, {{'A', 10, 20, 0, 0, 2000000000}}));
    ZCBitmapFont font(document, white, 600);
    font.SetLetterSpacing(2000000000);
    font.SetLineSpacing(2000000000);
    font.DrawText(100, 100, L"AAAA\nAAA\nA");
    EXPECT_EQ(DrawnVertices(), 8 * 4);
    EXPECT_FLOAT_EQ(font.GetLineWidth(L"AAAA"), 16e9f);
    EXPECT_EQ(font.GetLineOffsetX(L"AAAA"), 0);
    EXPECT_EQ(font.GetBlockOffsetY(L"A\nA\nA"), 0);
    // The first glyph is where it belongs.
    const test::TestImage image = Finish();
    EXPECT_EQ(DrawnRuns(image, 110), (Runs{{100, 110}}));
}

TEST(BitmapFont, ReadsGlyphsAndMeasuresLines) {
    pugi::xml_document document;
    test::ParseInto(document, test::FontDescription(24, 16, 16,
                                                    {kA, {'A', 12, 20, 1, 2, 30, 4, 8}, {' ', 0, 0, 0, 0, 0}}));
    // Without a texture no glyph can be placed in it.
    ZCBitmapFont none(document, nullptr, 600);
    EXPECT_EQ(none.GetGlyphCount(), 0);

    pugi::xml_document empty;
    test::ParseInto(empty, "<font><common lineHeight=\"10\"/><chars/></font>");
    test::GLTestWindow window;
    ZCRender render;
    ASSERT_EQ(render.Init(window.Get(), 0.1f, 0.0f), 1);
    ZCTexture* texture = render.CreateTexture(64, 32);
    ZCBitmapFont font(empty, texture, 600);
    EXPECT_EQ(font.Read(empty, texture), -1);
    EXPECT_EQ(font.GetLineWidth(L"A"), 0.0f);
    ASSERT_EQ(font.Read(document, texture), 1);
    EXPECT_EQ(font.Read(document, nullptr), -1);
    ASSERT_EQ(font.Read(document, texture), 1);
    // The second "A" replaced the first.
    EXPECT_EQ(font.GetAdvance('A'), 30);
    EXPECT_EQ(font.GetAdvance('Z'), 0);
    EXPECT_EQ(font.GetLineHeight(), 24);
    // Glyphs without advance take no width; spacing and scale count.
    EXPECT_EQ(font.GetLineWidth(L"A A\nAAAA"), 60.0f);
    font.SetLetterSpacing(2);
    font.GetQuad().transform->SetScale(2, 1, 1);
    EXPECT_EQ(font.GetLineWidth(L"A A\nAAAA"), 128.0f);
    // Texts are drawn from their top-left point.
    EXPECT_EQ(font.GetLineOffsetX(L"AA"), 0);
    EXPECT_EQ(font.GetBlockOffsetY(L"A\nA"), 0);
}

TEST(BitmapFont, ReadsTheGeneratedGlyphDescription) {
    pugi::xml_document document;
    const std::string path = test::GeneratedFontFolder() + "/font_small_glyph.xml";
    ASSERT_TRUE(document.load_file(path.c_str())) << path;
    test::GLTestWindow window;
    ZCRender render;
    ASSERT_EQ(render.Init(window.Get(), 0.1f, 0.0f), 1);
    ZCTexture* atlas = render.LoadTextureFromFile((test::GeneratedFontFolder() + "/font_small.png").c_str());
    ZCBitmapFont font(document, atlas, 600);
    EXPECT_GT(font.GetGlyphCount(), 250);
    EXPECT_GT(font.GetLineHeight(), 0);
    for (const wchar_t c : std::wstring(L"Hello ?\u00C4\u0416")) EXPECT_GT(font.GetAdvance(c), 0) << c;
}

}  // namespace
