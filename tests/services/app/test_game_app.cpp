#include <gtest/gtest.h>

#include "game/services/app/game_app.h"

TEST(GameApp, StartsWithoutPlayerAndServices) {
    gcApp& app = gcApp::Instance();
    EXPECT_EQ(app.GetPlayer(), nullptr);
    EXPECT_EQ(app.GetLevelManager(), nullptr);
    EXPECT_EQ(app.GetPlayers(), nullptr);
    EXPECT_EQ(app.GetGame(), nullptr);
    EXPECT_FALSE(app.IsTouchPlatform());
    EXPECT_EQ(app.GetPlatform(), 0);
    EXPECT_EQ(app.GetCardFaceFile(0), "");
}
