/*
 * Builds, drives and tears down the window manager that holds the level's HUD panels.
 * SetupGameplayWindows has to come first, as the other calls do nothing while there is no manager.
 * The level properties are shared with the panels through a static pointer in gcHUD_Base, which is
 * set before the panels load and cleared after they are gone.
 */
#include "game/gameplay/hud/gameplay_windows.h"

#include "engine/core/plist.h"
#include "game/gameplay/hud/hud_base.h"
#include "game/gameplay/hud/hud_factory.h"
#include "game/services/app/game_app.h"
#include "game/services/app/ui_sound.h"

gcGameplayWindows::~gcGameplayWindows() { ShutdownGameplayWindows(); }

bool gcGameplayWindows::SetupGameplayWindows(const ZOR::gPlist* levelProperties, intptr_t eventUser,
                                             ZCWindowManager::EventCallback eventCallback) {
    // This must come before the new properties are set, because the shutdown clears that pointer.
    ShutdownGameplayWindows();
    gcHUD_Base::SetLevelProperties(levelProperties);
    gcApp& app = gcApp::Instance();
    manager = std::make_unique<ZCWindowManager>(&CreateHudWindow, app.GetStrings());
    manager->SetSoundCallback(reinterpret_cast<intptr_t>(&app), &PlayUiSoundCallback);
    const std::string list = app.GetEdition().GetString("gameplay_windows");
    const bool loaded = !list.empty() && manager->LoadWindowList(list);
    // The callback is set even when the list did not load, and the manager stays in place until
    // the shutdown.
    manager->SetEventCallback(eventUser, eventCallback);
    return loaded;
}

void gcGameplayWindows::OpenAllGameplayWindows() {
    if (manager == nullptr) return;
    const std::vector<ZCWindow*> windows = manager->GetLoadedWindows();
    for (ZCWindow* window : windows) manager->Open(window->GetName());
}

void gcGameplayWindows::ShowAllGameplayWindows() {
    if (manager == nullptr) return;
    const std::vector<ZCWindow*> windows = manager->GetLoadedWindows();
    for (ZCWindow* window : windows) manager->Show(window->GetName(), false);
}

void gcGameplayWindows::SetGameplayWindowInputLocked(bool locked, const char* windowName) {
    if (manager == nullptr) return;
    if (windowName != nullptr) {
        if (ZCWindow* window = manager->FindWindow(windowName)) window->SetInputLocked(locked);
        return;
    }
    for (ZCWindow* window : manager->GetVisibleWindows()) window->SetInputLocked(locked);
}

// The early return makes a repeated call harmless, such as the destructor after an explicit
// shutdown.
void gcGameplayWindows::ShutdownGameplayWindows() {
    if (manager == nullptr) return;
    manager->HideAll(false);
    manager->CloseAll(false);
    manager.reset();
    gcHUD_Base::SetLevelProperties(nullptr);
}
