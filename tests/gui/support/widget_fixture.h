#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/resource_manager.h"
#include "engine/gui/widgets/gui_tree.h"
#include "gui/support/scripted_input.h"
#include "platform/support/render_fixture.h"

namespace test {

// A renderer on a hidden window, a resource manager serving the images a test
// writes, a scripted input and a tree to hang widgets on.
class WidgetFixture : public ::testing::Test {
protected:
    // The renderer's hidden window is 1024 x 768 unless a test needs a
    // drawable of another size (a wide desktop's).
    explicit WidgetFixture(int width = 1024, int height = 768) : fixture(width, height) {}

    void SetUp() override;
    void TearDown() override;

    // An image of equal vertical bands, one per colour, each bandWidth wide.
    void WriteStrip(const char* name, int bandWidth, int height, const std::vector<uint32_t>& colours);
    // Mounts the images written so far; call before loading widgets.
    void MountImages();

    // Draws the tree in a frame of its own; the draw calls it took.
    int DrawTreeCounted();
    // Draws the tree, reads the pixels back and saves them under the name.
    TestImage DrawTreeImage(const std::string& name);

    ZCTexture* Texture(const char* name) { return manager.GetTexture(name); }

    RenderFixture fixture;
    ZCResourceManager manager;
    ScriptedInput input;
    std::string folder;
    ZCGuiTree* tree = nullptr;  // deleted before the renderer
};

}  // namespace test
