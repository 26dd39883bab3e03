// The card-sheet generator: its recipe file, its failures and its painting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/cardgen/card_canvas.h"
#include "tools/cardgen/card_settings.h"
#include "tools/cardgen/glyph_book.h"
#include "tools/cardgen/sheet_painter.h"

namespace {

using cardgen::CardSettings;

// Checks card-sheet settings, glyph loading and painting in turn. The committed recipe file is
// loaded for its expected values and for the face names that the glyph tests use, while refusals
// are tested on texts put together in memory. The glyph tests therefore need the faces named in
// that file to be installed; the canvas test needs neither settings nor fonts.
const std::string kSettingsPath = std::string(ZOR_SOURCE_DIR) + "/tools/cardgen/cards.cfg";

CardSettings Shipped() {
    CardSettings settings;
    std::string error;
    EXPECT_TRUE(cardgen::LoadCardSettings(kSettingsPath, settings, error)) << error;
    return settings;
}

TEST(CardGenerator, ShippedRecipesNameTheRepositoryBacksAndSheets) {
    const CardSettings settings = Shipped();
    EXPECT_EQ(settings.repository, "data/share/image/cards");
    EXPECT_EQ(settings.backs.size(), 13u);
    ASSERT_GE(settings.sheets.size(), 2u);
    EXPECT_EQ(settings.sheets[0].name, "cards_classic");
    EXPECT_EQ(settings.cell_width, 80);
    EXPECT_EQ(settings.cell_height, 112);
    EXPECT_EQ(settings.index_face, "DejaVuSerif-Bold.ttf");
}

TEST(CardGenerator, BadRecipesAreRefusedNamingTheLine) {
    const std::string good = "repository data/x\nfaces /f\nindex_face a.ttf\nsuit_face b.ttf\n";
    std::string backs;
    for (int i = 0; i < 13; ++i) backs += "back dots FF000000 FFFFFFFF\n";
    const std::string sheet = "sheet s classic 16 FF000000 FF000000 FFFF0000 FFFF0000\n";
    // Each text departs from the valid good + backs + sheet by an addition, a wrong line or a
    // missing part. FF00000, for instance, has seven hex digits where a colour takes eight.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {good + backs + sheet + "back dots FF000000 FFFFFFFF\n", "exactly 13 backs"},
        {good + "back plaid FF000000 FFFFFFFF\n", "line 5: unknown back pattern"},
        {good + "back dots FF00000 FFFFFFFF\n", "line 5: \"FF00000\" is not an ARGB colour"},
        {good + backs + "sheet s round 16 FF000000 FF000000 FFFF0000 FFFF0000\n", "unknown layout"},
        {good + backs + sheet + sheet, "named twice"},
        {good + backs, "no \"sheet\""},
        {good + "cell 80\n", "takes a width and a height"},
        {good + "inset 60\n" + backs + sheet, "from 1 to 32"},
        {"faces /f\n" + backs + sheet, "no \"repository\""},
        {good + "colour FF000000\n", "unknown setting"},
    };
    for (const auto& c : cases) {
        CardSettings settings;
        std::string error;
        EXPECT_FALSE(cardgen::ParseCardSettings(c.text, settings, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // The unaltered pieces must parse, or the refusals above could come from a fault in the shared
    // text.
    CardSettings settings;
    std::string error;
    EXPECT_TRUE(cardgen::ParseCardSettings(good + backs + sheet, settings, error)) << error;
}

TEST(CardGenerator, AMissingGlyphOrFaceFailsNamingIt) {
    const CardSettings settings = Shipped();
    cardgen::GlyphBook glyphs(settings.faces_dir);
    EXPECT_GT(glyphs.Get(settings.suit_face, 20, 0x2660).width, 0);
    try {
        glyphs.Get(settings.suit_face, 20, 0xE000);  // a private-use code no face has
        // Reached only when Get returns normally, so a missing exception counts as a failure.
        ADD_FAILURE() << "no error";
    } catch (const cardgen::GlyphError& e) {
        EXPECT_NE(std::string(e.what()).find("U+E000"), std::string::npos) << e.what();
    }
    CardSettings broken = settings;
    broken.suit_face = "NoSuchFace.ttf";
    cardgen::GlyphBook other(broken.faces_dir);
    cardgen::CardCanvas canvas(1, 1);
    std::string error;
    // PaintSheet must not let the glyph error escape: it returns false, with a message naming both
    // the face and the sheet.
    EXPECT_FALSE(cardgen::PaintSheet(broken, broken.sheets[0], other, canvas, error));
    EXPECT_NE(error.find("NoSuchFace.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("cards_classic"), std::string::npos) << error;
}

TEST(CardGenerator, TextSetsGlyphsOnOneBaseline) {
    const CardSettings settings = Shipped();
    cardgen::GlyphBook glyphs(settings.faces_dir);
    const fontgen::GlyphImage one = glyphs.Get(settings.index_face, 16, '1');
    const fontgen::GlyphImage ten = glyphs.Text(settings.index_face, 16, U"10", -1);
    EXPECT_GT(ten.width, one.width);
    EXPECT_EQ(ten.top, one.top);
    EXPECT_EQ(ten.coverage.size(), static_cast<size_t>(ten.width) * ten.height);
    // A space has no ink, so its image is empty, and that is not an error.
    EXPECT_EQ(glyphs.Text(settings.index_face, 16, U" ", 0).width, 0);
}

TEST(CardGenerator, ShapesHaveSmoothEdgesAndCompositeOver) {
    cardgen::CardCanvas canvas(10, 10);
    // The function is a signed distance, negative inside, sampled at pixel centres. Pixel 2 gives
    // 2.5 - 5 = -2.5 and is filled; pixel 5 gives +0.5 and stays clear.
    canvas.FillDistance(0, 0, 10, 10, [](float x, float) { return x - 5.0f; }, 0xFF0000FFu);
    EXPECT_EQ(canvas.At(2, 2), 0xFF0000FFu);
    EXPECT_EQ(canvas.At(5, 2) >> 24, 0u);  // centre at 5.5: outside
    canvas.Blend(7, 7, 0x80FF0000u, 1.0f);
    EXPECT_EQ(canvas.At(7, 7), 0x80FF0000u);
    // Red with alpha 0x80 over opaque blue keeps the result opaque and leaves about half of each
    // colour, near 0x80, hence the bounds of 0x70. On the clear pixel above, the colour had to
    // arrive unchanged.
    canvas.Blend(2, 2, 0x80FF0000u, 1.0f);
    const uint32_t mixed = canvas.At(2, 2);
    EXPECT_EQ(mixed >> 24, 0xFFu);
    EXPECT_GT((mixed >> 16) & 0xFF, 0x70u);
    EXPECT_GT(mixed & 0xFF, 0x70u);
    EXPECT_FLOAT_EQ(cardgen::RoundedRectDistance(5, 5, 0, 0, 10, 10, 2), -5.0f);
    // The corner arc has its centre at (2, 2), so the point (0, 0) is 2 * sqrt(2) - 2, about 0.83,
    // outside the shape.
    EXPECT_NEAR(cardgen::RoundedRectDistance(0, 0, 0, 0, 10, 10, 2), 2.0f * std::sqrt(2.0f) - 2.0f, 1e-5);
}

}  // namespace
