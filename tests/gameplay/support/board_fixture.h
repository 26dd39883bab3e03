#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/listener.h"
#include "engine/core/listener_list.h"
#include "engine/core/point.h"
#include "game/gameplay/board/board.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/gameplay/commands/command_delegate.h"
#include "game/gameplay/commands/command_history.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/players/player_solitaire.h"
#include "platform/support/render_fixture.h"

namespace boardtest {

// Records game events as "id" or "id:card ids", in the order heard.
class EventLog : public ZOR::gListener {
public:
    EventLog();
    std::vector<std::string> events;
    int Count(const std::string& event) const;
    void Clear() { events.clear(); }
};

// The game object as the board sees it: it records commands and plays no sound.
class FakeGame : public gcGameInterface {
public:
    void OnCommand(const char* command) override;
    int PlaySound(const char*) override { return 1; }
    void Save() override {}
    void SelectPlayer(gPlayer_Solitaire*) override {}
    void OnPlayerPropertyChanged(const char*, const ZOR::gPlist*) override {}
    void StartLevel(int32_t, const std::string&) override {}
    void OnLevelFinished() override {}
    void ShowTrophyGet(ZOR::G_TROPHY*) override {}
    void UpdateTrophyProgress() override {}
    void ShowInterstitial(int32_t, const char*) override {}

    std::vector<std::string> commands;
    // Called for every command, after it is recorded.
    void (*onCommand)(void* user, const char* command) = nullptr;
    void* user = nullptr;
};

// gcApp with a hub, a fake game, optionally a profile and the chain switch,
// for as long as the object lives; the replaced state comes back afterwards.
class AppScope {
public:
    explicit AppScope(bool chain = false, bool withPlayer = true);
    ~AppScope();
    AppScope(const AppScope&) = delete;
    AppScope& operator=(const AppScope&) = delete;

    gListenerList hub;
    FakeGame game;
    std::unique_ptr<gPlayer_Solitaire> player;

private:
    gcAppServices saved_;
    gPlayer_Solitaire* savedPlayer_ = nullptr;
    bool savedChain_ = false;
};

// The shipped gameplay settings document, read from the source tree.
pugi::xml_document& ShippedSettings();
// Board and pile set settings from the shipped document.
void ReadShippedSettings(gcBoard& board);
// A level file of the staged pack folders ("Pack01/Level01.xml").
std::string StagedLevelPath(const std::string& relative);
bool LoadLevelDocument(const std::string& path, pugi::xml_document& document);

// What the gameplay controller does with the board's events, in small: 28 and
// 34 become commands, a stock press becomes a deal command, 17 redeals, 11
// clears the history. Registered after the board.
class Driver : public ZOR::gListener, public ZICommandDelegate {
public:
    Driver(gcBoard* board, AppScope* app);
    void OnCommandExecuted(ZICommandBase*) override { ++actions; }
    void OnCommandUndone(ZICommandBase*) override { --actions; }
    bool Undo();

    gcBoard* board;
    ZCCommandHistory history;
    int actions = 0;
    bool redealOnEmpty = true;
};

// A real renderer (card sizes come from the sheet texture), the app scope,
// the board with the shipped settings, and a frame stepper.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Override to choose the mode and whether a profile is current.
    virtual bool Chain() const { return false; }
    virtual bool WithPlayer() const { return true; }

    void MakeBoard();
    // Builds the row as the controller does before a level.
    void SendSlotsChanged();
    bool LoadLevelText(const std::string& xml);
    bool LoadStaged(const std::string& relative);
    // One frame of 1/60 s: board update, then the hub's flush.
    void Step();
    // Steps until nothing moves (board group and piles); false after the cap.
    bool Settle(int maxFrames = 2000);
    // Moves the pointer onto the card's centre, hovers and presses.
    int Press(const gcCard* card);
    int PressAt(float x, float y);
    int PressStock();
    // Every board and pile card held in exactly one place, covers both ways.
    void ExpectConsistent();

    std::unique_ptr<test::RenderFixture> render;
    ZCTexture* sheetTexture = nullptr;
    std::unique_ptr<AppScope> app;
    gcCardSheet sheet;
    std::unique_ptr<gcBoard> board;
    std::unique_ptr<Driver> driver;
    EventLog log;
    pugi::xml_document levelDocument;
    ZS_POINT pointer;
};

}  // namespace boardtest
