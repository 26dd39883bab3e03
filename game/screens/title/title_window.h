#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_editbox.h"

class ZCWindowManager;
class gPlayer_Solitaire;

// The main menu ("title"): play (1), options (2), exit (3), trophies (4),
// help (5), players (6), shop (7) and the provider's offer wall (8). It shows
// and hides the title bar "title_top" and the logo "title_logo" with itself.
// Every entry that needs a profile asks for a name first when none is
// current ("player_enter_name"), creates and selects the profile, saves,
// and then goes on to its target.
class SG_WINDOW_TITLE : public ZCWindow {
public:
    enum : int32_t {
        ID_PLAY = 1,
        ID_OPTIONS = 2,
        ID_EXIT = 3,
        ID_TROPHIES = 4,
        ID_HELP = 5,
        ID_PLAYERS = 6,
        ID_SHOP = 7,
        ID_OFFERS = 8,
        ID_NAME_TAKEN_HINT = 58,
    };

    void OnShowStart() override;
    void OnHideStarted() override;
    void OnButton(int32_t widgetId) override;

    // Hides this window, "title_top" and "title_logo", none instantly.
    void HideTitleGroup();
    void StartPlay();
    void OpenOptions();
    void OpenShop();
    // Shows the name entry with this title as the answer's user value and
    // the taken-name validator; false when the entry could not be shown.
    bool AskName(ZCWindow_Editbox::AnswerCallback answer);

    // True when no profile has that name.
    static bool IsNewPlayerName(intptr_t title, const std::wstring& text);
    static void OnNameForPlay(intptr_t title, bool ok, const std::wstring& name);
    static void OnNameForOptions(intptr_t title, bool ok, const std::wstring& name);
    static void OnNameForShop(intptr_t title, bool ok, const std::wstring& name);
    // The way back from options, the shop and the player list: the title
    // screen again. The argument is not used.
    static void ReturnToTitle(intptr_t user);
    // Shows "title_exit" of that manager with OnExitAnswer as its answer.
    static void AskExit(ZCWindowManager* windows);
    // Yes ends the main loop after the current update step.
    static void OnExitAnswer(intptr_t user, bool yes);

private:
    // Creates, selects and saves the profile; null when refused.
    static gPlayer_Solitaire* MakePlayer(const std::wstring& name);
    // Shows the target ("options" or "shop") with the way back to the title.
    void ShowWithReturn(const char* target);
    // The name entry's answer on the way to options or the shop.
    void AnswerForTarget(bool ok, const std::wstring& playerName, const char* target);
};
