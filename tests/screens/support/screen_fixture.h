#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/listener_list.h"
#include "engine/graphics/localization.h"
#include "engine/gui/windows/window_manager.h"
#include "game/services/app/game_app.h"
#include "game/services/players/player_list.h"
#include "game/services/tutorial/tutorial.h"
#include "gui/support/widget_fixture.h"
#include "services/support/fake_game.h"
#include "support/staged_data_link.h"

namespace test {

// A game object that also makes profiles and makes them current, the way
// the game object does it, and records it.
class ScreensGame : public FakeGame {
public:
    gPlayer_Solitaire* CreatePlayer(const std::wstring& name) override;
    void SelectPlayer(gPlayer_Solitaire* player) override;
};

// The shipped screens, loaded with the game's window factory into a window
// manager of the game's services (a fresh hub, the profile list, the
// tutorial, the strings of one language, the recording game object), over
// the staged data set. Test-only windows stand in for the title's name
// entry and the title bar.
class ScreenFixture : public WidgetFixture {
protected:
    explicit ScreenFixture(int width = 1024, int height = 768) : WidgetFixture(width, height) {}

    void SetUp() override { SetUpLanguage("en"); }
    void SetUpLanguage(const std::string& language);
    void TearDown() override;
    // Run with the resource manager up: before the services are installed
    // and the window list is loaded (a catalogue put in the locator here is
    // the one the windows meet), and after the windows are gone.
    virtual void BeforeWindows() {}
    virtual void AfterWindows() {}

    // The window of that name from the screens' list, or null.
    ZCWindow* Find(const std::string& name) { return windows->FindWindow(name); }
    template <class T>
    T* FindAs(const std::string& name) {
        return dynamic_cast<T*>(Find(name));
    }
    // Shows it and runs frames until its show has ended.
    ZCWindow* ShowAndSettle(const std::string& name);
    // Frames of the manager at the fixed frame time.
    void Frames(int count, float delta = 0.125f);
    // The pointer to that point (screen pixels), pressed and released.
    bool ClickAt(int x, int y);
    // The screen position of a widget of a window.
    bool WidgetScreenPosition(ZCWindow* window, int32_t id, int& x, int& y);
    // Clicks the centre of a widget of a window; false when it has none.
    bool ClickWidget(ZCWindow* window, int32_t id);
    // A new profile in the list (not made current).
    gPlayer_Solitaire* AddPlayer(const std::wstring& name);
    // Draws the felt and every visible window, reads it back and saves it.
    TestImage Snapshot(const std::string& name);

    std::string language;
    std::unique_ptr<StagedDataLink> data;
    gListenerList hub;
    ZCLocalization strings;
    pugi::xml_document stringsDocument;
    ZCPlayerList players;
    ZCTutorial tutorial;
    ScreensGame game;
    std::unique_ptr<ZCWindowManager> windows;
    std::vector<std::string> events;

private:
    gcAppServices saved;
    gPlayer_Solitaire* savedPlayer = nullptr;
};

}  // namespace test
