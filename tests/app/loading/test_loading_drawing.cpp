#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/support/loading_fixture.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/thread.h"
#include "engine/platform/render/texture.h"
#include "game/services/app/game_app.h"
#include "platform/support/gl_test_window.h"
#include "support/own_process.h"

namespace {

using test::SplashPicture;
using test::TestImage;

class LoadingDrawing : public test::LoadingFixture {};

int Channel(const TestImage& image, int x, int y, int shift) { return static_cast<int>((image.At(x, y) >> shift) & 0xFF); }

TEST_F(LoadingDrawing, BackColourIsATwoByTwoTextureCoveringTheScreen) {
    Describe({SplashPicture{}}, "back_color=\"255 0 0 255\"");
    auto screen = MakeScreen();
    const ZOR::G_SPRITE& back = screen->GetBackSprite();
    ASSERT_TRUE(back.HasTexture());
    EXPECT_EQ(back.texture->GetWidth(), 2);
    EXPECT_EQ(back.texture->GetHeight(), 2);
    EXPECT_FLOAT_EQ(back.GetWidth(), 1024.0f);
    EXPECT_FLOAT_EQ(back.GetHeight(), 768.0f);
    EXPECT_FLOAT_EQ(back.transform->position.x, 512.0f);
    EXPECT_FLOAT_EQ(back.transform->position.y, 384.0f);
}

TEST_F(LoadingDrawing, ASplashCoversTheLoadingPictures) {
    Describe({SplashPicture{0xFFC00000u, 512, 384}}, "back_color=\"255 0 0 255\"");
    auto screen = MakeScreen();
    const TestImage image = Draw(*screen, "LoadingScreen.Splash");
    // The centred splash in its own colour; the blue backing covers the rest
    // of the screen, the logo and the animation included.
    EXPECT_EQ(Channel(image, 512, 384, 16), 0xC0);
    EXPECT_EQ(Channel(image, 512, 384, 0), 0);
    EXPECT_EQ(image.At(20, 20) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(image.At(512, 100) & 0xFFFFFFu, 0x0000FFu);
}

TEST_F(LoadingDrawing, AHalfFadedSplashShowsTheNextThroughIt) {
    Describe({SplashPicture{0xFFFF0000u}, SplashPicture{0xFF00FF00u}}, "time_fade=\"0.2\" back_color=\"255 0 0 0\"");
    auto screen = MakeScreen();
    Step(*screen, 0.0f);
    screen->SkipSplash();
    // A colour tween shows the time it has run at its next tick: two ticks
    // of 0.1 s show half the 0.2 s fade.
    Step(*screen, 0.1f);
    Step(*screen, 0.1f);
    const TestImage image = Draw(*screen, "LoadingScreen.HalfFadedSplash");
    // The second splash, darkened by the first one's black backing at half
    // alpha, then half the first splash over that.
    EXPECT_NEAR(Channel(image, 512, 384, 16), 128, 12);
    EXPECT_NEAR(Channel(image, 512, 384, 8), 64, 12);
    EXPECT_EQ(Channel(image, 512, 384, 0), 0);
}

TEST_F(LoadingDrawing, BackgroundLogoAndAnimationShowOnceTheSplashesHaveGone) {
    Describe({SplashPicture{}}, "time_fade=\"0.2\" back_color=\"255 0 0 255\"");
    auto screen = MakeScreen();
    screen->Start();
    screen->SkipSplash();
    for (int k = 0; k < 5; ++k) Step(*screen, 0.1f);
    ASSERT_TRUE(screen->GetBackground().HasTexture());
    ASSERT_TRUE(screen->GetLogo().HasTexture());
    ASSERT_TRUE(screen->GetAnimation().HasTexture());
    EXPECT_EQ(screen->GetSplash(0)->GetVertexColor(0), gcLoadingScreen::kFadedColor);
    const TestImage image = Draw(*screen, "LoadingScreen.AfterSplashes");
    EXPECT_EQ(image.At(20, 20) & 0xFFFFFFu, 0x202020u);   // background
    EXPECT_EQ(image.At(512, 100) & 0xFFFFFFu, 0xFFFF00u);  // logo over it
    const uint32_t frame = image.At(512, 700) & 0xFFFFFFu;  // animation over that
    EXPECT_TRUE(frame == 0x00FFFFu || frame == 0xFF00FFu) << std::hex << frame;
}

int gBarDraws = 0;
void CountBars() { ++gBarDraws; }

// The window manager is drawn and updated (and the bars after it) only when
// the loading thread has filled it and no splash covers it any more.
TEST_F(LoadingDrawing, WindowsOnlyOnceLoadedAndUncovered) {
    ZCWindowManager windows(nullptr, nullptr);
    gcAppServices services;
    services.windows = &windows;
    const gcAppServices before = gcApp::Instance().SetServices(services);
    gcLoadingScreen::SetBarsFunction(CountBars);
    gBarDraws = 0;
    {
        Describe({SplashPicture{}});
        auto screen = MakeScreen();
        screen->SetProgress(100);
        Draw(*screen, "LoadingScreen.WindowsCovered");
        EXPECT_EQ(gBarDraws, 0);  // a splash still to come
        screen->SkipSplash();
        screen->SetProgress(10);
        Draw(*screen, "LoadingScreen.WindowsLoading");
        EXPECT_EQ(gBarDraws, 0);  // the loading thread still fills them
        screen->SetProgress(100);
        Draw(*screen, "LoadingScreen.WindowsShown");
        EXPECT_EQ(gBarDraws, 1);
    }
    gcLoadingScreen::SetBarsFunction(nullptr);
    gcApp::Instance().SetServices(before);
}

// The loading function reads the screen's splashes until it returns; the
// screen must not take them apart before that.
std::atomic<bool> gRelease{false};
std::atomic<bool> gRunning{false};
std::atomic<uint32_t> gSeenColour{0};

int32_t ReadSplashes(ZOR::ZC_LOADER* loader) {
    auto* screen = static_cast<gcLoadingScreen*>(loader);
    gRunning = true;
    while (!gRelease) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    gSeenColour = screen->GetSplash(0)->GetVertexColor(0);
    loader->SetProgress(100);
    return 7;
}

TEST_F(LoadingDrawing, DeletingWaitsForTheLoadingThread) {
    Describe({SplashPicture{}});
    gRelease = false;
    gRunning = false;
    gSeenColour = 0;
    auto screen = MakeScreen(ReadSplashes);
    screen->Start();
    while (!gRunning) std::this_thread::yield();
    EXPECT_EQ(screen->GetThreadExitCode(), ZCThread::kStillActive);
    gRelease = true;
    screen.reset();
    EXPECT_EQ(gSeenColour.load(), 0xFFFFFFFFu);
}

TEST_F(LoadingDrawing, TheFirstUpdateInTheProcessDoesNothing) {
    if (test::RanInOwnProcess()) return;
    Describe({SplashPicture{}, SplashPicture{}});
    auto screen = MakeScreen();
    Step(*screen, 5.0f);
    EXPECT_EQ(screen->GetShown(), 0);
    EXPECT_FLOAT_EQ(screen->GetTimer(), 0.0f);
    Step(*screen, 5.0f);
    EXPECT_EQ(screen->GetShown(), 1);
    // A second screen in the same process updates from its first call on.
    auto second = MakeScreen();
    Step(*second, 5.0f);
    EXPECT_EQ(second->GetShown(), 1);
}

}  // namespace
