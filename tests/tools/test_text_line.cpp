/*
 * Checks that a string is set as one line of glyphs in a single coverage image. Each test passes a
 * FaceRasterizer to SetTextLine and compares the sizes, advances and inked pixels of the images it
 * fills. The expectations are mostly relations between two images, so few exact glyph sizes are
 * pinned. The UTF-8 decoder is tested on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/fontgen/text_line.h"

namespace {

// The font must be installed at this path, or the tests that set text fail at their first ASSERT.
const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Counts pixels with any coverage at all, including the faint ones at smoothed edges.
int Inked(const fontgen::GlyphImage& image) {
  return static_cast<int>(std::count_if(image.coverage.begin(), image.coverage.end(), [](uint8_t c) { return c > 0; }));
}

TEST(TextLine, SetsEveryGlyphOnOneBaseline) {
  fontgen::FaceRasterizer rasterizer;
  fontgen::GlyphImage one, two;
  std::string error;
  ASSERT_TRUE(fontgen::SetTextLine(rasterizer, kSans, 32, U"H", 0, one, error)) << error;
  ASSERT_TRUE(fontgen::SetTextLine(rasterizer, kSans, 32, U"HH", 0, two, error)) << error;
  EXPECT_EQ(two.height, one.height);
  EXPECT_EQ(two.top, one.top);
  EXPECT_GT(two.width, one.width);
  EXPECT_EQ(Inked(two), 2 * Inked(one));  // side by side, not on top of each other
  EXPECT_EQ(two.advance, 2 * one.advance);
}

TEST(TextLine, TrackingWidensAndKerningApplies) {
  fontgen::FaceRasterizer rasterizer;
  fontgen::GlyphImage plain, tracked, av, aa;
  std::string error;
  ASSERT_TRUE(fontgen::SetTextLine(rasterizer, kSans, 32, U"AAA", 0, plain, error)) << error;
  ASSERT_TRUE(fontgen::SetTextLine(rasterizer, kSans, 32, U"AAA", 5, tracked, error)) << error;
  // Tracking of 5 goes between glyphs only: three letters have two gaps, so 10 pixels more and not
  // 15.
  EXPECT_EQ(tracked.width, plain.width + 10);
  // DejaVu Sans kerns "AV" tighter than its two advances.
  fontgen::GlyphImage a, v;
  ASSERT_TRUE(fontgen::SetTextLine(rasterizer, kSans, 32, U"A", 0, a, error));
  ASSERT_TRUE(fontgen::SetTextLine(rasterizer, kSans, 32, U"V", 0, v, error));
  ASSERT_TRUE(fontgen::SetTextLine(rasterizer, kSans, 32, U"AV", 0, av, error));
  EXPECT_LT(av.advance, a.advance + v.advance);
}

TEST(TextLine, EmptyTextAndFailures) {
  fontgen::FaceRasterizer rasterizer;
  fontgen::GlyphImage out;
  std::string error;
  // Empty text is a success with an image of width 0, not an error.
  ASSERT_TRUE(fontgen::SetTextLine(rasterizer, kSans, 32, U"", 0, out, error));
  EXPECT_EQ(out.width, 0);
  EXPECT_FALSE(fontgen::SetTextLine(rasterizer, "/nonexistent/face.ttf", 32, U"A", 0, out, error));
  EXPECT_NE(error.find("/nonexistent/face.ttf"), std::string::npos);
  // Cleared so that the last check cannot pass on the message left by the missing font file.
  error.clear();
  EXPECT_FALSE(fontgen::SetTextLine(rasterizer, kSans, 32, U"\u4E2D", 0, out, error));  // no CJK in DejaVu Sans
  EXPECT_FALSE(error.empty());
}

TEST(TextLine, DecodesUtf8AndRefusesBrokenBytes) {
  std::u32string text;
  ASSERT_TRUE(fontgen::DecodeUtf8("A\xE2\x99\xA0\xD0\x96", text));
  EXPECT_EQ(text, U"A\u2660\u0416");
  EXPECT_FALSE(fontgen::DecodeUtf8("\xE2\x99", text));  // cut short
  EXPECT_FALSE(fontgen::DecodeUtf8("\xFF", text));
  EXPECT_FALSE(fontgen::DecodeUtf8("\xC3(", text));  // not a continuation byte
}

}  // namespace
