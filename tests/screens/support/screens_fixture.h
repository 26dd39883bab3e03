#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/resource_manager.h"
#include "engine/graphics/effect_library.h"
#include "engine/graphics/localization.h"
#include "engine/gui/windows/window_manager.h"
#include "game/services/app/app_services.h"
#include "game/services/trophies/trophy_manager.h"
#include "gui/support/scripted_input.h"
#include "platform/support/render_fixture.h"
#include "services/support/fake_game.h"
#include "support/staged_data_link.h"

namespace test {

// A game object that records the calls and keeps the level's pause count
// the way the gameplay does: "level_pause" adds one, "level_resume" takes
// one, a restart or leaving the level starts it again from 0; and counts
// the input blocks the same way.
class PanelGame : public FakeGame {
public:
    void OnCommand(const char* command) override;
    // The calls that are commands, without the "command " prefix.
    std::vector<std::string> Commands() const;

    int pauses = 0;
    int blocks = 0;
};

// The screens of the staged data set's window list in a window manager made
// with the game's window factory, with the shipped strings of a language,
// effects and trophies installed in the service locator beside a recording
// game object, drawn by a real renderer on a hidden 1024 x 768 window.
class ScreensFixture : public ::testing::Test {
protected:
    static constexpr float kDelta = 1.0f / 30.0f;

    void SetUp() override { Start("en"); }
    void TearDown() override;

    // Everything up for that language's strings.
    void Start(const std::string& language);

    ZCWindow* Window(const std::string& name) const { return windows->FindWindow(name); }
    template <class T>
    T* WindowAs(const std::string& name) const {
        return dynamic_cast<T*>(windows->FindWindow(name));
    }
    bool IsVisible(const std::string& name) const { return windows->FindVisibleWindow(name) != nullptr; }

    // Frames of the manager and the effects at the frame time.
    void Frames(int count, float delta = kDelta);
    // Frames until no window is in a transition (at most the given seconds).
    void Settle(float seconds = 5.0f);
    // Clicks the widget of that id in the window through the manager at its
    // place on the screen: the pointer goes there and hovers, then presses
    // and releases. True when the release was taken.
    bool Click(const std::string& window, int widgetId);

    // The screen drawn (the felt, the windows, the effects), read back and
    // saved under the name; the image.
    TestImage Snapshot(const std::string& name);

    std::unique_ptr<RenderFixture> render;
    std::unique_ptr<StagedDataLink> data;
    std::unique_ptr<ZCResourceManager> manager;
    std::unique_ptr<ScriptedInput> input;
    ZCLocalization strings;
    std::unique_ptr<ZCEffectLibrary> effects;
    std::unique_ptr<ZCTrophyManager> trophies;
    std::unique_ptr<ZCWindowManager> windows;
    PanelGame game;
    gcAppServices saved;
};

}  // namespace test
