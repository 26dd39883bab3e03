#pragma once

#include <cstdint>
#include <string>

#include "engine/core/listener.h"
#include "engine/gui/windows/window.h"

class ZCTutorialStep;

// The game-mode choice ("mode_select") between the title and the packs:
// back (1), the normal mode (2) and the hard mode (3), which stays locked
// until the profile has opened a level of its second pack; labels 4 and 5
// show the profile's totals in each mode. It begins the tutorial for a
// profile that has not passed it, and while a step runs disables the
// widgets the step names for this window.
class SG_WINDOW_GAME_MODE : public ZCWindow, public ZOR::gListener {
public:
    enum : int32_t { ID_BACK = 1, ID_NORMAL = 2, ID_HARD = 3, ID_EASY_SCORE = 4, ID_HARD_SCORE = 5 };

    static constexpr const char* kLockWindow = "mode_select_pack_lock";
    static constexpr const char* kPacksWindow = "packs";

    // Registers with the game's hub (when there is one) for the tutorial's
    // step events; it must be destroyed before the hub.
    SG_WINDOW_GAME_MODE();

    void OnShowStart() override;
    void OnHideStart() override;
    void OnButton(int32_t widgetId) override;

    // The hard mode when unlocked, else the lock message; nothing without a
    // current profile.
    void ChooseHard();
    // The click callback of the lock message: any click hides it.
    static void CloseLockMessage(intptr_t window, int32_t widgetId);

    bool IsBack() const { return back; }
    const std::wstring& GetEasyFormat() const { return easyFormat; }
    const std::wstring& GetHardFormat() const { return hardFormat; }

private:
    static void OnStepStarted(void* window, ZCTutorialStep* step);
    // Completed, or closed without completion: the step's locks end alike.
    static void OnStepEnded(void* window, ZCTutorialStep* step);
    void HideSelf();

    bool back = true;
    std::wstring easyFormat;
    std::wstring hardFormat;
    bool easyTaken = false;
    bool hardTaken = false;
};
