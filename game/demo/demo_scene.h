#pragma once

// PLACEHOLDER until the game's start-up and screens exist: the engine demo.

#include <memory>
#include <string>

#include "engine/graphics/cursor.h"
#include "engine/gui/windows/window_manager.h"
#include "game/demo/demo_data.h"

namespace demo {

// One window from the data set through the window manager, over the
// effects, with the game's cursor on top and the music playlist running.
// Its button plays the button's sound and starts sparks at the pointer.
// Main thread only, inside the application's lifetime.
class DemoScene {
public:
    // The demo window's button.
    static constexpr int32_t kButtonId = 4;
    // The effect the button starts at the pointer.
    static constexpr const char* kClickEffect = "pair_sprite";

    DemoScene() = default;
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

    // Loads the data and the window, slides the window in and starts the
    // music; false with `error` telling what is missing.
    bool Start(std::string& error);
    // One frame of logic at gFrameDelta, then the drawing.
    void Frame();
    // Pointer input from the application, offered to the windows.
    void PointerDown(int key);
    void PointerUp(int key);
    void PointerMove();
    // Gives back everything drawn or played, before the platform goes.
    void Finish();

    // For a scripted run: clicks the button at its place as the pointer
    // would, once the window's slide has ended; false while it cannot.
    bool ClickButton();

    ZCWindow* GetWindow() const { return window; }
    int GetClickCount() const { return clicks; }
    const DemoData& GetData() const { return data; }

private:
    static void PlayButtonSound(intptr_t scene, const std::string& sound);
    static void OnClick(intptr_t scene, int32_t widgetId);
    void LoadCursor();

    DemoData data;
    std::unique_ptr<ZCWindowManager> manager;
    std::unique_ptr<gCursor> cursor;
    ZCWindow* window = nullptr;
    int clicks = 0;
    bool finished = false;
};

}  // namespace demo
