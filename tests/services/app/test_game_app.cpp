/*
 * Exercises the one process-wide gcApp instance: its empty defaults, the exchange of its whole
 * service set and its table of card face names. Since the tests share that instance, the ones that
 * install something also take it out again, which keeps the checks for empty defaults valid in any
 * run order.
 */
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

TEST(GameApp, InstalledServicesAreHandedOutAndReplacedWhole) {
    gcApp& app = gcApp::Instance();
    gcAppServices services;
    // Addresses of unrelated objects serve as distinct non-null values; they are only compared and
    // must not be dereferenced.
    services.players = reinterpret_cast<ZCPlayerList*>(&services);
    services.effects = reinterpret_cast<ZCEffectLibrary*>(&app);
    const gcAppServices before = app.SetServices(services);
    EXPECT_EQ(before.players, nullptr);
    EXPECT_EQ(app.GetPlayers(), services.players);
    EXPECT_EQ(app.GetEffects(), services.effects);
    EXPECT_EQ(app.GetSounds(), nullptr);
    // An empty set clears both slots and hands back the previous one.
    const gcAppServices installed = app.SetServices(gcAppServices());
    EXPECT_EQ(installed.players, services.players);
    EXPECT_EQ(app.GetPlayers(), nullptr);
    EXPECT_EQ(app.GetEffects(), nullptr);
}

TEST(GameApp, CardFaceTableAnswersEmptyForUnknownIds) {
    gcApp& app = gcApp::Instance();
    app.SetCardFaceFile(3, "faces three.png");
    EXPECT_EQ(app.GetCardFaceFile(3), "faces three.png");
    EXPECT_EQ(app.GetCardFaceFile(4), "");
    app.ClearCardFaceFiles();
    EXPECT_EQ(app.GetCardFaceFile(3), "");
}
