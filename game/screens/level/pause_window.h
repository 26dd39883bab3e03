#pragma once

#include <cstdint>

#include "engine/gui/windows/window.h"

// The pause menu of a running level ("gameplay_pause"): resume (1), restart
// (2), options (3), level list (4) and main menu (5). Showing it pauses the
// level; restart and the two ways out ask their confirmation first. The
// command of the pressed button is sent when the menu has finished hiding,
// and the pressed button is then cleared, so that a later hide (the
// gameplay's resume hides the menu too) never repeats an earlier command.
class SG_WINDOW_PAUSE : public ZCWindow {
public:
    enum : int32_t { ID_RESUME = 1, ID_RESTART = 2, ID_OPTIONS = 3, ID_LEVELS = 4, ID_MAIN_MENU = 5 };

    SG_WINDOW_PAUSE() = default;
    ~SG_WINDOW_PAUSE() override = default;

    void OnShowStart() override;
    void OnButton(int32_t widgetId) override;
    void OnHidden() override;

    // The confirmation's answer; the user value is the pause window. Yes
    // hides the menu; no or closed keeps it and clears the pressed button.
    static void OnConfirmAnswer(intptr_t window, bool yes);

    int32_t GetPressedButton() const { return pressedButton; }

private:
    void Ask(const char* confirmation);

    int32_t pressedButton = 0;
};
