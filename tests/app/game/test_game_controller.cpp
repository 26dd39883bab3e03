/*
 * Tests the game object together with a real gcGameplay in place of the base fixture's level.
 * Commands and ad notifications go in through the game, and the effects are read from the
 * controller's pause counter and loaded state. The render fixture is set up before the game and
 * released after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/support/game_fixture.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/app/game_app.h"
#include "platform/support/render_fixture.h"

namespace {

// The game object over the game's own level controller.
class GameController : public test::GameFixture {
protected:
    void SetUp() override {
        render = std::make_unique<test::RenderFixture>();
        GameFixture::SetUp();
        // Built without a resource manager, the controller reads no settings
        // file (the test's edition names none); its defaults serve here.
        ZCResourceManager* manager = gResourceManager;
        // The global is null just while the controller is constructed, and is back before the game
        // receives it.
        gResourceManager = nullptr;
        auto controller = std::make_unique<gcGameplay>(game->GetCardSheet());
        gResourceManager = manager;
        game->SetGameplay(std::move(controller));
        // The game now holds another controller, so tests here use gameplay instead.
        level = nullptr;
        gameplay = game->GetGameplay();
    }
    void TearDown() override {
        // Removes the controller while the base fixture and the renderer still exist.
        game->SetGameplay(nullptr);
        GameFixture::TearDown();
        render.reset();
    }

    std::unique_ptr<test::RenderFixture> render;
    gcGameplay* gameplay = nullptr;
};

TEST_F(GameController, LevelCommandsAndTheAdsResumeReachTheController) {
    ASSERT_NE(gameplay, nullptr);
    ASSERT_NE(game->GetLevelControl(), nullptr);
    EXPECT_EQ(game->GetLevelControl()->GetGameplay(), gameplay);
    game->OnCommand("level_pause");
    EXPECT_EQ(gameplay->GetPauseCounter(), 1);
    game->Update();
    // A closed ad resumes the level it paused.
    game->OnAdClosed(AD_PROVIDER_CHARTBOOST);
    EXPECT_EQ(gameplay->GetPauseCounter(), 0);
    game->OnCommand("level_resume");
    // A resume without a pause leaves the counter at 0 and does not take it to -1.
    EXPECT_EQ(gameplay->GetPauseCounter(), 0);
    EXPECT_FALSE(gameplay->IsLoaded());
}

TEST_F(GameController, ALevelThatDoesNotLoadLeavesTheScreens) {
    AddWindow("levels");
    windows->Show("levels", true);
    EXPECT_FALSE(game->StartLevelByPath("GameNoPack/Level01.xml"));
    SettleWindows();
    EXPECT_NE(windows->FindVisibleWindow("levels"), nullptr);
    EXPECT_FALSE(gameplay->IsLoaded());
    // Drawing and ending are tried with no level loaded, as after a failed start.
    game->Render();
    game->EndGameplay();
}

}  // namespace
