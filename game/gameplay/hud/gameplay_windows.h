#pragma once

#include <memory>
#include <string>

#include "engine/gui/windows/window_manager.h"

namespace ZOR {
class gPlist;
}

// The running level's own window manager and its HUD panels, apart from the
// screens' manager. Set up, loaded and opened on the loading thread while
// the game data load; shown, locked and drawn on the main thread.
class gcGameplayWindows {
public:
    gcGameplayWindows() = default;
    ~gcGameplayWindows();
    gcGameplayWindows(const gcGameplayWindows&) = delete;
    gcGameplayWindows& operator=(const gcGameplayWindows&) = delete;

    // A manager with the HUD factory, the game's strings and the button
    // sounds, loaded from the window list that the selected edition's
    // "gameplay_windows" names, reporting to the event callback. The level
    // properties are what the panels' "enable" rules read for level names.
    // A second call replaces the first set. False when the list did not load.
    bool SetupGameplayWindows(const ZOR::gPlist* levelProperties, intptr_t eventUser,
                              ZCWindowManager::EventCallback eventCallback);
    // Every loaded panel made resident.
    void OpenAllGameplayWindows();
    // Every loaded panel shown (not instantly).
    void ShowAllGameplayWindows();
    // The input lock of the loaded panel of that name (nothing when there is
    // none), or of every visible panel when the name is null.
    void SetGameplayWindowInputLocked(bool locked, const char* windowName);
    // Hides and closes every panel, then the manager goes.
    void ShutdownGameplayWindows();

    ZCWindowManager* GetManager() const { return manager.get(); }

private:
    std::unique_ptr<ZCWindowManager> manager;
};
