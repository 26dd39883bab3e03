/*
 * Runs the sprite and font particle renderers from effect text to drawn pixels. SetUp writes two
 * small images and mounts their folder, so that effects can name them; a test then makes a
 * renderer, loads its resources, runs it for some frames and draws. The results are read from the
 * quad's texture coordinates, the draw counters or the finished image. Particle age advances by
 * the global gFrameDelta at each update, so tests of timing set it before running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/particles_font.h"
#include "engine/graphics/particles_sprite.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/render/render.h"
#include "graphics/support/effect_fixture.h"
#include "support/file_system_root.h"

namespace {

using test::Effect;
using test::Texture;

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;

// The renderers on images of the test's own: a white square and a sheet of
// two cells, red on the left and green on the right.
class ParticleRenderers : public test::EffectFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, since the mounting below needs its manager.
        test::EffectFixture::SetUp();
        const std::string repository = TestFolderName() + "/images";
        const std::string folder = FileSystemInTempRoot()->GetResourceFolder() + repository;
        std::filesystem::create_directories(folder);
        test::WritePng(folder, "white.png", 8, 8, std::vector<uint32_t>(64, 0xFFFFFFFFu));
        std::vector<uint32_t> sheet(16 * 8);
        // i % 16 is the column, because a row is 16 pixels wide: pixel 20 is column 4 of the
        // second row and therefore red.
        for (size_t i = 0; i < sheet.size(); ++i) sheet[i] = (i % 16) < 8 ? kRed : kGreen;
        test::WritePng(folder, "sheet.png", 16, 8, sheet);
        ASSERT_EQ(manager.MountRepository(repository.c_str()), 1);
        // An image is named by its repository and file name with a blank between them.
        white = repository + " white.png";
        sheetImage = repository + " sheet.png";
    }
    void TearDown() override {
        // The renderers go before the base fixture is torn down. Left to the destructor of this
        // class, they would outlive what the base TearDown takes away.
        sprite.reset();
        font.reset();
        std::filesystem::remove_all(FileSystemInTempRoot()->GetResourceFolder() + TestFolderName());
        test::EffectFixture::TearDown();
    }
    // Each update is one frame. With the rate these effects use, a frame adds one particle, so
    // five frames leave five alive.
    void Run(ZCParticles& effect, int frames) {
        effect.Start();
        for (int i = 0; i < frames; ++i) effect.Update();
    }
    // Valid only once sprite is set. It reads the vertices as the last draw or region change left
    // them.
    float U(int vertex) const { return sprite->GetQuad()->batch.vertices[vertex].u; }
    float V(int vertex) const { return sprite->GetQuad()->batch.vertices[vertex].v; }

    std::string white;
    std::string sheetImage;
    std::unique_ptr<ZCParticlesSprite> sprite;
    std::unique_ptr<ZCParticlesFont> font;
};

TEST_F(ParticleRenderers, EveryParticleIsOneQuadAndASystemGoesOutInOneBatch) {
    sprite = Make<ZCParticlesSprite>(Effect("sparks", "sprite", Texture(white), "position=\"500 400\""));
    ASSERT_TRUE(sprite->LoadResources());
    Run(*sprite, 5);
    ASSERT_EQ(sprite->GetSystem().GetLiveCount(), 5);
    EXPECT_EQ(sprite->Draw(), 1);
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(DrawnVertices(), 4 * 5);

    // A renderer that was never given an effect refuses to draw.
    ZCParticlesSprite unread;
    EXPECT_EQ(unread.Draw(), -1);
}

TEST_F(ParticleRenderers, AQuadStandsCentredOnItsParticleInTheParentsFrame) {
    sprite = Make<ZCParticlesSprite>(Effect("dot", "sprite", Texture(white), "position=\"200 150\""));
    ASSERT_TRUE(sprite->LoadResources());
    ZS_TRANSFORM parent;
    parent.SetPosition(100.0f, 50.0f, 0.0f);
    // The parent's (100, 50) is added to the system's (200, 150), which puts the particle at (300,
    // 200).
    sprite->SetParentTransform(&parent);
    EXPECT_EQ(sprite->GetTransform()->parent, &parent);
    Run(*sprite, 1);
    sprite->Draw();
    const test::TestImage image = Finish();
    const test::PixelBox box = test::FindDrawn(image);
    ASSERT_FALSE(box.empty);
    // 20 x 20 about (300, 200).
    EXPECT_NEAR(box.left, 290, 1);
    EXPECT_NEAR(box.top, 190, 1);
    EXPECT_NEAR(box.right, 310, 1);
    EXPECT_NEAR(box.bottom, 210, 1);
    EXPECT_EQ(test::Rgb(image, 300, 200), 0xFFFFFFu);
}

TEST_F(ParticleRenderers, TheGridCellShowsOnceAParticleHasChangedItsFrame) {
    // Two cells side by side, a quarter second each.
    sprite = Make<ZCParticlesSprite>(Effect("cells", "sprite", Texture(sheetImage),
                                            "position=\"100 100\" frame_count=\"2\" col=\"2\" row=\"1\" "
                                            "frame_per_second=\"4\""));
    ASSERT_TRUE(sprite->LoadResources());
    // At 4 frames a second a cell lasts 0.25 s, so a single step of 0.125 s cannot change it yet.
    gFrameDelta = 0.125f;
    Run(*sprite, 1);
    sprite->Draw();
    // Frame 0 before any change: the quad's own rectangle, the whole sheet.
    EXPECT_FLOAT_EQ(U(0), 0.0f);
    EXPECT_FLOAT_EQ(U(1), 1.0f);

    // Stopping ends emission, but living particles go on ageing and changing frames. With no new
    // ones the first particle is the one to look at.
    sprite->Stop();
    for (int i = 0; i < 3; ++i) sprite->Update();  // 0.375 s: past one quarter
    ASSERT_EQ(sprite->GetSystem().GetParticle(0).frame, 1);
    sprite->Draw();
    // Frame 1 is the right one of two columns: u 0.5 to 1.
    EXPECT_FLOAT_EQ(U(0), 0.5f);
    EXPECT_FLOAT_EQ(U(1), 1.0f);
    const test::TestImage image = Finish();
    EXPECT_EQ(test::Rgb(image, 100, 100), kGreen & 0xFFFFFFu);
}

TEST_F(ParticleRenderers, ATextureRectangleIsShownAtTheStartSizeAndMayBeTurned) {
    // Resources are not loaded here: region and size are in place as soon as the effect text is
    // read. The size is the particle's start size of 20, not that of the image.
    sprite = Make<ZCParticlesSprite>(
        Effect("part", "sprite", Texture(sheetImage, R"(texX1="0" texY1="0" texX2="0.5" texY2="1")")));
    EXPECT_FLOAT_EQ(sprite->GetQuad()->GetSize().x, 20.0f);
    EXPECT_FLOAT_EQ(U(0), 0.0f);
    EXPECT_FLOAT_EQ(U(1), 0.5f);
    EXPECT_FALSE(sprite->GetQuad()->IsRotated());

    sprite = Make<ZCParticlesSprite>(Effect(
        "turned", "sprite", Texture(sheetImage, R"(texX1="0" texY1="0" texX2="0.5" texY2="1" tex_rotate="true")")));
    EXPECT_TRUE(sprite->GetQuad()->IsRotated());
    // Turned: vertex 0 shows the region's lower left corner.
    EXPECT_FLOAT_EQ(U(0), 0.0f);
    EXPECT_FLOAT_EQ(V(0), 1.0f);
}

TEST_F(ParticleRenderers, SpriteQuadsAreFilteredForParticlesAndMayBeAdditive) {
    sprite = Make<ZCParticlesSprite>(Effect("plain", "sprite", Texture(white)));
    const uint32_t plain = sprite->GetQuad()->state.word;
    EXPECT_EQ(plain & ZS_RENDER_STATE::FILTER_MASK, 0x30u);
    EXPECT_EQ(plain & ZS_RENDER_STATE::ADDITIVE, 0u);
    EXPECT_NE(plain & ZS_RENDER_STATE::TEXTURED, 0u);

    // The attribute multyply is what turns the additive bit on.
    sprite = Make<ZCParticlesSprite>(Effect("glow", "sprite", Texture(white, R"(multyply="true")")));
    EXPECT_NE(sprite->GetQuad()->state.word & ZS_RENDER_STATE::ADDITIVE, 0u);
}

TEST_F(ParticleRenderers, AMissingImageLeavesTheDefaultTexture) {
    sprite = Make<ZCParticlesSprite>(Effect("lost", "sprite", Texture("data/share/fx absent.png")));
    EXPECT_FALSE(sprite->LoadResources());
    // A failed load leaves the default texture on the quad instead of null, so it can still be
    // drawn. Releasing afterwards succeeds and changes nothing.
    EXPECT_EQ(sprite->GetQuad()->texture, render().GetDefaultTexture());
    EXPECT_TRUE(sprite->ReleaseResources());
    EXPECT_EQ(sprite->GetQuad()->texture, render().GetDefaultTexture());
}

TEST_F(ParticleRenderers, AFontEffectDrawsItsTextLiterallyAtEveryParticle) {
    font = Make<ZCParticlesFont>(Effect("points", "font", kFont));
    ASSERT_TRUE(font->LoadResources());
    // Used as a printf format, this text would lose characters: %% shrinks to one sign and %d asks
    // for an argument. All five must survive, which makes 4 * 5 * 2 = 40 vertices for two
    // particles.
    font->SetText("5%d%%");
    EXPECT_EQ(font->GetText(), L"5%d%%");
    Run(*font, 2);
    ASSERT_EQ(font->GetSystem().GetLiveCount(), 2);
    EXPECT_EQ(font->Draw(), 1);
    // Five glyphs at each of two particles, nothing formatted away.
    EXPECT_EQ(DrawnVertices(), 4 * 5 * 2);
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(ParticleRenderers, AFontEffectTakesItsParticlesColourAndTurn) {
    // A count of one and a life of 10 s leave exactly one living particle to check. Only a start
    // colour is given; the end repeats it, so the red does not drift with age.
    font = Make<ZCParticlesFont>(std::string(R"(
        <effect><system type="font" count_max="1" loop="1" position="400 300"/>
          <emitter><emission><per_second value="1"/></emission><particle>
            <life_time min="10" max="10"/><angle min="30" max="30"/><color start="FFFF0000"/>
          </particle></emitter>)") + kFont + "</effect>");
    ASSERT_TRUE(font->LoadResources());
    font->SetText("+25");
    Run(*font, 1);
    font->Draw();
    // Read after Draw, because drawing is what passes the particle's colour to the font and its
    // angle, turned into radians, to the transform.
    EXPECT_EQ(font->GetFont().GetColor(), kRed);
    EXPECT_NEAR(font->GetTransform()->rotation.z, 30.0f * 3.14159265f / 180.0f, 1e-6f);
    const test::TestImage image = Finish();
    const test::PixelBox box = test::FindDrawn(image);
    ASSERT_FALSE(box.empty);
    // The text reaches to both sides of x = 400, so it is laid around the particle and does not
    // start at it.
    EXPECT_LT(box.left, 400);
    EXPECT_GT(box.right, 400);
    // The glyphs are tinted red: no drawn pixel has green or blue.
    int red = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            EXPECT_EQ(test::Rgb(image, x, y) & 0x00FFFFu, 0u);
            // Only pixels above half brightness count, so faint glyph edges alone cannot satisfy
            // the minimum below.
            if (image.Red(x, y) > 128) ++red;
        }
    }
    EXPECT_GT(red, 20);
}

}  // namespace
