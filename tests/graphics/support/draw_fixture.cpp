/*
 * Opens a frame on a fresh renderer for each test and measures what was drawn. Draws collect in a
 * batch, and Finish flushes it, reads the pixels and ends the frame, so it comes last in a test.
 * inFrame tells TearDown whether a frame is still open. FindDrawn and DrawnRuns then work on the
 * returned image alone.
 */
#include "graphics/support/draw_fixture.h"

namespace test {

void DrawFixture::SetUp() {
    fixture = std::make_unique<RenderFixture>();
    fixture->render.SetClearColor(kBackground);
    ASSERT_EQ(fixture->render.BeginFrame(), 1);
    fixture->render.Clear();
    // Set only once BeginFrame has succeeded; a failed assertion above returns early, and TearDown
    // then ends no frame.
    inFrame = true;
}

void DrawFixture::TearDown() {
    if (inFrame) fixture->render.EndFrame();
    fixture.reset();
}

TestImage DrawFixture::Finish(const std::string& name) {
    render().FlushBatch();
    TestImage image = ReadBackBuffer(ZCRender::kLogicalWidth, ZCRender::kLogicalHeight);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    SaveTestImage(image, name.empty() ? std::string(info->test_suite_name()) + "." + info->name() : name);
    render().EndFrame();
    inFrame = false;
    return image;
}

// Flushing closes the current batch, so asking in the middle of a test can split draws that would
// otherwise share one call.
int DrawFixture::DrawCalls() {
    render().FlushBatch();
    return render().GetDrawCounter().drawCalls;
}

int DrawFixture::DrawnVertices() {
    render().FlushBatch();
    return render().GetDrawCounter().vertices;
}

ZCTexture* DrawFixture::SolidTexture(int width, int height, uint32_t argb) {
    return TextureOf(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, argb));
}

// argb must hold at least width * height words. The result is null when the texture could not be
// created.
ZCTexture* DrawFixture::TextureOf(int width, int height, const std::vector<uint32_t>& argb) {
    ZCTexture* texture = render().CreateTexture(width, height);
    if (texture) texture->UploadPixels(argb.data());
    return texture;
}

PixelBox FindDrawn(const TestImage& image, uint32_t background) {
    PixelBox box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if ((image.At(x, y) & 0x00FFFFFFu) == (background & 0x00FFFFFFu)) continue;
            if (box.empty) {
                // The first drawn pixel makes a box of one pixel: (3, 5) gives left 3, top 5,
                // right 4, bottom 6.
                box = PixelBox{x, y, x + 1, y + 1, false};
                continue;
            }
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box;
}

std::vector<std::pair<int, int>> DrawnRuns(const TestImage& image, int y, uint32_t background) {
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    // Goes one step past the row so that a run touching the right edge is closed as well. With
    // width 8 and pixels 2, 3 and 7 drawn, the runs are [2, 4) and [7, 8).
    for (int x = 0; x <= image.width; ++x) {
        const bool drawn = x < image.width && (image.At(x, y) & 0x00FFFFFFu) != (background & 0x00FFFFFFu);
        if (drawn && start < 0) start = x;
        if (!drawn && start >= 0) {
            runs.emplace_back(start, x);
            start = -1;
        }
    }
    return runs;
}

}  // namespace test
