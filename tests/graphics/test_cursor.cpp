#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/cursor.h"
#include "engine/platform/input.h"
#include "engine/platform/texture.h"
#include "graphics/support/resource_fixture.h"

namespace {

class Cursor : public test::ResourceFixture {
protected:
    void SetUp() override {
        test::ResourceFixture::SetUp();
        saved = gMousePosition;
        gMousePosition = &pointer;
        WritePng("arrow.png", 12, 20, std::vector<uint32_t>(12 * 20, 0xFFFFFFFF));
        WritePng("hand.png", 16, 16, std::vector<uint32_t>(16 * 16, 0xFF00FF00));
        Write("arrow.xml", "<cursor><file>" + Name("arrow.png") + "</file><other>x</other></cursor>");
        Write("hand.xml", "<any><file>" + Name("hand.png") + "</file></any>");
        Mount();
    }
    void TearDown() override {
        gMousePosition = saved;
        test::ResourceFixture::TearDown();
    }

    ZS_POINT pointer;
    ZS_POINT* saved = nullptr;
    gCursor cursor;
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

}  // namespace
