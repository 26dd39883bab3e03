/*
 * Hides the credits through the window manager, when there is one.
 */
#include "game/screens/help/credits_window.h"

#include "engine/gui/windows/window_manager.h"

void SG_WINDOW_CREDITS::OnButton(int32_t widgetId) {
    if (widgetId == ID_CLOSE && manager != nullptr) manager->Hide(name, false);
}
