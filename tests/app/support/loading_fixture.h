#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/app/loading/loading_screen.h"
#include "platform/support/render_fixture.h"
#include "services/support/resource_scope.h"

namespace test {

// One splash of a description: its picture's colour and size, and whether
// its file is there at all.
struct SplashPicture {
    uint32_t argb = 0xFFFF0000u;
    int width = 1024;
    int height = 768;
    bool present = true;
};

// A renderer on a hidden window and a resource manager whose
// "data/share/main/other" holds a "screen_loading.xml" the test writes; the
// splash pictures lie on disk in a folder of the test's own under the
// resource folder. The frame delta is the test's to set.
class LoadingFixture : public ::testing::Test {
protected:
    static constexpr const char* kRepository = "data/share/main/other";

    void SetUp() override;
    void TearDown() override;

    // Writes the description with a background, a logo, an animation and
    // the splashes (centred on the screen), each "FILE" a path below the
    // resource folder; `splashesAttributes` goes into the "splashes" element.
    void Describe(const std::vector<SplashPicture>& splashes,
                  const std::string& splashesAttributes = "time_per_splash=\"2.0\" time_fade=\"0.2\"");
    // The screen on the description, with its sprites' textures loaded.
    std::unique_ptr<gcLoadingScreen> MakeScreen(gcLoadingScreen::LoadFunction function = nullptr);
    // One frame: the frame delta, then Update.
    static void Step(gcLoadingScreen& screen, float delta);
    // Renders one frame of the screen and reads it back, saved under the name.
    TestImage Draw(gcLoadingScreen& screen, const std::string& name);

    std::string Folder() const { return folder_; }

    std::unique_ptr<RenderFixture> render_;
    std::unique_ptr<ResourceScope> resources_;

private:
    std::string folder_;
};

}  // namespace test
