// The image generator: its recipe file and the painter, checked on small
// shapes whose pixels can be worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/imagegen/image_painter.h"
#include "tools/imagegen/image_recipe.h"

namespace {

using imagegen::ImageRecipe;
using imagegen::ImageSettings;

// The path is absolute, built from a macro that must expand to a string literal, so the test finds
// the file from whatever folder it is run in.
const std::string kSettingsPath = std::string(ZOR_SOURCE_DIR) + "/tools/imagegen/images.cfg";

// Pixel (x, y) of an RGBA image as an ARGB word.
uint32_t Argb(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    // The cast makes the whole product size_t arithmetic. For width 6 and pixel (2, 2) the index
    // is (2 * 6 + 2) * 4 = 56. Nothing is checked against the vector's size, so callers must pass
    // the image's real width and stay inside it.
    const size_t at = (static_cast<size_t>(y) * width + x) * 4;
    // Alpha is the last of the four bytes but the top one of the word: the bytes 00 FF 00 FF give
    // 0xFF00FF00. Each byte is widened before its shift because it would otherwise be promoted to
    // int, where shifting a value of 0x80 or more by 24 does not fit.
    return static_cast<uint32_t>(rgba[at + 3]) << 24 | static_cast<uint32_t>(rgba[at]) << 16 |
           static_cast<uint32_t>(rgba[at + 1]) << 8 | rgba[at + 2];
}

// Returns the first image of a text that should parse. A failure is recorded with EXPECT, as
// ASSERT cannot be used in a function that returns a value, and an empty recipe is then returned
// so that nothing is read past the end. The parsed sample count is dropped, so callers choose
// their own for PaintImage.
ImageRecipe ParseOne(const std::string& text) {
    ImageSettings settings;
    std::string error;
    EXPECT_TRUE(imagegen::ParseImageSettings(text, settings, error)) << error;
    return settings.images.empty() ? ImageRecipe{} : settings.images[0];
}

TEST(ImageGenerator, ShippedRecipesParseAndPaintTheCursor) {
    ImageSettings settings;
    std::string error;
    ASSERT_TRUE(imagegen::LoadImageSettings(kSettingsPath, settings, error)) << error;
    EXPECT_EQ(settings.repository, "data/share/main/other");
    // Points into settings.images, so that vector must not change while the pointer is in use.
    const ImageRecipe* cursor = nullptr;
    for (const ImageRecipe& image : settings.images) {
        if (image.name == "cursor") cursor = &image;
    }
    ASSERT_NE(cursor, nullptr);
    // The sample count comes from the file too, so the pixels below are those of the shipped
    // settings.
    const std::vector<uint8_t> rgba = imagegen::PaintImage(*cursor, settings.samples);
    // The tip's rim covers the corner pixel, the pointer's position.
    EXPECT_GE(Argb(rgba, cursor->width, 0, 0) >> 24, 0xC0u);
    // The colour must be pure black, while alpha has a lower bound of 0xC0, about three quarters,
    // because the shape may cover this edge pixel in part.
    EXPECT_EQ(Argb(rgba, cursor->width, 0, 0) & 0xFFFFFFu, 0u);
    // White inside, black rim beside the left edge, clear past the diagonal.
    EXPECT_EQ(Argb(rgba, cursor->width, 4, 10), 0xFFFFFFFFu);
    EXPECT_EQ(Argb(rgba, cursor->width, 0, 10), 0xFF000000u);
    EXPECT_EQ(Argb(rgba, cursor->width, 15, 3), 0u);
    // Painting is deterministic.
    EXPECT_EQ(imagegen::PaintImage(*cursor, settings.samples), rgba);
}

// Sorts every pixel of a small image into fill, rim corner, rim side or background and checks it
// against that class. The polygon line gives the fill colour, the outline colour, the outline
// width and then the corners as x y pairs.
TEST(ImageGenerator, PaintsFillInsideAndOutlineOutsideTheEdges) {
    // A 2 x 2 square at (2, 2) in a 6 x 6 image with a 1-pixel rim.
    const ImageRecipe square = ParseOne(
        "repository data/x\nimage sq 6 6\n  polygon FF00FF00 800000FF 1  2 2  4 2  4 4  2 4\n");
    const std::vector<uint8_t> rgba = imagegen::PaintImage(square, 4);
    // Argb has no bounds check, so a wrong size has to stop the test before the loops read pixels.
    ASSERT_EQ(rgba.size(), 6u * 6u * 4u);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Pixel x covers the span from x to x + 1, so a square from 2 to 4 fills pixels 2 and
            // 3 and leaves pixel 4 to the rim.
            const bool inside = x >= 2 && x < 4 && y >= 2 && y < 4;
            const bool rim = !inside && x >= 1 && x < 5 && y >= 1 && y < 5;
            // A rim of constant width turns round a square's corner in a quarter circle. With
            // radius 1 that covers about 79 % of the corner pixel, so its alpha lies between 0 and
            // the outline's 0x80; the exact value depends on the sampling and is left open.
            const bool corner = rim && (x == 1 || x == 4) && (y == 1 || y == 4);
            const uint32_t pixel = Argb(rgba, 6, x, y);
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            if (inside) {
                EXPECT_EQ(pixel, 0xFF00FF00u);
            } else if (corner) {
                // Rounded: part of the half-transparent blue.
                EXPECT_EQ(pixel & 0xFFFFFFu, 0x0000FFu);
                EXPECT_GT(pixel >> 24, 0u);
                EXPECT_LT(pixel >> 24, 0x80u);
            } else if (rim) {
                // Along a side the rim covers the pixel fully, so the outline's own alpha of 0x80
                // comes through unchanged.
                EXPECT_EQ(pixel, 0x800000FFu);
            } else {
                EXPECT_EQ(pixel, 0u);
            }
        }
    }
}

TEST(ImageGenerator, LaterShapesArePaintedOver) {
    // The second polygon covers columns 2 and 3 only, so column 0 shows the first shape alone and
    // column 3 shows the mix. Alpha 0x80 is 128 / 255, which leaves 127 of the red's 255 and adds
    // 128 of blue.
    const ImageRecipe image = ParseOne(
        "repository data/x\nimage two 4 1\n"
        "  polygon FFFF0000 00000000 0  0 0  4 0  4 1  0 1\n"
        "  polygon 800000FF 00000000 0  2 0  4 0  4 1  2 1\n");
    const std::vector<uint8_t> rgba = imagegen::PaintImage(image, 2);
    EXPECT_EQ(Argb(rgba, 4, 0, 0), 0xFFFF0000u);
    // Half blue over red: (127, 0, 128) opaque.
    EXPECT_EQ(Argb(rgba, 4, 3, 0), 0xFF7F0080u);
}

TEST(ImageGenerator, RejectsFaultySettings) {
    // Pairs a faulty text with a piece of the error it must give. Where a line itself is at fault,
    // the piece is mostly its number, counted from 1. The two images called "a" have no shapes
    // either, yet it is the repeated name that must be reported.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"image a 4 4\n  polygon FFFFFFFF 00000000 0 0 0 1 0 1 1\n", "no \"repository\""},
        {"repository data/x\n", "no \"image\""},
        {"repository data/x\nimage a 4 4\n", "has no shapes"},
        {"repository data/x\n  polygon FFFFFFFF 00000000 0 0 0 1 0 1 1\n", "line 2"},
        {"repository data/x\nimage a 0 4\n", "line 2"},
        {"repository data/x\nimage a 4 5000\n", "line 2"},
        {"repository data/x\nimage a/b 4 4\n", "line 2"},
        {"repository data/x\nimage a 4 4\nimage a 4 4\n", "given twice"},
        {"repository data/x\nimage a 4 4\n  polygon FFFFFFFF 00000000 0 0 0 1 0\n", "line 3"},
        {"repository data/x\nimage a 4 4\n  polygon FFFFFFF 00000000 0 0 0 1 0 1 1\n", "line 3"},
        {"repository data/x\nimage a 4 4\n  polygon FFFFFFFF 00000000 -1 0 0 1 0 1 1\n", "line 3"},
        {"repository data/x\nimage a 4 4\n  polygon FFFFFFFF 00000000 0 0 0 1 0 1 x\n", "line 3"},
        {"repository data/x\nsamples 0\n", "line 2"},
        {"repository data/x\ncolour red\n", "unknown setting"},
        {"repository data/x\n  radial FF000000 FFFFFFFF 2 2 2 2\n", "line 2"},
        {"repository data/x\nimage a 4 4\n  radial FF000000 FFFFFFFF 2 2 0 2\n", "line 3"},
        {"repository data/x\nimage a 4 4\n  radial FF000000 FFFFFFFF 2 2 2\n", "line 3"},
        {"repository data/x\nimage a 4 4\n  lattice FFFFFFFF 4 4\n", "line 3"},
        {"repository data/x\nimage a 4 4\n  lattice FFFFFFFF 1 0.5\n", "line 3"},
        {"repository data/x\nimage a 4 4\n  rounded FFFFFFFF 00000000 0 3 0 1 4 1\n", "line 3"},
        {"repository data/x\nimage a 4 4\n  rounded FFFFFFFF 00000000 0 0 0 4 4\n", "line 3"},
        {"repository data/x\nfolder ../up\n", "line 2"},
        {"repository data/x\nfolder a b\n", "line 2"},
    };
    // Settings and error are made anew for each case, so a message left by one case cannot satisfy
    // the next. EXPECT lets the remaining cases run after a failure.
    for (const auto& c : cases) {
        ImageSettings settings;
        std::string error;
        EXPECT_FALSE(imagegen::ParseImageSettings(c.text, settings, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(ImageGenerator, RadialBlendRunsFromTheCentreToTheEllipse) {
    // Black in the middle of a 21 x 11 image, white from 10 pixels across and
    // 5 down on; beyond the ellipse the outer colour holds.
    const ImageRecipe image =
        ParseOne("repository data/x\nimage r 21 11\n  radial FF000000 FFFFFFFF 10.5 5.5 10 5\n");
    // The centre (10.5, 5.5) is the middle of pixel (10, 5), so that pixel has distance 0 and is
    // pure black. Corner (0, 0) is one full radius away on both axes, about 1.41 in all, and so
    // lies outside the ellipse.
    const std::vector<uint8_t> rgba = imagegen::PaintImage(image, 4);
    EXPECT_EQ(Argb(rgba, 21, 10, 5), 0xFF000000u);
    EXPECT_EQ(Argb(rgba, 21, 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(Argb(rgba, 21, 20, 10), 0xFFFFFFFFu);
    // Half way out along either axis: a grey, the same for both radii, and
    // lighter further out.
    const uint32_t across = Argb(rgba, 21, 15, 5);
    // The middle of pixel 15 is 5 away from the centre, half the radius of 10; half of 255 is
    // 127.5, rounded up to 0x80.
    EXPECT_EQ(across, 0xFF808080u);
    // Both pixels are at 0.6 of their radius: 3 of 5 going down and 6 of 10 going across.
    EXPECT_EQ(Argb(rgba, 21, 10, 8) & 0xFF, (Argb(rgba, 21, 16, 5) & 0xFF)) << "an ellipse, not a circle";
    EXPECT_GT(Argb(rgba, 21, 18, 5) & 0xFF, across & 0xFF);
    EXPECT_LT(Argb(rgba, 21, 12, 5) & 0xFF, across & 0xFF);
}

TEST(ImageGenerator, LatticeLinesCrossIntoDiamonds) {
    // Lines where x + y or x - y is a multiple of 8 (pixel centres).
    const ImageRecipe image = ParseOne("repository data/x\nimage l 16 16\n  lattice FFFFFFFF 8 1\n");
    const std::vector<uint8_t> rgba = imagegen::PaintImage(image, 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            // Pixel centres lie at x + 0.5 and y + 0.5, so their sum is x + y + 1, while in the
            // difference the halves cancel. The second remainder handles negative values: for x =
            // 0 and y = 3, -3 % 8 is -3, and adding 8 gives 5.
            const int sum = (x + y + 1) % 8, difference = ((x - y) % 8 + 8) % 8;
            const uint32_t alpha = Argb(rgba, 16, x, y) >> 24;
            // Pixels with a remainder of 1 or 7 lie right beside a line and may be partly covered,
            // so they are left unchecked unless another line runs through them.
            if (sum == 0 || difference == 0) {
                EXPECT_EQ(alpha, 0xFFu);
            } else if (sum >= 2 && sum <= 6 && difference >= 2 && difference <= 6) {
                EXPECT_EQ(alpha, 0u);
            }
        }
    }
}

TEST(ImageGenerator, RoundedRectangleCutsItsCorners) {
    const ImageRecipe image =
        ParseOne("repository data/x\nimage q 20 20\n  rounded FF00FF00 00000000 0  0 0 20 20 8\n");
    const std::vector<uint8_t> rgba = imagegen::PaintImage(image, 4);
    // The corner arc has its centre at (8, 8) and radius 8. Even the innermost point of pixel (1,
    // 1), at (2, 2), is about 8.5 away, so that pixel must be as clear as the outermost one. The
    // middles of the sides stay filled right up to the edge.
    EXPECT_EQ(Argb(rgba, 20, 0, 0), 0u);
    EXPECT_EQ(Argb(rgba, 20, 19, 19), 0u);
    EXPECT_EQ(Argb(rgba, 20, 10, 10), 0xFF00FF00u);
    EXPECT_EQ(Argb(rgba, 20, 10, 0), 0xFF00FF00u);
    EXPECT_EQ(Argb(rgba, 20, 0, 10), 0xFF00FF00u);
    EXPECT_EQ(Argb(rgba, 20, 1, 1) >> 24, 0u);
    // The radius is kept to half the side: a circle.
    const ImageRecipe circle =
        ParseOne("repository data/x\nimage c 20 20\n  rounded FF00FF00 00000000 0  0 0 20 20 50\n");
    // A radius of 50 on a 20 x 20 square is cut to 10, a circle round (10, 10). Pixel (3, 3) has
    // its farthest point about 9.9 away and is filled; pixel (1, 1) has its nearest point about
    // 11.3 away and is clear.
    const std::vector<uint8_t> round = imagegen::PaintImage(circle, 4);
    EXPECT_EQ(Argb(round, 20, 1, 1), 0u);
    EXPECT_EQ(Argb(round, 20, 3, 3), 0xFF00FF00u);
    EXPECT_EQ(Argb(round, 20, 1, 10), 0xFF00FF00u);
}

// A folder line holds for the images after it until the next one, and "." leads back to the top.
// The name "a" may appear twice here because the two images go to different folders.
TEST(ImageGenerator, FolderSendsLaterImagesIntoASubfolder) {
    ImageSettings settings;
    std::string error;
    ASSERT_TRUE(imagegen::ParseImageSettings(
        "repository data/x\nimage a 1 1\n  polygon FFFFFFFF 00000000 0 0 0 1 0 1 1\n"
        "folder Pack01\nimage a 1 1\n  polygon FFFFFFFF 00000000 0 0 0 1 0 1 1\n"
        "folder .\nimage b 1 1\n  polygon FFFFFFFF 00000000 0 0 0 1 0 1 1\n",
        settings, error))
        << error;
    ASSERT_EQ(settings.images.size(), 3u);
    EXPECT_EQ(imagegen::ImageFilePath(settings.images[0]), "a.png");
    EXPECT_EQ(imagegen::ImageFilePath(settings.images[1]), "Pack01/a.png");
    EXPECT_EQ(imagegen::ImageFilePath(settings.images[2]), "b.png");
}

}  // namespace
