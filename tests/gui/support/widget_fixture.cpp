/*
 * Gives a widget test its temp folder, global resource manager and tree, plus helpers that write
 * images and draw the tree. The order is SetUp, WriteStrip, MountImages, then widgets that load
 * those images.
 */
#include "gui/support/widget_fixture.h"

#include <filesystem>

#include "engine/platform/app/resource_registration.h"
#include "platform/support/gl_test_window.h"
#include "support/file_system_root.h"

namespace fs = std::filesystem;

namespace test {

void WidgetFixture::SetUp() {
    RegisterResourceConverters();
    gResourceManager = &manager;
    folder = FileSystemInTempRoot()->GetResourceFolder() + TestFolderName();
    fs::create_directories(folder);
    tree = new ZCGuiTree();
}

void WidgetFixture::TearDown() {
    // The tree goes while gResourceManager is still set, so widget destructors can reach it.
    delete tree;
    tree = nullptr;
    gResourceManager = nullptr;
    fs::remove_all(folder);
}

void WidgetFixture::WriteStrip(const char* name, int bandWidth, int height, const std::vector<uint32_t>& colours) {
    const int width = bandWidth * static_cast<int>(colours.size());
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // With bands of 40, x = 85 falls in 85 / 40 = 2, the third colour.
        for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = colours[x / bandWidth];
    }
    WritePng(folder, name, width, height, pixels);
}

void WidgetFixture::MountImages() { ASSERT_EQ(manager.MountRepository(TestFolderName().c_str()), 1); }

int WidgetFixture::DrawTreeCounted() {
    fixture.render.BeginFrame();
    fixture.render.Clear();
    tree->Draw();
    fixture.render.FlushBatch();
    // Read after FlushBatch, so that batched draws are in the count, and before EndFrame.
    const int calls = fixture.render.GetDrawCounter().drawCalls;
    fixture.render.EndFrame();
    return calls;
}

TestImage WidgetFixture::DrawTreeImage(const std::string& name) {
    fixture.render.SetClearColor(0xFF000000u);
    fixture.render.BeginFrame();
    fixture.render.Clear();
    tree->Draw();
    fixture.render.FlushBatch();
    // The pixels are read before EndFrame, while the back buffer holds this frame.
    TestImage image = ReadBackBuffer(fixture.render.GetBackBufferWidth(), fixture.render.GetBackBufferHeight());
    SaveTestImage(image, name);
    fixture.render.EndFrame();
    return image;
}

}  // namespace test
