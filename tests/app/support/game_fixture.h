#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/listener.h"
#include "engine/core/listener_list.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/sound/sound_library.h"
#include "game/app/game/game.h"
#include "game/app/game/level_control.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/leaderboards/leaderboards.h"
#include "game/services/players/player_list.h"
#include "game/services/trophies/trophy_manager.h"
#include "game/services/tutorial/tutorial.h"
#include "services/support/edition_scope.h"
#include "services/support/resource_scope.h"
#include "support/temp_folder.h"

namespace test {

// A level controller that writes what the game object asked of it into a
// shared log; LoadLevel answers `loads`.
class FakeLevel : public gcLevelControl {
public:
    explicit FakeLevel(std::vector<std::string>& log) : log_(log) {}

    void Update() override { log_.push_back("level update"); }
    void Draw() override { log_.push_back("level draw"); }
    bool OnPointerDown(int key) override {
        log_.push_back("level down " + std::to_string(key));
        return false;
    }
    bool OnPointerUp(int key) override {
        log_.push_back("level up " + std::to_string(key));
        return false;
    }
    bool OnPointerMove() override {
        log_.push_back("level move");
        return false;
    }
    void OnLevelAction(const std::string& text) override { log_.push_back("action " + text); }
    bool LoadLevel(const std::string& path) override {
        log_.push_back("load " + path);
        return loads;
    }
    void SetBackground(const std::string& fileName) override { log_.push_back("background " + fileName); }
    void End() override { log_.push_back("end"); }
    void Resume() override { log_.push_back("resume"); }
    bool IsLoaded() const override { return loaded; }

    bool loads = true;
    bool loaded = false;

private:
    std::vector<std::string>& log_;
};

// A window of the test's screens; counts the presses offered to it.
class PlainWindow : public ZCWindow {
public:
    void OnButton(int32_t) override {}
    ZS_GUI_EVENT* OnPointerDown(int32_t key) override {
        ++presses;
        return ZCWindow::OnPointerDown(key);
    }
    int presses = 0;
};

// Writes the option events and the property-changed events it hears.
class EventLog : public ZOR::gListener {
public:
    explicit EventLog(std::vector<std::string>& log);
    std::vector<std::string>& log;
};

// The game object on services of the test's own: an event hub, a profile
// list, a window manager over plain windows read from the test's resource
// folder, a pack catalogue, trophies, a tutorial, a sound library with the
// groups "sounds" and "music", and a save folder of its own
// (XDG_DATA_HOME). The level controller is a FakeLevel until a test takes
// it away.
class GameFixture : public ::testing::Test {
protected:
    static constexpr const char* kWindowFolder = "GameTestWindows";

    void SetUp() override;
    void TearDown() override;

    // A plain window of that name, loaded into the window manager;
    // `attributes` go into its root element.
    ZCWindow* AddWindow(const std::string& name, const std::string& attributes = "");
    bool IsShownOrQueued(const std::string& name) const;
    // Runs the window manager long enough for every transition to end.
    void SettleWindows();
    // A profile of that name in the list, with the counters.
    gPlayer_Solitaire* AddPlayer(const std::wstring& name);
    // The shop catalogue from the items' XML.
    void LoadShop(const std::string& itemsXml);
    // Where the profiles are saved.
    std::string SaveFile() const;
    bool Saved() const;
    void ForgetSave() const;
    // The log entries that begin with the prefix.
    std::vector<std::string> Entries(const std::string& prefix) const;

    std::vector<std::string> log;
    std::unique_ptr<ResourceScope> resources;
    TempFolder home;
    std::unique_ptr<EditionScope> edition;
    std::unique_ptr<gListenerList> hub;
    std::unique_ptr<ZCPlayerList> players;
    std::unique_ptr<ZCWindowManager> windows;
    std::unique_ptr<gLevelManager> levels;
    std::unique_ptr<ZCTrophyManager> trophies;
    std::unique_ptr<ZCTutorial> tutorial;
    std::unique_ptr<ZCSoundLibrary> sounds;
    std::unique_ptr<ZCLeaderboards> leaderboards;
    std::unique_ptr<gcGame> game;
    std::unique_ptr<EventLog> events;
    FakeLevel* level = nullptr;

private:
    std::string savedHome_;
    bool hadHome_ = false;
};

}  // namespace test
