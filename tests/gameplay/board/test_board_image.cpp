// A shipped level drawn through the real renderer with the generated sheet,
// pile images and fonts, read back and saved as "test-images/BoardImage.*.png":
// once dealt with its stock and slots, and once in the middle of the deal.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/resource_manager.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/platform/app/resource_registration.h"
#include "engine/platform/render/render.h"
#include "game/gameplay/cards/card.h"
#include "gameplay/support/board_fixture.h"
#include "platform/support/gl_test_window.h"
#include "support/staged_data_link.h"

namespace {

constexpr uint32_t kFelt = 0xFF1E5A34u;

class BoardImage : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        RegisterResourceConverters();
        gResourceManager = &manager;
        for (const char* repository : {"data/share/main/other", "data/share/font", "data/share/image/cards"}) {
            ASSERT_EQ(manager.MountRepository(repository), 1) << repository;
        }
        ZCTexture* faces = manager.GetTexture("data/share/image/cards cards_classic.png");
        ASSERT_NE(faces, render->render.GetDefaultTexture());
        sheet.SetTexture(faces);
        board->GetPileSet().LoadResources();
        ASSERT_TRUE(board->GetPileSet().GetStock().GetBack().HasTexture());
    }
    void TearDown() override {
        board->Unload();
        BoardTest::TearDown();
        gResourceManager = nullptr;
    }
    test::TestImage DrawFrame(const std::string& name) {
        ZCRender& r = render->render;
        r.SetClearColor(kFelt);
        r.BeginFrame();
        r.Clear();
        board->Draw();
        r.FlushBatch();
        test::TestImage image = test::ReadBackBuffer(r.GetBackBufferWidth(), r.GetBackBufferHeight());
        test::SaveTestImage(image, name);
        drawCalls = r.GetDrawCounter().drawCalls;
        r.EndFrame();
        return image;
    }
    // The share of pixels of the box that are not felt.
    static double Covered(const test::TestImage& image, int left, int top, int right, int bottom) {
        const double sx = image.width / 1024.0, sy = image.height / 768.0;
        int drawn = 0, all = 0;
        for (int y = static_cast<int>(top * sy); y < static_cast<int>(bottom * sy); ++y) {
            for (int x = static_cast<int>(left * sx); x < static_cast<int>(right * sx); ++x) {
                ++all;
                if ((image.At(x, y) & 0xFFFFFFu) != (kFelt & 0xFFFFFFu)) ++drawn;
            }
        }
        return all == 0 ? 0.0 : static_cast<double>(drawn) / all;
    }

    StagedDataLink link;
    ZCResourceManager manager;
    int drawCalls = 0;
};

TEST_F(BoardImage, ADealtLevelWithItsStockSlotsAndCounter) {
    ASSERT_TRUE(LoadStaged("Pack02/Level03.xml"));
    ASSERT_TRUE(Settle());
    PressStock();
    ASSERT_TRUE(Settle());
    const test::TestImage image = DrawFrame("BoardImage.Dealt");
    ASSERT_GT(image.width, 0);
    // Cards on the board, the stock and both slots below it, and the label above the stock.
    EXPECT_GT(Covered(image, 24, 72, 1000, 600), 0.15);
    const ZS_VECTOR2 stock = board->GetPileSet().GetStock().Get("position").pointForm;
    EXPECT_GT(Covered(image, static_cast<int>(stock.x) - 40, 640, static_cast<int>(stock.x) + 40, 744), 0.9);
    for (size_t i = 0; i < board->GetPileSet().GetSlotCount(); ++i) {
        const ZS_VECTOR2 slot = board->GetPileSet().GetSlot(i).Get("position").pointForm;
        EXPECT_GT(Covered(image, static_cast<int>(slot.x) - 40, 640, static_cast<int>(slot.x) + 40, 744), 0.9) << i;
    }
    ASSERT_NE(board->GetPileSet().GetCounterLabel(), nullptr);
    EXPECT_TRUE(board->GetPileSet().GetCounterLabel()->IsFontLoaded());
    EXPECT_GT(Covered(image, static_cast<int>(stock.x) - 12, 608, static_cast<int>(stock.x) + 12, 632), 0.05);
    // One sheet texture: the layers batch into a few draws.
    EXPECT_LT(drawCalls, 40);
}

TEST_F(BoardImage, MidDeal) {
    ASSERT_TRUE(LoadStaged("Pack02/Level03.xml"));
    for (int i = 0; i < 32; ++i) Step();
    ASSERT_TRUE(board->IsBusy());
    const test::TestImage image = DrawFrame("BoardImage.MidDeal");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(Covered(image, 0, 0, 1024, 600), 0.05);
}

}  // namespace
