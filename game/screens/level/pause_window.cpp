/*
 * Handles the pause menu in two phases. A press is first stored in pressedButton and leads to a
 * hide, at once for resume and after a confirmation for restart, level list and main menu.
 * OnHidden then turns the stored button into a game command, so the level hears of the choice once
 * the menu is gone.
 */
#include "game/screens/level/pause_window.h"

#include "engine/gui/windows/window_manager.h"
#include "game/screens/common/game_calls.h"
#include "game/services/app/game_interface.h"

void SG_WINDOW_PAUSE::OnShowStart() { SendGameCommand("level_pause"); }

void SG_WINDOW_PAUSE::Ask(const char* confirmation) {
    // Started straight into a level: restart and the ways out do nothing,
    // and nothing is remembered for a later hide.
    if (StartedIntoLevel()) {
        pressedButton = 0;
        return;
    }
    if (manager == nullptr) return;
    // The menu's address travels as the user value and comes back in OnConfirmAnswer, so the menu
    // must still exist when the answer arrives.
    if (manager->ShowConfirm(confirmation, reinterpret_cast<intptr_t>(this), &SG_WINDOW_PAUSE::OnConfirmAnswer,
                             false) == nullptr) {
        // No confirmation to ask: as if confirmed.
        manager->Hide(name, true);
    }
}

void SG_WINDOW_PAUSE::OnButton(int32_t widgetId) {
    // Stored before a hide can begin, because OnHidden picks its command from this value.
    pressedButton = widgetId;
    switch (widgetId) {
    case ID_RESUME:
        if (manager != nullptr) manager->Hide(name, false);
        break;
    case ID_OPTIONS:
        // The menu is not hidden here. The 3 left in pressedButton matches no case in OnHidden, so
        // a hide from elsewhere sends nothing.
        if (manager != nullptr) manager->Show("options", false);
        break;
    case ID_RESTART:
        Ask("gameplay_restart_confirm");
        break;
    case ID_LEVELS:
        Ask("gameplay_levels_confirm");
        break;
    case ID_MAIN_MENU:
        Ask("gameplay_menu_confirm");
        break;
    default:
        break;
    }
}

void SG_WINDOW_PAUSE::OnConfirmAnswer(intptr_t window, bool yes) {
    auto* pause = reinterpret_cast<SG_WINDOW_PAUSE*>(window);
    if (pause == nullptr) return;
    if (!yes) {
        pause->pressedButton = 0;
        return;
    }
    if (pause->manager != nullptr) pause->manager->Hide(pause->name, false);
}

void SG_WINDOW_PAUSE::OnHidden() {
    const int32_t pressed = pressedButton;
    // Cleared before the command goes out, so a hide that the command itself causes finds 0.
    pressedButton = 0;
    switch (pressed) {
    case ID_RESUME:
        SendGameCommand("level_resume");
        break;
    case ID_RESTART:
        SendGameCommand("level_restart");
        break;
    case ID_LEVELS:
        SendGameCommand("level_close_levels");
        if (gcGameInterface* game = ScreenGame()) game->ShowInterstitial(11, "LevelGameToMainMenu");
        break;
    case ID_MAIN_MENU:
        SendGameCommand("level_close_main_menu");
        break;
    default:
        break;
    }
}
