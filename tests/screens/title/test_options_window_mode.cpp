// The options window's full-screen checkbox on the real parts: the click
// goes through the game object's reaction to the program's SDL window, and
// the letterbox bars come up beside the picture on a wide desktop.
//
// SDL's offscreen driver has one display of 1024 x 768, and a window at the
// desktop's resolution takes the display's size: the program's window keeps
// a 1024 x 768 drawable in full screen there. The renderer therefore draws
// into a hidden window of the wide desktop's size (1920 x 1080), which
// stands for the drawable a full-screen window has on such a desktop; the
// program's window beside it is the one whose mode is switched.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/platform/app/application.h"
#include "engine/platform/app/main_window.h"
#include "engine/platform/app/system_services.h"
#include "engine/graphics/sprite.h"
#include "game/app/game/game.h"
#include "game/screens/options/options_window.h"
#include "game/services/app/game_app.h"
#include "platform/support/window_mode.h"
#include "screens/support/screen_fixture.h"

namespace test {
namespace {

constexpr int kDesktopWidth = 1920;
constexpr int kDesktopHeight = 1080;

struct Colour {
    double r = 0, g = 0, b = 0;
};

// The mean colour of a rectangle of a read-back image.
Colour MeanColour(const TestImage& image, int left, int top, int right, int bottom) {
    Colour sum;
    double count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            sum.r += image.Red(x, y);
            sum.g += image.Green(x, y);
            sum.b += image.Blue(x, y);
            ++count;
        }
    }
    return Colour{sum.r / count, sum.g / count, sum.b / count};
}

// The mean colour of an image file as drawn over black.
Colour MeanImageColour(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    unsigned char* rgba = stbi_load(path.c_str(), &width, &height, &channels, 4);
    Colour sum;
    if (rgba == nullptr) return sum;
    const double count = static_cast<double>(width) * height;
    for (int i = 0; i < width * height; ++i) {
        const double alpha = rgba[i * 4 + 3] / 255.0;
        sum.r += rgba[i * 4] * alpha;
        sum.g += rgba[i * 4 + 1] * alpha;
        sum.b += rgba[i * 4 + 2] * alpha;
    }
    stbi_image_free(rgba);
    return Colour{sum.r / count, sum.g / count, sum.b / count};
}

double Distance(const Colour& a, const Colour& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class OptionsWindowMode : public ScreenFixture {
protected:
    OptionsWindowMode() : ScreenFixture(kDesktopWidth, kDesktopHeight) {}

    void SetUp() override {
        savedFullscreen = gcApp::Instance().IsFullscreen();
        gcApp::Instance().SetFullscreen(false);
        SetScreenSizeOverride(ZS_POINT(kDesktopWidth, kDesktopHeight));
        CaptureScreenSize();
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        // The program's window and application object, as the start-up has
        // them when the game runs: a 1024 x 768 window on the desktop.
        application = std::make_unique<ZCApplication>();
        gApplication = application.get();
        const ZS_POINT desktop = GetScreenSize();
        application->desktopWidth = desktop.x;
        application->desktopHeight = desktop.y;
        gMainWindow = new ZCMainWindow;
        ASSERT_EQ(gMainWindow->Create("options"), 1);
        gcApp::Instance().LoadEars();
        gcApp::Instance().ApplyWindowMode();
        // The game object hears the option events as it does in the program.
        gameObject = std::make_unique<gcGame>();
        game.SelectPlayer(AddPlayer(L"Ann"));
        options = FindAs<SG_WINDOW_OPTIONS>("options");
        ASSERT_NE(options, nullptr);
        ASSERT_NE(ShowAndSettle("options"), nullptr);
    }

    void TearDown() override {
        gameObject.reset();
        // The bar sprites' textures belong to this renderer.
        gcApp::Instance().Shutdown();
        delete gMainWindow;
        gMainWindow = nullptr;
        gApplication = nullptr;
        application.reset();
        ScreenFixture::TearDown();
        gcApp::Instance().SetFullscreen(savedFullscreen);
        SetScreenSizeOverride(ZS_POINT(0, 0));
        CaptureScreenSize();
    }

    // A frame as the running game draws it: the backdrop and the windows,
    // then the letterbox bars; read back whole and saved.
    TestImage Frame(const std::string& name) {
        ZOR::G_SPRITE felt("menu_backdrop.png");
        felt.LoadTexture();
        felt.SetSize(ZS_VECTOR2(1024.0f, 768.0f));
        felt.SetHotSpot(HS_UL, 0.0f, 0.0f);
        fixture.render.SetClearColor(0xFF000000u);
        EXPECT_EQ(fixture.render.BeginFrame(), 1);
        felt.Draw();
        windows->Draw();
        gcApp::Instance().DrawEars();
        fixture.render.FlushBatch();
        TestImage image = ReadBackBuffer(fixture.render.GetBackBufferWidth(), fixture.render.GetBackBufferHeight());
        SaveTestImage(image, name);
        fixture.render.EndFrame();
        felt.ReleaseTexture();
        return image;
    }

    WindowMode Mode() const { return ReadWindowMode(gMainWindow->GetHandle()); }

    std::unique_ptr<ZCApplication> application;
    std::unique_ptr<gcGame> gameObject;
    SG_WINDOW_OPTIONS* options = nullptr;
    bool savedFullscreen = false;
};

TEST_F(OptionsWindowMode, CheckboxSevenSwitchesTheWindowToFullScreenWithBarsAndBack) {
    const WindowMode windowed = Mode();
    ASSERT_FALSE(windowed.fullscreen) << DescribeWindowMode(windowed);
    ASSERT_EQ(windowed.width, 1024);
    ASSERT_EQ(windowed.height, 768);
    const Colour tile = MeanImageColour(std::string(ZOR_BINARY_DIR) + "/bin/data/share/main/other/ear_tile.png");

    // On: the setting, the SDL window at the desktop's resolution, the
    // renderer letterboxed onto the desktop-sized drawable, side bars.
    ASSERT_TRUE(ClickWidget(options, SG_WINDOW_OPTIONS::ID_FULLSCREEN));
    EXPECT_TRUE(gcApp::Instance().IsFullscreen());
    const WindowMode full = Mode();
    EXPECT_TRUE(full.fullscreenDesktop) << DescribeWindowMode(full);
    EXPECT_TRUE(gMainWindow->fullscreen);
    EXPECT_TRUE(gMainWindow->desktopResolution);
    EXPECT_FLOAT_EQ(gMainWindow->letterboxScale, 1.40625f);
    EXPECT_FLOAT_EQ(gMainWindow->letterboxOffsetX, 240.0f);
    EXPECT_TRUE(gcApp::Instance().HasSideBars());
    EXPECT_TRUE(fixture.render.IsFullscreen());
    EXPECT_EQ(fixture.render.GetBackBufferWidth(), kDesktopWidth);
    EXPECT_EQ(fixture.render.GetBackBufferHeight(), kDesktopHeight);

    // The picture is 1440 x 1080 in the middle; the bars' tile fills the
    // 240 columns on either side (the edge line lies against the picture).
    const TestImage wide = Frame("options_fullscreen_wide");
    ASSERT_EQ(wide.width, kDesktopWidth);
    const Colour left = MeanColour(wide, 0, 0, 220, kDesktopHeight);
    const Colour right = MeanColour(wide, 1700, 0, kDesktopWidth, kDesktopHeight);
    const Colour middle = MeanColour(wide, 260, 0, 1660, kDesktopHeight);
    EXPECT_LT(Distance(left, tile), 12.0) << left.r << " " << left.g << " " << left.b;
    EXPECT_LT(Distance(right, tile), 12.0) << right.r << " " << right.g << " " << right.b;
    EXPECT_GT(Distance(middle, tile), 12.0) << "the game, not the bars, in the middle";
    // The bars end where the picture begins.
    EXPECT_GT(Distance(MeanColour(wide, 250, 0, 400, kDesktopHeight), tile), 12.0);

    // Off again: a 1024 x 768 window, no letterbox, no bars.
    ASSERT_TRUE(ClickWidget(options, SG_WINDOW_OPTIONS::ID_FULLSCREEN));
    EXPECT_FALSE(gcApp::Instance().IsFullscreen());
    const WindowMode back = Mode();
    EXPECT_FALSE(back.fullscreen) << DescribeWindowMode(back);
    EXPECT_EQ(back.width, 1024);
    EXPECT_EQ(back.height, 768);
    EXPECT_FALSE(gMainWindow->fullscreen);
    EXPECT_FALSE(fixture.render.IsFullscreen());
    EXPECT_EQ(fixture.render.GetBackBufferWidth(), 1024);
    EXPECT_EQ(fixture.render.GetBackBufferHeight(), 768);
    const TestImage stretched = Frame("options_windowed_after_fullscreen");
    EXPECT_GT(Distance(MeanColour(stretched, 0, 0, 220, stretched.height), tile), 12.0)
        << "no bars in a window";
}

}  // namespace
}  // namespace test
