#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/windows/window.h"

class gPlayer_Solitaire;
namespace ZOR {
class ZC_GUI_BUTTON5;
class ZC_GUI_LISTBOX;
class ZC_GUI_OBJECT;
}  // namespace ZOR

// The player list ("player_list"): the profiles by name in list 4, a new
// profile through the name entry (5), the selected profile deleted after a
// confirmation (6), and the selected profile made current (8). It brings
// the title back whenever it has hidden.
class SG_WINDOW_PLAYERS : public ZCWindow {
public:
    enum : int32_t { ID_LIST = 4, ID_NEW = 5, ID_DELETE = 6, ID_CHOOSE = 8, ID_NAME_TAKEN_HINT = 58 };

    static constexpr uint32_t kMaxNameLength = 15;
    static constexpr const char* kNameWindow = "player_enter_name";
    static constexpr const char* kConfirmWindow = "player_confirm_delete";
    static constexpr const char* kTitleBar = "title_top";

    void OnGuiLoaded(const pugi::xml_node& gui) override;
    void OnShowStarted() override;
    void OnHidden() override;
    void OnButton(int32_t widgetId) override;

    void FillList();
    void SelectCurrentRow();
    void UpdateButtons();
    void AskNewName();
    void AskDelete();
    void ChooseSelected();

    // The name entry's validator and answer, the confirmation's answer.
    static bool ValidateNewName(intptr_t window, const std::wstring& text);
    static void OnNewName(intptr_t window, bool ok, const std::wstring& name);
    static void OnDeleteAnswer(intptr_t window, bool yes);

    ZOR::ZC_GUI_LISTBOX* GetList() const { return list; }

private:
    // Lets go of everything that points at the profile before it is deleted:
    // the current profile, the tutorial's player, its faces texture.
    void ForgetProfile(gPlayer_Solitaire* profile);
    // The profile list's current profile follows the game's.
    static void MatchListCurrent();

    ZOR::ZC_GUI_LISTBOX* list = nullptr;
    ZOR::ZC_GUI_BUTTON5* newButton = nullptr;
    ZOR::ZC_GUI_BUTTON5* deleteButton = nullptr;
    ZOR::ZC_GUI_OBJECT* hint = nullptr;
};
