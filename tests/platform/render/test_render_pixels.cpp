#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/render/gl_api.h"
#include "engine/platform/render/gl_device.h"
#include "engine/platform/render/image_decoder.h"
#include "engine/platform/render/render.h"
#include "platform/support/render_fixture.h"
#include "platform/support/temp_folder.h"

namespace {

using test::FillQuad;
using test::kQuadIndices;
using test::TestImage;
using test::WritePng;

constexpr uint32_t kSecond = ZS_RENDER_STATE::SECOND_CAMERA;
constexpr uint32_t kUntextured = 0x2002 | kSecond;        // alpha-blended triangles
constexpr uint32_t kTexturedNearest = 0x2402 | kSecond;   // the same, textured, filter 0
constexpr uint32_t kTexturedLinear = 0x2422 | kSecond;    // filter 2

// Draws frames on a renderer of its own and reads them back: each test clears,
// draws, flushes and looks at the pixels before the frame is presented.
class RenderPixels : public ::testing::Test {
protected:
    explicit RenderPixels(int width = 1024, int height = 768) : width(width), height(height) {}

    void Begin(uint32_t clear) {
        fixture = std::make_unique<test::RenderFixture>(width, height);
        fixture->render.SetClearColor(clear);
        ASSERT_EQ(fixture->render.BeginFrame(), 1);
    }

    void Quad(float l, float t, float r, float b, uint32_t color, uint32_t word,
              ZCTexture* texture = nullptr) {
        ZS_VERTEX quad[4];
        FillQuad(quad, l, t, r, b, color);
        const ZS_RENDER_STATE state(word);
        fixture->render.DrawVertices(quad, texture, &state, 4, kQuadIndices, 6);
    }

    // Flushes, reads the back buffer, saves it under the test's name (and the
    // suffix), ends the frame.
    TestImage Finish(const char* suffix = "") {
        fixture->render.FlushBatch();
        TestImage image = test::ReadBackBuffer(width, height);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        test::SaveTestImage(image, std::string(info->test_suite_name()) + "." + info->name() + suffix);
        fixture->render.EndFrame();
        return image;
    }

    ZCRender& render() { return fixture->render; }

    int width, height;
    std::unique_ptr<test::RenderFixture> fixture;
};

void ExpectColor(const TestImage& image, int x, int y, int r, int g, int b, int tolerance = 0) {
    EXPECT_NEAR(image.Red(x, y), r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(image.Green(x, y), g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(image.Blue(x, y), b, tolerance) << "at " << x << "," << y;
}

TEST_F(RenderPixels, ARedQuadLandsWhereItBelongs) {
    Begin(0xFF000000);
    Quad(200, 100, 400, 300, 0xFFFF0000, kUntextured);
    const TestImage image = Finish();
    ExpectColor(image, 300, 200, 255, 0, 0);
    ExpectColor(image, 200, 100, 255, 0, 0);
    ExpectColor(image, 399, 299, 255, 0, 0);
    ExpectColor(image, 199, 200, 0, 0, 0);
    ExpectColor(image, 400, 200, 0, 0, 0);
    ExpectColor(image, 300, 99, 0, 0, 0);
    ExpectColor(image, 300, 300, 0, 0, 0);
}

TEST_F(RenderPixels, TheLogicalCornersAreTheScreenCorners) {
    Begin(0xFF000000);
    Quad(0, 0, 1024, 768, 0xFF0000FF, kUntextured);
    Quad(0, 0, 1, 1, 0xFFFF0000, kUntextured);
    Quad(1023, 767, 1024, 768, 0xFF00FF00, kUntextured);
    const TestImage image = Finish();
    ExpectColor(image, 0, 0, 255, 0, 0);
    ExpectColor(image, 1, 0, 0, 0, 255);
    ExpectColor(image, 0, 1, 0, 0, 255);
    ExpectColor(image, 1023, 767, 0, 255, 0);
    ExpectColor(image, 1022, 767, 0, 0, 255);
    ExpectColor(image, 1023, 0, 0, 0, 255);
    ExpectColor(image, 0, 767, 0, 0, 255);
}

TEST_F(RenderPixels, ImagesKeepSizeOrientationAndChannelOrder) {
    // 6 x 3 pixels: red top left, green top right, blue bottom left, white
    // bottom right, half-transparent grey elsewhere.
    std::vector<uint32_t> pixels(18, 0x80808080);
    pixels[0] = 0xFFFF0000;
    pixels[5] = 0xFF00FF00;
    pixels[12] = 0xFF0000FF;
    pixels[17] = 0xFFFFFFFF;
    test::TempFolder folder;
    const std::string path = WritePng(folder.Path(), "corners.png", 6, 3, pixels);

    Begin(0xFF000000);
    ZCTexture* texture = render().LoadTextureFromFile(path.c_str());
    ASSERT_NE(texture, render().GetDefaultTexture());
    EXPECT_EQ(texture->GetWidth(), 6);
    EXPECT_EQ(texture->GetHeight(), 3);
    // Each texel becomes a 100 x 100 cell.
    Quad(0, 0, 600, 300, 0xFFFFFFFF, kTexturedNearest, texture);
    const TestImage image = Finish();
    ExpectColor(image, 50, 50, 255, 0, 0);
    ExpectColor(image, 550, 50, 0, 255, 0);
    ExpectColor(image, 50, 250, 0, 0, 255);
    ExpectColor(image, 550, 250, 255, 255, 255);
    ExpectColor(image, 250, 150, 0x40, 0x40, 0x40, 1);  // grey at half alpha over black
}

TEST_F(RenderPixels, UploadedWordsAreARGB) {
    Begin(0xFF000000);
    ZCTexture* texture = render().CreateTexture(2, 2);
    const uint32_t words[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    texture->UploadPixels(words);
    Quad(0, 0, 200, 200, 0xFFFFFFFF, kTexturedNearest, texture);
    const TestImage image = Finish();
    ExpectColor(image, 50, 50, 255, 0, 0);
    ExpectColor(image, 150, 50, 0, 255, 0);
    ExpectColor(image, 50, 150, 0, 0, 255);
    ExpectColor(image, 150, 150, 255, 255, 0);
}

TEST_F(RenderPixels, AlphaAndAdditiveBlending) {
    Begin(0xFF0000FF);
    Quad(0, 0, 100, 100, 0x80FF0000, kUntextured);
    Quad(100, 0, 200, 100, 0x80FF0000, kUntextured | ZS_RENDER_STATE::ADDITIVE);
    Quad(200, 0, 300, 100, 0x80FF0000, kUntextured | ZS_RENDER_STATE::OPAQUE);
    const TestImage image = Finish();
    // Half red over blue; red added to blue; opaque ignores alpha.
    ExpectColor(image, 50, 50, 128, 0, 127, 1);
    ExpectColor(image, 150, 50, 128, 0, 255, 1);
    ExpectColor(image, 250, 50, 255, 0, 0);
    ExpectColor(image, 350, 50, 0, 0, 255);
}

TEST_F(RenderPixels, NearestAndLinearFiltering) {
    Begin(0xFF000000);
    ZCTexture* texture = render().CreateTexture(2, 1);
    const uint32_t words[2] = {0xFF000000, 0xFFFFFFFF};
    texture->UploadPixels(words);
    Quad(0, 0, 512, 50, 0xFFFFFFFF, kTexturedNearest, texture);
    Quad(0, 100, 512, 150, 0xFFFFFFFF, kTexturedLinear, texture);
    const TestImage image = Finish();
    // Nearest: a hard edge in the middle. Linear: a ramp between the texel
    // centres at 128 and 384.
    ExpectColor(image, 200, 25, 0, 0, 0);
    ExpectColor(image, 255, 25, 0, 0, 0);
    ExpectColor(image, 256, 25, 255, 255, 255);
    ExpectColor(image, 100, 125, 0, 0, 0, 1);
    ExpectColor(image, 256, 125, 128, 128, 128, 3);
    ExpectColor(image, 320, 125, 191, 191, 191, 3);
    ExpectColor(image, 400, 125, 255, 255, 255, 1);
}

// The filter bits in a row of words: 2 linear, 3 anisotropic (linear when
// magnified), 0 and 1 nearest, and 4 to 15 leave the filters as they were.
TEST_F(RenderPixels, FilterRulesAlongASequenceOfWords) {
    Begin(0xFF000000);
    ZCTexture* texture = render().CreateTexture(2, 1);
    const uint32_t words[2] = {0xFF000000, 0xFFFFFFFF};
    texture->UploadPixels(words);
    const struct {
        uint32_t filter;
        bool linear;
    } steps[] = {{2, true}, {5, true}, {0, false}, {1, false}, {7, false},
                 {3, true}, {15, true}, {1, false}, {4, false}, {2, true}};
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        const float top = static_cast<float>(i) * 60.0f;
        Quad(0, top, 512, top + 50, 0xFFFFFFFF, 0x2402 | (steps[i].filter << 4) | kSecond, texture);
    }
    const TestImage image = Finish();
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i << ", filter " << steps[i].filter);
        const int y = static_cast<int>(i) * 60 + 25;
        // A quarter past the middle a linear filter is on its ramp (about
        // 191; anisotropic sampling lands a little off it); nearest is white.
        if (steps[i].linear) {
            EXPECT_GT(image.Red(320, y), 160);
            EXPECT_LT(image.Red(320, y), 220);
        } else {
            ExpectColor(image, 320, y, 255, 255, 255);
        }
    }
}

// Mesa's software rasterisers count as offering no anisotropic filtering
// (filter 3 then samples linearly, as above); hardware renderers keep it.
TEST_F(RenderPixels, SoftwareRasterisersOfferNoAnisotropy) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                 {"softpipe", true},
                 {"Software Rasterizer (swrast)", true},
                 {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                 {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
                 {"", false},
                 {nullptr, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsSoftwareRasteriser(c.renderer), c.software) << (c.renderer ? c.renderer : "null");
    }
    Begin(0xFF000000);
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The tests pin Mesa's software driver; on a hardware one this says nothing.
    if (IsSoftwareRasteriser(renderer)) {
        EXPECT_EQ(render().GetMaxAnisotropy(), 0.0f) << renderer;
    }
    Finish();
}

TEST_F(RenderPixels, WrapRepeatsTheImage) {
    Begin(0xFF000000);
    ZCTexture* texture = render().CreateTexture(2, 1);
    const uint32_t words[2] = {0xFFFF0000, 0xFF00FF00};
    texture->UploadPixels(words);
    ZS_VERTEX quad[4];
    // Two repeats across 400 units: red, green, red, green in 100-unit bands.
    FillQuad(quad, 0, 0, 400, 50, 0xFFFFFFFF, 0.0f, 0.0f, 2.0f, 1.0f);
    const ZS_RENDER_STATE wrapping(kTexturedNearest | ZS_RENDER_STATE::WRAP_U | ZS_RENDER_STATE::WRAP_V);
    render().DrawVertices(quad, texture, &wrapping, 4, kQuadIndices, 6);
    FillQuad(quad, 0, 100, 400, 150, 0xFFFFFFFF, 0.0f, 0.0f, 2.0f, 1.0f);
    const ZS_RENDER_STATE clamped(kTexturedNearest);
    render().DrawVertices(quad, texture, &clamped, 4, kQuadIndices, 6);
    const TestImage image = Finish();
    ExpectColor(image, 250, 25, 255, 0, 0);
    ExpectColor(image, 350, 25, 0, 255, 0);
    ExpectColor(image, 250, 125, 0, 255, 0);  // clamped: the last texel goes on
}

TEST_F(RenderPixels, DepthTestAndLighting) {
    Begin(0xFF000000);
    ZS_VERTEX quad[4];
    // Positive z is nearer the eye (and looks larger). With the depth test the
    // farther blue quad, drawn last, stays behind the red one; without it, it
    // covers it.
    const ZS_RENDER_STATE depth(kUntextured | ZS_RENDER_STATE::DEPTH_TEST);
    for (float x : {0.0f, 300.0f}) {
        const ZS_RENDER_STATE& state = x == 0.0f ? depth : ZS_RENDER_STATE(kUntextured);
        FillQuad(quad, x + 50, 50, x + 250, 250, 0xFFFF0000);
        for (auto& v : quad) v.z = 100.0f;
        render().DrawVertices(quad, nullptr, &state, 4, kQuadIndices, 6);
        FillQuad(quad, x, 0, x + 300, 300, 0xFF0000FF);
        render().DrawVertices(quad, nullptr, &state, 4, kQuadIndices, 6);
    }
    // Lit without lights: black, keeping the vertex alpha.
    Quad(700, 0, 800, 100, 0xFFFFFFFF, kUntextured);
    Quad(700, 0, 800, 100, 0x80FFFFFF, kUntextured | ZS_RENDER_STATE::LIGHTING);
    const TestImage image = Finish();
    ExpectColor(image, 150, 150, 255, 0, 0);
    ExpectColor(image, 280, 280, 0, 0, 255);
    ExpectColor(image, 450, 150, 0, 0, 255);
    ExpectColor(image, 750, 50, 127, 127, 127, 1);

    // The next frame starts with depth cleared: a far quad shows again.
    ASSERT_EQ(render().BeginFrame(), 1);
    FillQuad(quad, 50, 50, 250, 250, 0xFF00FF00);
    render().DrawVertices(quad, nullptr, &depth, 4, kQuadIndices, 6);
    const TestImage next = Finish(".next");
    ExpectColor(next, 150, 150, 0, 255, 0);
}

class RenderPixelsDesktop : public RenderPixels {
protected:
    RenderPixelsDesktop() : RenderPixels(1920, 1080) {}
};

TEST_F(RenderPixelsDesktop, LetterboxBarsOnAWideDesktop) {
    fixture = std::make_unique<test::RenderFixture>(width, height);
    render().SetResolution(1024, 768, true, true);
    render().SetClearColor(0xFF000000);
    ASSERT_EQ(render().BeginFrame(), 1);
    Quad(0, 0, 1024, 768, 0xFFFFFFFF, kUntextured);
    const TestImage image = Finish();
    // 1024 x 768 scaled by 1.40625 is 1440 x 1080, centred: bars 240 wide.
    for (int y : {0, 540, 1079}) {
        ExpectColor(image, 0, y, 0, 0, 0);
        ExpectColor(image, 239, y, 0, 0, 0);
        ExpectColor(image, 240, y, 255, 255, 255);
        ExpectColor(image, 1679, y, 255, 255, 255);
        ExpectColor(image, 1680, y, 0, 0, 0);
        ExpectColor(image, 1919, y, 0, 0, 0);
    }
}

TEST_F(RenderPixels, TexturesFromTheLoadingThreadDrawAndRelease) {
    std::vector<uint32_t> pixels(4 * 2, 0xFF00FF00);
    test::TempFolder folder;
    const std::string path = WritePng(folder.Path(), "green.png", 4, 2, pixels);
    Begin(0xFF000000);

    ZCTexture* loaded = nullptr;
    ZCTexture* made = nullptr;
    std::thread loader([&] {
        loaded = render().LoadTextureFromFile(path.c_str());
        made = render().CreateTexture(1, 1);
        const uint32_t blue = 0xFF0000FF;
        made->UploadPixels(&blue);
    });
    loader.join();
    ASSERT_EQ(loaded->GetWidth(), 4);
    Quad(0, 0, 100, 100, 0xFFFFFFFF, kTexturedNearest, loaded);
    Quad(100, 0, 200, 100, 0xFFFFFFFF, kTexturedNearest, made);
    render().FlushBatch();
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    ASSERT_TRUE(glIsTexture(static_cast<GLuint>(name)));
    const TestImage image = Finish();
    ExpectColor(image, 50, 50, 0, 255, 0);
    ExpectColor(image, 150, 50, 0, 0, 255);

    // A release on the loading thread leaves the GL name to the next frame.
    bool released = false;
    std::thread unloader([&] { released = render().ReleaseTexture(made); });
    unloader.join();
    EXPECT_TRUE(released);
    EXPECT_TRUE(glIsTexture(static_cast<GLuint>(name)));
    ASSERT_EQ(render().BeginFrame(), 1);
    EXPECT_FALSE(glIsTexture(static_cast<GLuint>(name)));
    render().EndFrame();
}

// A quad batched with a texture that is released before the batch is drawn
// still shows it: the release draws the batch first.
TEST_F(RenderPixels, ReleasingTheBoundTextureMidBatchDrawsTheBatchFirst) {
    Begin(0xFF000000);
    ZCTexture* red = render().CreateTexture(1, 1);
    ASSERT_NE(red, nullptr);
    const uint32_t pixel = 0xFFFF0000;
    red->UploadPixels(&pixel);
    Quad(0, 0, 100, 100, 0xFFFFFFFF, kTexturedNearest, red);
    ASSERT_GT(render().GetBatchedVertexCount(), 0);
    EXPECT_TRUE(render().ReleaseTexture(red));
    EXPECT_EQ(render().GetBatchedVertexCount(), 0);
    // What is drawn after the release uses no stale texture.
    Quad(100, 0, 200, 100, 0xFF00FF00, kUntextured);
    const TestImage image = Finish();
    ExpectColor(image, 50, 50, 255, 0, 0);
    ExpectColor(image, 150, 50, 0, 255, 0);
}

TEST_F(RenderPixels, TheDefaultTextureStandsInAndStays) {
    test::TempFolder folder;
    const std::string broken = folder.Path() + "/broken.png";
    {
        FILE* file = std::fopen(broken.c_str(), "wb");
        std::fputs("not an image", file);
        std::fclose(file);
    }
    Begin(0xFF000000);
    ZCTexture* fallback = render().GetDefaultTexture();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetWidth(), 16);
    EXPECT_EQ(render().LoadTextureFromFile(""), fallback);
    EXPECT_EQ(render().LoadTextureFromFile(broken.c_str()), fallback);
    EXPECT_EQ(render().LoadTextureFromFile((folder.Path() + "/missing.png").c_str()), fallback);
    EXPECT_EQ(render().LoadTextureFromMemory(nullptr, 0, "unnamed"), fallback);

    // A header that claims an enormous image is refused before decoding.
    std::vector<uint32_t> one(1, 0xFFFFFFFF);
    const std::string small = WritePng(folder.Path(), "small.png", 1, 1, one);
    std::vector<unsigned char> bytes;
    {
        FILE* file = std::fopen(small.c_str(), "rb");
        int c;
        while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
        std::fclose(file);
    }
    bytes[16] = 0x00; bytes[17] = 0x01; bytes[18] = 0x00; bytes[19] = 0x00;  // width 65536
    EXPECT_EQ(render().LoadTextureFromMemory(bytes.data(), bytes.size(), "unnamed"), fallback);

    EXPECT_EQ(render().DestroyTexture(fallback), -1);
    EXPECT_FALSE(render().ReleaseTexture(fallback));
    EXPECT_EQ(render().DestroyTexture(nullptr), -1);
    EXPECT_EQ(render().GetDefaultTexture(), fallback);
    Quad(0, 0, 10, 10, 0xFFFFFFFF, kTexturedNearest, fallback);
    Finish();

    ZCTexture* odd = render().CreateTexture(100, 37);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->GetWidth(), 100);
    EXPECT_EQ(odd->GetHeight(), 37);
    EXPECT_EQ(render().DestroyTexture(odd), 1);
    EXPECT_EQ(render().CreateTexture(0, 5), nullptr);
}

// A texture larger than the device takes is refused as the renderer refuses
// any image it cannot use: the default texture for images, null for empty
// textures. The device's own limit is read when it is made.
TEST_F(RenderPixels, TexturesAboveTheDeviceLimitAreRefused) {
    Begin(0xFF000000);
    GLint deviceLimit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &deviceLimit);
    ASSERT_GT(deviceLimit, 0);
    EXPECT_EQ(render().GetMaxTextureSide(), std::min<int>(deviceLimit, kMaxImageSide));

    test::TempFolder folder;
    const std::string path = WritePng(folder.Path(), "six.png", 6, 3, std::vector<uint32_t>(18, 0xFFFF0000));
    ZCTexture* fallback = render().GetDefaultTexture();
    render().LimitTextureSide(5);
    EXPECT_EQ(render().GetMaxTextureSide(), 5);
    EXPECT_EQ(render().LoadTextureFromFile(path.c_str()), fallback);
    EXPECT_EQ(render().CreateTexture(6, 3), nullptr);
    ZCTexture* fits = render().CreateTexture(5, 5);
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(render().DestroyTexture(fits), 1);

    render().LimitTextureSide(0);
    ZCTexture* image = render().LoadTextureFromFile(path.c_str());
    ASSERT_NE(image, fallback);
    EXPECT_EQ(image->GetWidth(), 6);
    Quad(0, 0, 60, 30, 0xFFFFFFFF, kTexturedNearest, image);
    ExpectColor(Finish(), 30, 15, 255, 0, 0);
    EXPECT_EQ(render().DestroyTexture(image), 1);
}

}  // namespace
