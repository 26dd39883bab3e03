// The controller's drawing, read back: the background, the cards and the
// HUD while a level is loaded, nothing once it has flown out
// ("test-images/ControllerLevel.png").
#include <gtest/gtest.h>

#include "engine/platform/render/render.h"
#include "gameplay/support/controller_fixture.h"
#include "gameplay/support/sheet_images.h"
#include "platform/support/gl_test_window.h"

namespace controllertest {
namespace {

// Fills the frame before drawing, so a pixel that still has this colour counts as one that nothing
// was drawn on.
constexpr uint32_t kClear = 0xFF102030u;

}  // namespace

class ControllerDrawing : public ControllerTest {
protected:
    // Draws one frame and reads it back. The batch is flushed first, or draws still queued would
    // be absent from the image, and the reading is done before the frame ends. An empty name skips
    // saving the picture.
    test::TestImage DrawFrame(const std::string& name) {
        fixture.render.SetClearColor(kClear);
        fixture.render.BeginFrame();
        fixture.render.Clear();
        gameplay->Draw();
        fixture.render.FlushBatch();
        test::TestImage image =
            test::ReadBackBuffer(fixture.render.GetBackBufferWidth(), fixture.render.GetBackBufferHeight());
        if (!name.empty()) test::SaveTestImage(image, name);
        fixture.render.EndFrame();
        return image;
    }
    // Compares the low 24 bits only, so a differing alpha does not hide a clear pixel.
    static int CountClear(const test::TestImage& image) {
        int clear = 0;
        for (uint32_t pixel : image.argb) clear += (pixel & 0xFFFFFFu) == (kClear & 0xFFFFFFu) ? 1 : 0;
        return clear;
    }
};

TEST_F(ControllerDrawing, ALoadedLevelDrawsAndALeftOneDoesNot) {
    const std::vector<test::FaceEntry> sets = test::ListedFaceSets();
    ASSERT_FALSE(sets.empty());
    sheet.SetTexture(fixture.render.LoadTextureFromFile(test::StagedResourcePath(sets[0].file).c_str()));
    gameplay->SetBackground("pack01_background.png");
    ASSERT_TRUE(LoadFixtureLevel());
    ASSERT_TRUE(Settle());
    PlayPair(1, 2);
    PressStock();
    ASSERT_TRUE(Settle());
    for (int i = 0; i < 60; ++i) Step();  // the HUD has faded in
    const test::TestImage shown = DrawFrame("ControllerLevel");
    // Less than one pixel in a hundred may keep the clear colour.
    EXPECT_LT(CountClear(shown), static_cast<int>(shown.argb.size()) / 100) << "the background covers the screen";
    gameplay->OnLevelAction("level_close_levels");
    ASSERT_TRUE(Settle());
    const test::TestImage left = DrawFrame("");
    // Here each pixel must be clear, so a single leftover card or window would fail the test.
    EXPECT_EQ(CountClear(left), static_cast<int>(left.argb.size()));
}

}  // namespace controllertest
