#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/support/render_fixture.h"

namespace test {

// A renderer of its own on a hidden window, inside a frame from the start:
// a test draws, then reads the pixels back with Finish.
class DrawFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kBackground = 0xFF000000u;

    void SetUp() override;
    void TearDown() override;

    // Flushes, reads the back buffer, saves it under the test's name (or the
    // name given) and ends the frame.
    TestImage Finish(const std::string& name = std::string());
    // Draw calls issued so far in this frame, after flushing the batch.
    int DrawCalls();
    int DrawnVertices();

    // A texture of one colour (ARGB).
    ZCTexture* SolidTexture(int width, int height, uint32_t argb);
    // A texture from ARGB words, top row first.
    ZCTexture* TextureOf(int width, int height, const std::vector<uint32_t>& argb);

    ZCRender& render() { return fixture->render; }

    std::unique_ptr<RenderFixture> fixture;
    bool inFrame = false;
};

// The smallest box holding every pixel that is not the background colour
// (alpha ignored); empty when there is none. right and bottom are exclusive.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty = true;
};
PixelBox FindDrawn(const TestImage& image, uint32_t background = 0xFF000000u);

// Expects a box that is not empty and has exactly these edges.
inline void ExpectBox(const PixelBox& box, int left, int top, int right, int bottom) {
    ASSERT_FALSE(box.empty);
    EXPECT_EQ(box.left, left);
    EXPECT_EQ(box.top, top);
    EXPECT_EQ(box.right, right);
    EXPECT_EQ(box.bottom, bottom);
}

// The runs of drawn pixels along row y, as [start, end) pairs from the left.
std::vector<std::pair<int, int>> DrawnRuns(const TestImage& image, int y, uint32_t background = 0xFF000000u);

// Colour of a pixel without its alpha byte.
inline uint32_t Rgb(const TestImage& image, int x, int y) { return image.At(x, y) & 0x00FFFFFFu; }

}  // namespace test
