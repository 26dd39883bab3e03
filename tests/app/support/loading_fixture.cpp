/*
 * Draws a loading screen from generated pictures and hands the result back as an image. SetUp
 * prepares the renderer and the resource folders, Describe writes the pictures and the XML and
 * mounts them, MakeScreen builds the screen, and Step and Draw advance and capture it. The frame
 * time is the global gFrameDelta, which starts at 0 and keeps the value last given to Step until
 * TearDown clears it.
 */
#include "app/support/loading_fixture.h"

#include <filesystem>

#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/resource_registration.h"
#include "platform/support/gl_test_window.h"

namespace test {

namespace {

int32_t NoLoading(ZOR::ZC_LOADER*) { return 1; }

}  // namespace

void LoadingFixture::SetUp() {
    render_ = std::make_unique<RenderFixture>();
    render_->render.SetClearColor(0xFF000000u);
    // The application's converters: textures through the renderer.
    RegisterResourceConverters();
    resources_ = std::make_unique<ResourceScope>();
    folder_ = TestFolderName();
    std::filesystem::create_directories(resources_->Root() + folder_);
    resources_->Track(folder_);
    gFrameDelta = 0.0f;
}

void LoadingFixture::TearDown() {
    gFrameDelta = 0.0f;
    // Resources go before the renderer, because textures are converted through it.
    resources_.reset();
    render_.reset();
}

void LoadingFixture::Describe(const std::vector<SplashPicture>& splashes, const std::string& splashesAttributes) {
    const std::string root = resources_->Root();
    const std::string repository = root + kRepository;
    std::filesystem::create_directories(repository);
    // Background: dark grey; logo: yellow 64 x 32 at the top; animation: two
    // frames (cyan, magenta) of 32 x 32 side by side, at the bottom.
    WritePng(repository, "test_background.png", 1024, 768, std::vector<uint32_t>(1024 * 768, 0xFF202020u));
    WritePng(repository, "test_logo.png", 64, 32, std::vector<uint32_t>(64 * 32, 0xFFFFFF00u));
    std::vector<uint32_t> frames(64 * 32);
    // Columns 0 to 31 are the first frame, 32 to 63 the second: row 1, column 32 is index 96,
    // magenta.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) frames[static_cast<size_t>(y) * 64 + x] = x < 32 ? 0xFF00FFFFu : 0xFFFF00FFu;
    WritePng(repository, "test_animation.png", 64, 32, frames);

    std::string xml = "<screen_loading>\n"
                      "  <background TEXTURE=\"test_background.png\"><POS>512 384</POS></background>\n"
                      "  <logo TEXTURE=\"test_logo.png\"><POS>512 100</POS></logo>\n"
                      "  <animation TEXTURE=\"test_animation.png\"><POS>512 700</POS>"
                      "<ANIMATION grid=\"2 1\" frames=\"2\" fps=\"8\" loop=\"1\"/></animation>\n"
                      "  <splashes " + splashesAttributes + ">\n";
    for (size_t i = 0; i < splashes.size(); ++i) {
        const SplashPicture& splash = splashes[i];
        const std::string name = "splash_" + std::to_string(i) + ".png";
        // An absent picture is still listed in the XML below, so the screen meets a name without a
        // file.
        if (splash.present)
            WritePng(root + folder_, name.c_str(), splash.width, splash.height,
                     std::vector<uint32_t>(static_cast<size_t>(splash.width) * splash.height, splash.argb));
        xml += "    <splash FILE=\"" + folder_ + "/" + name + "\" POS=\"512 384\" HOT_SPOT=\"1\"/>\n";
    }
    xml += "  </splashes>\n</screen_loading>\n";
    resources_->Write(kRepository, "screen_loading.xml", xml);
    // Mounted last, when the folder already holds its files. A failed ASSERT leaves only this
    // method; the calling test goes on.
    ASSERT_EQ(resources_->Mount(kRepository), 1);
}

std::unique_ptr<gcLoadingScreen> LoadingFixture::MakeScreen(gcLoadingScreen::LoadFunction function) {
    auto screen = std::make_unique<gcLoadingScreen>(function != nullptr ? function : NoLoading);
    screen->StartSprites();
    return screen;
}

void LoadingFixture::Step(gcLoadingScreen& screen, float delta) {
    gFrameDelta = delta;
    screen.Update();
}

TestImage LoadingFixture::Draw(gcLoadingScreen& screen, const std::string& name) {
    ZCRender& render = render_->render;
    EXPECT_EQ(render.BeginFrame(), 1);
    render.Clear();
    screen.Render();
    // Flushed first so that batched sprites are in the buffer, which is then read while the frame
    // is still open.
    render.FlushBatch();
    TestImage image = ReadBackBuffer(ZCRender::kLogicalWidth, ZCRender::kLogicalHeight);
    SaveTestImage(image, name);
    render.EndFrame();
    return image;
}

}  // namespace test
