// The card sheets the build generates, as the game will load them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gameplay/support/sheet_images.h"

namespace {

using test::SheetImage;

// Inspects the pixels of the staged card sheets named in the list of face sets. Each sheet is
// loaded as ARGB pixels and read cell by cell on a grid of 13 by 6 cells, each 80 by 112 pixels.
// The first test checks the list and the image sizes, and the later ones look at what is drawn in
// the cells. The tests share no state, since each loads the images again for itself.
constexpr int kCellWidth = 80;
constexpr int kCellHeight = 112;

// Counts only strong red. Low green and blue keep white out: 0xFFFCFCF8 has red 252 but also green
// 252. The alpha limit skips pixels that are almost clear.
bool IsRed(uint32_t argb) {
    const int a = argb >> 24, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return a > 64 && r > 140 && g < 90 && b < 90;
}

int Alpha(uint32_t argb) { return static_cast<int>(argb >> 24); }

// Keeps the order of the list, so element 0 is the first listed set. The test for classic red
// relies on that.
std::vector<SheetImage> AllSheets() {
    std::vector<SheetImage> sheets;
    for (const test::FaceEntry& entry : test::ListedFaceSets())
        sheets.push_back(test::LoadSheetImage(test::StagedResourcePath(entry.file)));
    return sheets;
}

TEST(GeneratedSheets, EverySetIsListedWithIdsWithoutGapsAndExists) {
    const std::vector<test::FaceEntry> entries = test::ListedFaceSets();
    ASSERT_GE(entries.size(), 2u);
    std::set<std::string> files;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Comparing each id with its position rules out gaps, repeats and a changed order in one
        // check.
        EXPECT_EQ(entries[i].id, static_cast<int>(i));
        // A search backwards from position 0 can match only at the very start, so this is a prefix
        // test. The space at the end belongs to the prefix.
        EXPECT_EQ(entries[i].file.rfind("data/share/image/cards ", 0), 0u) << entries[i].file;
        const SheetImage image = test::LoadSheetImage(test::StagedResourcePath(entries[i].file));
        EXPECT_EQ(image.width, 13 * kCellWidth) << entries[i].file;
        EXPECT_EQ(image.height, 6 * kCellHeight) << entries[i].file;
        files.insert(entries[i].file);
    }
    // The set drops repeated names, so equal sizes mean that no file is listed twice.
    EXPECT_EQ(files.size(), entries.size());
}

TEST(GeneratedSheets, FacesAndBacksAreDistinctAndUnusedCellsClear) {
    const std::vector<SheetImage> sheets = AllSheets();
    ASSERT_GE(sheets.size(), 2u);
    for (const SheetImage& sheet : sheets) {
        ASSERT_EQ(sheet.width, 13 * kCellWidth);
        std::set<std::vector<uint32_t>> faces, backs;
        // Whole cells are compared pixel by pixel, so 52 entries mean that no two faces are
        // identical.
        for (int cell = 0; cell < 52; ++cell) faces.insert(sheet.Cell(cell));
        EXPECT_EQ(faces.size(), 52u);
        for (int cell = 52; cell < 65; ++cell) backs.insert(sheet.Cell(cell));
        EXPECT_EQ(backs.size(), 13u);
        // Stops at the first pixel that is not clear, as a filled cell could otherwise report 80 *
        // 112 = 8960 failures.
        for (int cell : {69, 72, 73, 74, 75, 76, 77}) {
            for (uint32_t pixel : sheet.Cell(cell)) ASSERT_EQ(Alpha(pixel), 0) << "cell " << cell;
        }
        // Every drawn cell holds something.
        for (int cell : {0, 51, 52, 64, 65, 66, 67, 68, 70, 71}) {
            int opaque = 0;
            for (uint32_t pixel : sheet.Cell(cell)) opaque += Alpha(pixel) > 128;
            EXPECT_GT(opaque, 20) << "cell " << cell;
        }
    }
    // The two sets look different.
    EXPECT_NE(sheets[0].Cell(0), sheets[1].Cell(0));
}

TEST(GeneratedSheets, ClassicRedOnlyInTheHeartAndDiamondRows) {
    // With an empty list, at() throws instead of reading past the end.
    const SheetImage sheet = AllSheets().at(0);
    for (int cell = 0; cell < 52; ++cell) {
        int red = 0;
        for (uint32_t pixel : sheet.Cell(cell)) red += IsRed(pixel);
        // Cells 26 to 51 are rows 2 and 3 and need more than 20 red pixels. Cells 0 to 25 must
        // have none at all.
        if (cell / 13 >= 2) {
            EXPECT_GT(red, 20) << "cell " << cell;
        } else {
            EXPECT_EQ(red, 0) << "cell " << cell;
        }
    }
}

TEST(GeneratedSheets, CardsAreInsetAndTheHighlightGlowsInTheMargin) {
    for (const SheetImage& sheet : AllSheets()) {
        const std::vector<uint32_t> face = sheet.Cell(65);
        const std::vector<uint32_t> glow = sheet.Cell(68);
        // Pixels lie row by row, so the centre (40, 56) is index 56 * 80 + 40 = 4520. The
        // coordinates are not checked and must stay inside the cell.
        const auto at = [](const std::vector<uint32_t>& cell, int x, int y) {
            return cell[static_cast<size_t>(y) * kCellWidth + x];
        };
        // The card: opaque white inside, clear in the margin and in the
        // rounded corners.
        EXPECT_EQ(at(face, 40, 56) & 0xFFFFFFFFu, 0xFFFCFCF8u);
        // Together with the outline check at x = 4 in the same row, this places the card's left
        // edge between 2 and 4 pixels in.
        EXPECT_EQ(Alpha(at(face, 2, 56)), 0);
        EXPECT_EQ(Alpha(at(face, 40, 1)), 0);
        EXPECT_EQ(Alpha(at(face, 4, 4)), 0);
        EXPECT_GT(Alpha(at(face, 4, 56)), 200);  // the outline
        // The glow: in the margin beside the card, fading to clear at the
        // cell's edge.
        EXPECT_GT(Alpha(at(glow, 3, 56)), 100);
        EXPECT_GT(Alpha(at(glow, 40, 2)), 30);
        // The outermost pixels on all four sides must be fully clear, so the glow never ends in a
        // hard cut at the cell's border.
        for (int x = 0; x < kCellWidth; ++x) {
            EXPECT_EQ(Alpha(at(glow, x, 0)), 0);
            EXPECT_EQ(Alpha(at(glow, x, kCellHeight - 1)), 0);
        }
        for (int y = 0; y < kCellHeight; ++y) {
            EXPECT_EQ(Alpha(at(glow, 0, y)), 0);
            EXPECT_EQ(Alpha(at(glow, kCellWidth - 1, y)), 0);
        }
    }
}

}  // namespace
