#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/point.h"
#include "engine/graphics/font_manager.h"
#include "engine/graphics/localization.h"
#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_manager.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/gameplay/panels/finish_panel_interface.h"
#include "game/gameplay/panels/score_window_interface.h"
#include "game/gameplay/tutorial/tutorial_object.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/trophies/trophy_manager.h"
#include "game/services/tutorial/tutorial.h"
#include "gameplay/support/hud_fixture.h"
#include "support/staged_data_link.h"

namespace controllertest {

// Everything the fakes below were asked, in order.
extern std::vector<std::string> gPanelLog;

// The level score window as the gameplay asks it: each request is logged
// and its continuation kept for the test to run.
class FakeScoreWindow : public ZCWindow, public gcScoreWindowInterface {
public:
    void OnButton(int32_t) override {}
    void ShowThrowWord(int32_t kind, int32_t count, Continuation then) override;
    void ShowBonusText(const std::wstring& text, Continuation then) override;
    std::vector<Continuation> continuations;
};

// The finish panel as the gameplay fills it.
class FakeFinishPanel : public ZCWindow, public gcFinishPanelInterface {
public:
    void OnButton(int32_t) override {}
    void ShowThrowWord(int32_t kind, int32_t count) override;
    void SetResultTexts(const std::wstring& playText, const std::wstring& bestText) override;
};

// A screen that only logs its showing and hiding.
class FakeScreen : public ZCWindow {
public:
    void OnButton(int32_t) override {}
    void OnShowStart() override;
    void OnHideStart() override;
};

// The game object: the HUD's fake that also logs the leaderboard posts.
// Command texts beginning "level_" go on to the controller, as the game
// object forwards them.
class ControllerGame : public test::HudGame {
public:
    void OnCommand(const char* command) override;
    void PostLeaderboardScores() override { calls.push_back("leaderboards"); }
    gcGameplay* gameplay = nullptr;
};

// The controller on the real board with the data set's gameplay settings
// and HUD (the "classic" edition unless the test picks another), the
// screens' manager with fake panels and screens, the fixture's trophies,
// the data set's Pack01 as the catalogue, and a current profile that has
// passed the tutorial. Each frame is 1/60 s: the controller's update, then
// the hub's flush.
class ControllerTest : public test::HudFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void WriteResources() override;
    virtual const char* Edition() const { return "classic"; }
    // A tutorial object made before the controller, whose trigger callback
    // the controller's HUD gets.
    virtual bool WithTutorialObject() const { return false; }

    bool LoadFixtureLevel();
    void Step();
    // Steps until no card moves; false after the cap.
    bool Settle(int maxFrames = 3000);
    gcCard* ById(int id) { return gameplay->GetBoard().GetDeck().FindCard(id); }
    // The pointer at the card's centre, then the controller's move and press.
    void Press(const gcCard* card);
    void PressStock();
    // Presses both cards and lets the pair fly away.
    void PlayPair(int a, int b);
    int Count(const std::string& call) const;
    int PanelCount(const std::string& entry) const;
    // Runs the kept continuations of the score window, oldest first.
    void CloseScoreWindows();
    FakeScoreWindow* ScoreWindow() const;
    bool IsShown(const char* name) const;
    const std::string& PackName() const;

    StagedDataLink data;
    ZCLocalization strings;
    ZCFontManager fonts;
    std::unique_ptr<ZCWindowManager> screens;
    ZCTrophyManager trophies;
    std::unique_ptr<gLevelManager> levels;
    ZCTutorial tutorial;
    ControllerGame controllerGame;
    std::unique_ptr<gcGameplay> gameplay;
    // After the controller: the hub never forgets a listener, so both live
    // until the hub has gone.
    std::unique_ptr<gcTutorialObject> tutorialObject;
    ZS_POINT pointer;
    std::string editions;
};

// The screens' factory of the fakes ("FakeScore", "FakeFinish", "FakeScreen").
ZCWindow* MakeControllerWindow(const pugi::xml_document& document);

// The fixture level: free cards 1-7 in one row with fixed values, a stock
// of two. Pairs: 1+2 kings (both special), 3+4 aces (4 special), 5+6 twos
// (plain); 7 (special seven) pairs with the first stock card (a seven).
// With an empty "deck" the stock's values are dealt ("fixture_level_free_stock.xml").
std::string FixtureLevelXml(bool fixedStock = true);
// The bowling fixture: ten special cards 1-10 (pairs 1+2, 5+6, 7+8, 9+10;
// 3 and 4 are aces that pair with the plain aces 11 and 12), no stock.
std::string BowlingLevelXml();

}  // namespace controllertest
