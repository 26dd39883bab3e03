#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/cursor.h"
#include "engine/platform/app/input.h"
#include "engine/platform/render/texture.h"
#include "graphics/support/resource_fixture.h"

namespace {

// A resource fixture whose input pointer position is the test's own.
class CursorFixture : public test::ResourceFixture {
protected:
    void SetUp() override {
        test::ResourceFixture::SetUp();
        saved = gMousePosition;
        gMousePosition = &pointer;
    }
    void TearDown() override {
        gMousePosition = saved;
        test::ResourceFixture::TearDown();
    }

    ZS_POINT pointer;
    ZS_POINT* saved = nullptr;
    gCursor cursor;
};

class Cursor : public CursorFixture {
protected:
    void SetUp() override {
        CursorFixture::SetUp();
        WritePng("arrow.png", 12, 20, std::vector<uint32_t>(12 * 20, 0xFFFFFFFF));
        WritePng("hand.png", 16, 16, std::vector<uint32_t>(16 * 16, 0xFF00FF00));
        Write("arrow.xml", "<cursor><file>" + Name("arrow.png") + "</file><other>x</other></cursor>");
        Write("hand.xml", "<any><file>" + Name("hand.png") + "</file></any>");
        Mount();
    }
};

TEST_F(Cursor, IsDrawnWithItsCornerAtThePointer) {
    ASSERT_TRUE(cursor.Load(Name("arrow.xml")));
    EXPECT_EQ(Uses(Name("arrow.xml")), 0);  // the description is given back
    cursor.LoadTexture();
    pointer = ZS_POINT(300, 200);
    cursor.Draw();
    const test::PixelBox box = test::FindDrawn(Finish());
    ASSERT_FALSE(box.empty);
    EXPECT_EQ(box.left, 300);
    EXPECT_EQ(box.top, 200);
    EXPECT_EQ(box.right, 312);
    EXPECT_EQ(box.bottom, 220);
    // Drawing leaves the sprite's own transform as it was.
    EXPECT_EQ(cursor.sprite->transform->position.x, 0.0f);
}

TEST_F(Cursor, LoadingAgainKeepsTheSpriteAndChangesItsTexture) {
    ASSERT_TRUE(cursor.Load(Name("arrow.xml")));
    cursor.LoadTexture();
    const ZOR::G_SPRITE* sprite = cursor.sprite.get();
    EXPECT_EQ(Uses(Name("arrow.png")), 1);
    ASSERT_TRUE(cursor.Load(Name("hand.xml")));
    EXPECT_EQ(cursor.sprite.get(), sprite);
    EXPECT_EQ(cursor.sprite->GetTexturePath(), Name("hand.png"));
    EXPECT_EQ(Uses(Name("arrow.png")), 0);
    EXPECT_EQ(Uses(Name("hand.png")), 1);
    EXPECT_EQ(cursor.sprite->GetHotSpot(), 0);
    cursor.ReleaseTexture();
    EXPECT_EQ(Uses(Name("hand.png")), 0);
}

TEST_F(Cursor, DrawsNothingWithoutSpriteOrWhenHidden) {
    EXPECT_FALSE(cursor.Load(Name("missing.xml")));
    EXPECT_TRUE(cursor.visible);
    EXPECT_EQ(cursor.sprite, nullptr);
    cursor.LoadTexture();
    cursor.ReleaseTexture();
    cursor.Draw();
    EXPECT_EQ(DrawCalls(), 0);
    ASSERT_TRUE(cursor.Load(Name("arrow.xml")));
    cursor.LoadTexture();
    cursor.visible = false;
    cursor.Draw();
    EXPECT_EQ(DrawCalls(), 0);
    cursor.visible = true;
    cursor.Draw();
    EXPECT_EQ(DrawCalls(), 1);
}

// The cursor the game ships, read from the staged data set through a
// resource manager that mounts its repository, drawn over a grey backdrop.
class ShippedCursor : public CursorFixture {
protected:
    static constexpr uint32_t kBackdrop = 0xFF808080u;

    void SetUp() override {
        CursorFixture::SetUp();
        ASSERT_EQ(manager->Load("data/share/main/other"), 1);
        render().SetClearColor(kBackdrop);
        render().Clear();
    }
};

TEST_F(ShippedCursor, DrawsTheArrowWithItsTipAtThePointer) {
    ASSERT_TRUE(cursor.Load("data/share/main/other gCursor.xml"));
    ASSERT_NE(cursor.sprite, nullptr);
    EXPECT_EQ(cursor.sprite->GetTexturePath(), "data/share/main/other cursor.png");
    cursor.LoadTexture();
    EXPECT_EQ(Uses("data/share/main/other cursor.png"), 1);
    // The image's own size, not the default texture's.
    EXPECT_EQ(cursor.sprite->GetWidth(), 20.0f);
    EXPECT_EQ(cursor.sprite->GetHeight(), 30.0f);
    pointer = ZS_POINT(300, 200);
    cursor.Draw();
    const test::TestImage image = Finish();
    const test::PixelBox box = test::FindDrawn(image, kBackdrop);
    ASSERT_FALSE(box.empty);
    // Nothing above or left of the pointer; the arrow reaches down and right.
    EXPECT_EQ(box.left, 300);
    EXPECT_EQ(box.top, 200);
    EXPECT_GT(box.right, 310);
    EXPECT_LE(box.right, 320);
    EXPECT_GT(box.bottom, 220);
    EXPECT_LE(box.bottom, 230);
    // The tip: the dark rim on the pointer's own pixel. The camera's mapping
    // is not exactly one texel a pixel, so edges are filtered: dark, not black.
    EXPECT_LT(image.Red(300, 200), 0x40);
    EXPECT_LT(image.Red(300, 210), 0x60);  // rim along the left edge
    EXPECT_EQ(test::Rgb(image, 304, 210), 0xFFFFFFu);  // inside the arrow
    EXPECT_EQ(test::Rgb(image, 315, 203), kBackdrop & 0xFFFFFFu);  // clear past the diagonal
}

}  // namespace
