/*
 * Checks sprites from loading to the pixels they draw, on small PNG images that the fixture writes
 * and mounts before each test. A sprite is set up from an XML element or a path and shows the
 * renderer's default texture until LoadTexture takes a counted use of the real one. Draw adds its
 * quad to the renderer's batch, and Finish returns the image that the expected boxes and colours
 * are compared with. Sprites on the same path share one use count, so loading, copying, assigning
 * and releasing all have to keep it right.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/graphics/hot_spot.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/render/render.h"
#include "engine/platform/render/texture.h"
#include "graphics/support/font_files.h"
#include "graphics/support/resource_fixture.h"

namespace {

using test::ExpectBox;
using test::FindDrawn;
using test::PixelBox;
using ZOR::G_SPRITE;

class Sprite : public test::ResourceFixture {
protected:
    // The base is set up before files are written, and the images exist before Mount. The white
    // image has unequal sides, so a mix-up of width and height shows.
    void SetUp() override {
        test::ResourceFixture::SetUp();
        WritePng("white.png", 120, 80, std::vector<uint32_t>(120 * 80, 0xFFFFFFFF));
        WritePng("red.png", 8, 8, std::vector<uint32_t>(64, 0xFFFF0000));
        Mount();
    }

    // A sprite element read from text.
    pugi::xml_node Element(const std::string& xml) {
        test::ParseInto(document, xml);
        // The node is only a handle into document, and the next call parses over it, so the sprite
        // has to be built before that.
        return document.document_element();
    }

    pugi::xml_document document;
};

TEST_F(Sprite, TakesTheImageSizeWhenLoadedAndCentresOnItsPosition) {
    G_SPRITE sprite(Element("<s><FILE>" + Name("white.png") + "</FILE><POS>300 200</POS></s>"));
    EXPECT_EQ(sprite.texture, render().GetDefaultTexture());
    EXPECT_EQ(sprite.GetWidth(), -1.0f);
    sprite.Draw();  // drawing never loads
    EXPECT_FALSE(sprite.HasTexture());
    sprite.LoadTexture();
    ASSERT_TRUE(sprite.HasTexture());
    EXPECT_EQ(sprite.GetWidth(), 120.0f);
    EXPECT_EQ(sprite.GetHeight(), 80.0f);
    EXPECT_EQ(sprite.GetHotSpot(), HS_MID);
    EXPECT_EQ(sprite.state.word, G_SPRITE::kStateSet);
    // The earlier Draw queued a quad with the default texture. Flushing and then clearing removes
    // it, so the box below comes from the loaded image alone: 300 - 120 / 2 = 240 to 360 across
    // and 200 - 80 / 2 = 160 to 240 down.
    render().FlushBatch();
    render().Clear();
    sprite.Draw();
    ExpectBox(FindDrawn(Finish()), 240, 160, 360, 240);
}

TEST_F(Sprite, ASizeKeepsWhateverTheImage) {
    G_SPRITE sprite(Element("<s TEXTURE=\"" + Name("white.png") +
                            "\"><SIZE>50 50</SIZE><HOT_SPOT>HS_UL</HOT_SPOT><POS>10 20</POS></s>"));
    EXPECT_EQ(sprite.GetTexturePath(), Name("white.png"));
    sprite.LoadTexture();
    EXPECT_EQ(sprite.GetBounds().x, 50.0f);
    EXPECT_EQ(sprite.GetBounds().y, 50.0f);
    sprite.Draw();
    ExpectBox(FindDrawn(Finish()), 10, 20, 60, 70);
}

TEST_F(Sprite, ElementsApplyInOrder) {
    G_SPRITE both(Element("<s TEXTURE=\"attribute.png\"><FILE>child.png</FILE></s>"));
    EXPECT_EQ(both.GetTexturePath(), "child.png");

    // TRANSFORM after POS overrides it; TEXEL with fewer than four numbers is all 0.
    G_SPRITE sprite(Element("<s><POS>1 2</POS><TRANSFORM>5 6 0 1 1 0 0 0 0.5 2 2 1</TRANSFORM>"
                            "<COLOR>128 255 0 0</COLOR><TEXEL>0.5 0.25</TEXEL><SIZE>10 20</SIZE>"
                            "<HOT_SPOT>HS_DR</HOT_SPOT></s>"));
    EXPECT_FLOAT_EQ(sprite.transform->position.x, 5.0f);
    EXPECT_FLOAT_EQ(sprite.transform->position.y, 6.0f);
    EXPECT_FLOAT_EQ(sprite.transform->rotation.z, 0.5f);
    EXPECT_FLOAT_EQ(sprite.transform->scale.x, 2.0f);
    // HOT_SPOT comes before SIZE, and SIZE applies the hot spot again.
    EXPECT_FLOAT_EQ(sprite.transform->pivot.x, 10.0f);
    EXPECT_FLOAT_EQ(sprite.transform->pivot.y, 20.0f);
    EXPECT_EQ(sprite.GetColor(), 0x80FF0000u);
    float u0, v0, u1, v1;
    sprite.GetTexel(u0, v0, u1, v1);
    EXPECT_EQ(u0, 0.0f);
    EXPECT_EQ(v1, 0.0f);

    G_SPRITE texel(Element("<s><TEXEL>0.25 0.5 0.75 1</TEXEL></s>"));
    texel.GetTexel(u0, v0, u1, v1);
    EXPECT_EQ(u0, 0.25f);
    EXPECT_EQ(v0, 0.5f);
    EXPECT_EQ(u1, 0.75f);
    EXPECT_EQ(v1, 1.0f);
    // The rectangle form sets the same corners as the four numbers.
    G_SPRITE rect;
    ZS_TEXEL_RECT corners;
    corners.u0 = 0.25f;
    corners.v0 = 0.5f;
    corners.u1 = 0.75f;
    corners.v1 = 1.0f;
    rect.SetTexel(corners);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rect.batch.vertices[i].u, texel.batch.vertices[i].u) << i;
        EXPECT_EQ(rect.batch.vertices[i].v, texel.batch.vertices[i].v) << i;
    }
    EXPECT_EQ(texel.batch.vertices[1].u, 0.75f);
    EXPECT_EQ(texel.batch.vertices[3].v, 1.0f);
    EXPECT_FALSE(texel.Load(pugi::xml_node()));
}

TEST_F(Sprite, AnUnknownPathLeavesTheDefaultTexture) {
    G_SPRITE sized(Element("<s><FILE>" + Name("none.png") + "</FILE><SIZE>40 30</SIZE></s>"));
    sized.LoadTexture();
    EXPECT_EQ(sized.texture, render().GetDefaultTexture());
    EXPECT_EQ(sized.texture->GetWidth(), 16);
    EXPECT_EQ(sized.GetWidth(), 40.0f);
    G_SPRITE unsized(Name("none.png"));
    unsized.LoadTexture();
    // A failed load does not take the default texture's 16 pixels as the size: -1 stays as the
    // mark for unknown, also in vertex 2, which carries the width and height.
    EXPECT_EQ(unsized.GetWidth(), -1.0f);
    EXPECT_EQ(unsized.batch.vertices[2].x, -1.0f);
    EXPECT_EQ(unsized.batch.vertices[2].y, -1.0f);
    unsized.ReleaseTexture();  // holds nothing to give back
    EXPECT_EQ(unsized.texture, render().GetDefaultTexture());
}

TEST_F(Sprite, UsesAreCountedPerLoadAndPerCopy) {
    const std::string white = Name("white.png");
    auto first = std::make_unique<G_SPRITE>(white);
    G_SPRITE second(white);
    first->LoadTexture();
    first->LoadTexture();  // already holds it: no second use
    EXPECT_EQ(Uses(white), 1);
    second.LoadTexture();
    EXPECT_EQ(Uses(white), 2);
    {
        // The copy takes a use of its own, and its destructor gives it back at the end of this
        // block: 2, 3, then 2 again.
        G_SPRITE copy(*first);
        EXPECT_TRUE(copy.HasTexture());
        EXPECT_EQ(copy.texture, first->texture);
        EXPECT_EQ(Uses(white), 3);
        EXPECT_NE(copy.transform, first->transform);  // an owned transform is copied
        EXPECT_TRUE(copy.OwnsTransform());
    }
    EXPECT_EQ(Uses(white), 2);
    first->ReleaseTexture();
    EXPECT_EQ(Uses(white), 1);
    manager->Cleanup();
    EXPECT_TRUE(Loaded(white));  // still in use: kept
    second.ReleaseTexture();
    manager->Cleanup();
    EXPECT_FALSE(Loaded(white));
    first.reset();
}

TEST_F(Sprite, AssignmentReleasesFirstAndSelfAssignmentKeepsTheUse) {
    const std::string white = Name("white.png");
    const std::string red = Name("red.png");
    G_SPRITE sprite(white);
    sprite.LoadTexture();
    sprite.SetColor(0x80112233);
    G_SPRITE& same = sprite;
    // Assignment gives back the old use before taking the new one, so without a check for itself
    // the sprite could lose the very texture it is about to copy.
    sprite = same;
    EXPECT_TRUE(sprite.HasTexture());
    EXPECT_EQ(Uses(white), 1);

    G_SPRITE other(red);
    other.LoadTexture();
    sprite = other;
    EXPECT_EQ(Uses(white), 0);
    EXPECT_EQ(Uses(red), 2);
    EXPECT_EQ(sprite.GetTexturePath(), red);
    EXPECT_EQ(sprite.GetColor(), 0xFFFFFFFFu);  // fresh white vertices
    EXPECT_EQ(sprite.GetWidth(), 8.0f);

    ZS_TRANSFORM shared;
    // The transform is a local of this test, so the sprites only point to it and must not delete
    // it.
    other.SetTransform(&shared);
    EXPECT_FALSE(other.OwnsTransform());
    G_SPRITE sharing(other);
    EXPECT_EQ(sharing.transform, &shared);  // a shared one is shared
    EXPECT_EQ(Uses(red), 3);
}

TEST_F(Sprite, SetTexturePathSwapsALoadedTexture) {
    G_SPRITE sprite(Name("white.png"));
    sprite.SetTexturePath(Name("red.png"));  // default shown: only stored
    EXPECT_EQ(Uses(Name("red.png")), 0);
    EXPECT_FALSE(sprite.HasTexture());
    sprite.LoadTexture();
    EXPECT_EQ(Uses(Name("red.png")), 1);
    // With a texture loaded, a new path acts at once: red goes from 1 use to 0 and white from 0 to
    // 1 without a LoadTexture. The width stays at the 8 taken from the red image.
    sprite.SetTexturePath(Name("white.png"));
    EXPECT_EQ(Uses(Name("red.png")), 0);
    EXPECT_EQ(Uses(Name("white.png")), 1);
    EXPECT_EQ(sprite.texture->GetWidth(), 120);
    EXPECT_EQ(sprite.GetWidth(), 8.0f);  // the size was known already
}

TEST_F(Sprite, AHalfTransparentColourBlendsTheImage) {
    G_SPRITE sprite(Element("<s><FILE>" + Name("white.png") +
                            "</FILE><COLOR>128 255 255 255</COLOR><HOT_SPOT>HS_UL</HOT_SPOT></s>"));
    sprite.LoadTexture();
    sprite.Draw();
    const test::TestImage image = Finish();
    // White at alpha 128 over black gives 255 * 128 / 255 = 128, with 1 allowed for rounding. The
    // point at x = 200 lies beyond the 120 pixel wide image and shows the background.
    EXPECT_NEAR(image.Red(60, 40), 128, 1);
    EXPECT_NEAR(image.Green(60, 40), 128, 1);
    EXPECT_EQ(test::Rgb(image, 200, 40), 0u);
}

TEST_F(Sprite, GridFramesAndPixelTexels) {
    G_SPRITE sprite(Name("white.png"));
    sprite.LoadTexture();
    // Four columns and two rows, counted from 0 along each row: frame 5 is column 5 % 4 = 1 and
    // row 5 / 4 = 1, so u runs from 0.25 to 0.5 and v from 0.5 to 1.
    sprite.SetGridFrame(4, 2, 5);
    float u0, v0, u1, v1;
    sprite.GetTexel(u0, v0, u1, v1);
    EXPECT_FLOAT_EQ(u0, 0.25f);
    EXPECT_FLOAT_EQ(v0, 0.5f);
    EXPECT_FLOAT_EQ(u1, 0.5f);
    EXPECT_FLOAT_EQ(v1, 1.0f);
    sprite.SetGridFrame(0, 0, 0);  // counts as one cell
    sprite.GetTexel(u0, v0, u1, v1);
    EXPECT_FLOAT_EQ(u1, 1.0f);
    EXPECT_FLOAT_EQ(v1, 1.0f);
    sprite.SetSize(60.7f, 20.0f);
    // The corners come from the size in whole pixels over the image size: 60.7 is cut to 60, so u1
    // is 60 / 120 = 0.5, and v1 is 20 / 80 = 0.25.
    sprite.SetPixelTexel();
    sprite.GetTexel(u0, v0, u1, v1);
    EXPECT_FLOAT_EQ(u1, 0.5f);
    EXPECT_FLOAT_EQ(v1, 0.25f);
    sprite.SetWidth(30.0f);
    EXPECT_EQ(sprite.GetWidth(), 30.0f);
    EXPECT_EQ(sprite.GetHeight(), 20.0f);
    EXPECT_FLOAT_EQ(sprite.transform->pivot.x, 15.0f);
    sprite.SetHotSpot(12, 1, 1);  // stored, pivot left as it was
    EXPECT_EQ(sprite.GetHotSpot(), 12);
    EXPECT_FLOAT_EQ(sprite.transform->pivot.x, 15.0f);
}

}  // namespace
