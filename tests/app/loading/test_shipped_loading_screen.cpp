#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/resource_registration.h"
#include "engine/platform/render/texture.h"
#include "game/app/archive/archive_password.h"
#include "game/app/loading/loading_screen.h"
#include "platform/support/gl_test_window.h"
#include "platform/support/render_fixture.h"
#include "services/support/resource_scope.h"
#include "support/staged_data_link.h"

namespace {

int32_t NoLoading(ZOR::ZC_LOADER*) { return 1; }

// Pixels of the box that are near white (a card's face).
int WhitePixels(const test::TestImage& image, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (image.Red(x, y) > 0xE0 && image.Green(x, y) > 0xE0 && image.Blue(x, y) > 0xE0) ++count;
    return count;
}

// The shipped loading screen on the staged data set, mounted as the game
// mounts it: its own folder, then the resource list's entries with the
// archive password from the file beside the program.
class ShippedLoadingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        render = std::make_unique<test::RenderFixture>();
        render->render.SetClearColor(0xFF000000u);
        RegisterResourceConverters();
        scope = std::make_unique<test::ResourceScope>();
        link = std::make_unique<StagedDataLink>();
        scope->Manager().SetArchivePassword(ReadArchivePassword(std::string(ZOR_BINARY_DIR) + "/bin/"));
        ASSERT_EQ(scope->Mount("data/share/main/other"), 1);
        pugi::xml_document list;
        ASSERT_TRUE(list.load_file(
            (std::string(ZOR_BINARY_DIR) + "/bin/data/share/main/other/resource_list.xml").c_str()));
        for (const pugi::xml_node entry : list.document_element().children())
            if (entry.attribute("value")) scope->Mount(entry.attribute("value").value());
        gFrameDelta = 0.0f;
    }
    void TearDown() override {
        gFrameDelta = 0.0f;
        link.reset();
        scope.reset();
        render.reset();
    }

    test::TestImage Draw(gcLoadingScreen& screen, const std::string& name) {
        EXPECT_EQ(render->render.BeginFrame(), 1);
        render->render.Clear();
        screen.Render();
        render->render.FlushBatch();
        test::TestImage image = test::ReadBackBuffer(ZCRender::kLogicalWidth, ZCRender::kLogicalHeight);
        test::SaveTestImage(image, name);
        render->render.EndFrame();
        return image;
    }

    std::unique_ptr<test::RenderFixture> render;
    std::unique_ptr<test::ResourceScope> scope;
    std::unique_ptr<StagedDataLink> link;
};

TEST_F(ShippedLoadingScreen, ShowsTheEngineSplashThenTheGameSplashThenTheLoadingPictures) {
    gcLoadingScreen screen(NoLoading);
    screen.StartSprites();
    ASSERT_EQ(screen.GetSplashCount(), 2u);
    EXPECT_FLOAT_EQ(screen.GetTimePerSplash(), 2.0f);
    EXPECT_FLOAT_EQ(screen.GetFadeTime(), 0.2f);
    EXPECT_TRUE(screen.GetBackSprite().HasTexture());
    // The pictures come out of the encrypted archive.
    ASSERT_TRUE(screen.GetBackground().HasTexture());
    ASSERT_TRUE(screen.GetLogo().HasTexture());
    ASSERT_TRUE(screen.GetAnimation().HasTexture());
    EXPECT_EQ(screen.GetBackground().texture->GetWidth(), 1024);
    EXPECT_EQ(screen.GetBackground().texture->GetHeight(), 768);
    EXPECT_EQ(screen.GetAnimation().frames, 8);
    EXPECT_FLOAT_EQ(screen.GetAnimation().GetWidth(), 80.0f);
    EXPECT_FLOAT_EQ(screen.GetAnimation().GetHeight(), 112.0f);
    screen.Start();
    screen.Update();  // may be the process's skipped first update

    // The engine's mark: slate, bluer than it is green.
    test::TestImage image = Draw(screen, "LoadingScreen.ShippedEngineSplash");
    EXPECT_GT(image.Blue(30, 30), image.Green(30, 30));

    // The game's splash: felt, greener than anything else.
    screen.SkipSplash();
    for (int k = 0; k < 4; ++k) {
        gFrameDelta = 0.1f;
        screen.Update();
    }
    image = Draw(screen, "LoadingScreen.ShippedGameSplash");
    EXPECT_GT(image.Green(30, 30), image.Blue(30, 30));
    EXPECT_GT(image.Green(30, 30), image.Red(30, 30));
    // The big hand of cards in the middle, none at the corners.
    EXPECT_GT(WhitePixels(image, 300, 200, 724, 450), 20000);
    EXPECT_EQ(WhitePixels(image, 0, 0, 200, 150), 0);

    // Both gone: the felt background, with the logo's white cards on it.
    screen.SkipSplash();
    for (int k = 0; k < 4; ++k) {
        gFrameDelta = 0.1f;
        screen.Update();
    }
    screen.SetProgress(100);
    EXPECT_TRUE(screen.IsDone());
    image = Draw(screen, "LoadingScreen.ShippedPictures");
    EXPECT_GT(image.Green(30, 30), image.Red(30, 30));
    // The logo's smaller hand above the title, and the turning card.
    EXPECT_GT(WhitePixels(image, 390, 170, 640, 320), 5000);
    EXPECT_LT(WhitePixels(image, 390, 170, 640, 320), 20000);
    EXPECT_EQ(WhitePixels(image, 0, 0, 200, 150), 0);
    screen.StopSprites();
}

}  // namespace
