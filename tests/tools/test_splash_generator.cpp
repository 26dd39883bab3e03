/*
 * Checks the splash recipe's parser and the pictures painted from it. The parser tests read the
 * shipped recipe, then variants with one line changed, and look for the matching error text. The
 * painter tests load the recipe and the card settings, hand both to a SplashPainter and probe
 * single pixels of the canvases it returns. Expected sizes, titles and counts are those of the
 * shipped files, so a change to those files may need one here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "tools/cardgen/card_settings.h"
#include "tools/cardgen/sheet_painter.h"
#include "tools/splashgen/splash_painter.h"
#include "tools/splashgen/splash_settings.h"

namespace {

const std::string kRecipe = std::string(ZOR_SOURCE_DIR) + "/tools/splashgen/splashes.cfg";
const std::string kCards = std::string(ZOR_SOURCE_DIR) + "/tools/cardgen/cards.cfg";

// A pixel keeps its alpha in the top 8 of 32 bits, so the shift leaves 0 for transparent up to 255
// for opaque; 0xFFFFFFFF gives 255.
int Alpha(const cardgen::CardCanvas& canvas, int x, int y) { return static_cast<int>(canvas.At(x, y) >> 24); }

TEST(SplashSettings, TheShippedRecipeReads) {
  splashgen::SplashSettings settings;
  std::string error;
  ASSERT_TRUE(splashgen::LoadSplashSettings(kRecipe, settings, error)) << error;
  EXPECT_EQ(settings.title, "Zorvane Solitaire");
  EXPECT_EQ(settings.mark, "Zorvane");
  EXPECT_EQ(settings.hand.size(), 5u);
  EXPECT_EQ(settings.turn_frames, 8);
}

// One row of the error table. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct BadRecipe {
  const char* name;
  const char* change;    // replaces the line that starts with its first word
  const char* message;   // part of the error
};

class SplashSettingsErrors : public ::testing::TestWithParam<BadRecipe> {};

// Parses the shipped recipe unchanged first, so that a refusal afterwards can only come from the
// one changed line.
TEST_P(SplashSettingsErrors, NameTheProblem) {
  splashgen::SplashSettings settings;
  std::string error;
  ASSERT_TRUE(splashgen::LoadSplashSettings(kRecipe, settings, error)) << error;
  // The shipped text with one line changed.
  std::string text;
  {
    std::FILE* file = std::fopen(kRecipe.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
  }
  const std::string change = GetParam().change;
  // The key is everything before the first space. Without a space find gives npos and substr takes
  // the whole text, as for "sparkle".
  const std::string key = change.substr(0, change.find(' '));
  // The newline in front and the space behind keep the match to a whole key at the start of a
  // line. A key on the very first line of the recipe would not be found.
  const size_t at = text.find("\n" + key + " ");
  if (change.find(' ') == std::string::npos) {
    text += "\n" + change + "\n";  // a line of its own
  } else {
    // Without this check a key missing from the recipe would make replace work from a meaningless
    // position.
    ASSERT_NE(at, std::string::npos) << key;
    // Replaces the line's text and keeps the newlines on both sides: with at = 100 and end = 120,
    // the 19 characters from 101 on are exchanged. Should the line be the last one without a
    // newline, end is npos and replace stops at the end of the text.
    const size_t end = text.find('\n', at + 1);
    text.replace(at + 1, end - at - 1, change);
  }
  EXPECT_FALSE(splashgen::ParseSplashSettings(text, settings, error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The lambda names each test after its row, as in
// Table/SplashSettingsErrors.NameTheProblem/BadCard, instead of by number.
INSTANTIATE_TEST_SUITE_P(
    Table, SplashSettingsErrors,
    ::testing::Values(BadRecipe{"BadCard", "hand 10S 1H", "not a card: 1H"},
                      BadRecipe{"BadSuit", "hand 10X", "not a card: 10X"},
                      BadRecipe{"BadColour", "gold FFF2C1", "not an ARGB colour"},
                      BadRecipe{"BackOutOfRange", "turn_card AH 13", "back index"},
                      BadRecipe{"TooFewFrames", "turn_frames 1", "turn_frames"},
                      BadRecipe{"UnknownKey", "sparkle", "unknown setting"},
                      BadRecipe{"BrokenText", "title Zorvane \xC3", "not UTF-8"}),
    [](const ::testing::TestParamInfo<BadRecipe>& info) { return std::string(info.param.name); });

// The first text is valid line by line but incomplete, so its error names a missing setting. In
// the second the repetition is reported with its line, ahead of the settings that are missing
// there too.
TEST(SplashSettings, MissingAndRepeatedSettings) {
  splashgen::SplashSettings settings;
  std::string error;
  EXPECT_FALSE(splashgen::ParseSplashSettings("title_face a.ttf\n", settings, error));
  EXPECT_NE(error.find("missing setting"), std::string::npos) << error;
  EXPECT_FALSE(splashgen::ParseSplashSettings("title_face a.ttf\ntitle_face b.ttf\n", settings, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

// The good text mixes sequences of one, three and two bytes. 0xFF cannot occur anywhere in UTF-8.
TEST(SplashSettings, DecodesUtf8AndRefusesBrokenBytes) {
  std::u32string text;
  ASSERT_TRUE(splashgen::DecodeUtf8("A\xE2\x99\xA0\xD0\x96", text));
  EXPECT_EQ(text, U"A\u2660\u0416");
  EXPECT_FALSE(splashgen::DecodeUtf8("\xE2\x99", text));  // cut short
  EXPECT_FALSE(splashgen::DecodeUtf8("\xFF", text));
  EXPECT_FALSE(splashgen::DecodeUtf8("\xC3(", text));  // not a continuation byte
}

// Draws an opaque white bar around the point (50, 50) and probes just inside and outside the edges
// it should have.
TEST(SplashPainter, DrawTurnedTurnsAndScales) {
  cardgen::CardCanvas bar(40, 10);
  bar.FillSampled(0, 0, 40, 10, 1, [](float, float) { return 0xFFFFFFFFu; });
  cardgen::CardCanvas target(100, 100);
  // A quarter turn makes the 40 x 10 bar upright.
  splashgen::DrawTurned(target, bar, 50.0f, 50.0f, 3.14159265f / 2.0f, 1.0f, 1.0f);
  EXPECT_EQ(Alpha(target, 50, 32), 255);
  EXPECT_EQ(Alpha(target, 50, 68), 255);
  EXPECT_EQ(Alpha(target, 32, 50), 0);
  // Scaled by half across: 20 wide.
  cardgen::CardCanvas narrow(100, 100);
  // Half of 40 is 20, so the bar runs from x 40 to 60: 42 is inside, and 62 would be covered only
  // at full width.
  splashgen::DrawTurned(narrow, bar, 50.0f, 50.0f, 0.0f, 0.5f, 1.0f);
  EXPECT_EQ(Alpha(narrow, 42, 50), 255);
  EXPECT_EQ(Alpha(narrow, 62, 50), 0);
}

// Loads both settings anew for each test, so a test may change its copy. If a load fails, the
// ASSERT in SetUp keeps the test body from running.
class ShippedSplashes : public ::testing::Test {
protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(splashgen::LoadSplashSettings(kRecipe, settings, error)) << error;
    ASSERT_TRUE(cardgen::LoadCardSettings(kCards, cards, error)) << error;
  }
  splashgen::SplashSettings settings;
  cardgen::CardSettings cards;
};

TEST_F(ShippedSplashes, PicturesHaveTheirSizesAndAreOpaqueWhereTheScreenIsCovered) {
  splashgen::SplashPainter painter(settings, cards);
  const cardgen::CardCanvas background = painter.Background();
  EXPECT_EQ(background.width(), 1024);
  EXPECT_EQ(background.height(), 768);
  EXPECT_EQ(Alpha(background, 0, 0), 255);
  EXPECT_EQ(background.At(512, 384), settings.felt_centre);
  for (const cardgen::CardCanvas& splash : {painter.EngineSplash(), painter.GameSplash()}) {
    EXPECT_EQ(splash.width(), 1024);
    EXPECT_EQ(splash.height(), 768);
    // Probes a grid of 12 rows by 16 columns, 192 points for each splash; ASSERT stops at the
    // first hole and reports its place.
    for (int y = 0; y < 768; y += 64)
      for (int x = 0; x < 1024; x += 64) ASSERT_EQ(Alpha(splash, x, y), 255) << x << " " << y;
  }
  const cardgen::CardCanvas logo = painter.Logo();
  EXPECT_EQ(logo.width(), splashgen::kLogoWidth);
  EXPECT_EQ(Alpha(logo, 0, 0), 0);                     // around the hand: transparent
  EXPECT_EQ(Alpha(logo, splashgen::kLogoWidth / 2, 90), 255);  // the middle card
}

TEST_F(ShippedSplashes, TheCardTurnsFromBackToFaceInItsFrames) {
  splashgen::SplashPainter painter(settings, cards);
  const cardgen::CardCanvas sheet = painter.TurningCard();
  const int w = cards.cell_width, h = cards.cell_height;
  // The frames lie side by side in one row, each as large as a card cell, so frame n starts at x =
  // n * w.
  ASSERT_EQ(sheet.width(), w * settings.turn_frames);
  ASSERT_EQ(sheet.height(), h);
  // Frame 0 is the whole back; the edge-on frame a sliver; the half-way
  // frame the face (its background the sheet's face colour).
  const cardgen::CardCanvas back = painter.Cell(cardgen::kFirstBackCell + settings.turn_back);
  EXPECT_EQ(sheet.At(w / 2, h / 2), back.At(w / 2, h / 2));
  // With 8 frames this is frame 2, a quarter of the way. Ten pixels left of its middle must
  // already be transparent, so the card is seen nearly edge-on.
  const int edge = settings.turn_frames / 4;
  EXPECT_EQ(Alpha(sheet, edge * w + w / 2 - 10, h / 2), 0);
  const int half = settings.turn_frames / 2;
  // The probe is 12 pixels in from the frame's left edge at half height. The mask drops alpha, so
  // only the colour is compared.
  EXPECT_EQ(sheet.At(half * w + 12, h / 2) & 0xFFFFFFu, cards.face & 0xFFFFFFu);
}

// The sheet name is checked as early as the constructor, which throws before anything is painted.
TEST_F(ShippedSplashes, AnUnknownSheetIsRefused) {
  settings.sheet = "cards_missing";
  EXPECT_THROW(splashgen::SplashPainter(settings, cards), std::runtime_error);
}

}  // namespace
