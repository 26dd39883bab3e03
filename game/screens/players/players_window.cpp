/*
 * Fills a list with the names of the saved profiles and adds, deletes or chooses one by its row's
 * text, which is the key for finding the profile again. The name entry and the confirmation are
 * separate windows that answer later through static callbacks, so adding and deleting are each
 * split into a step that asks and a step that acts. After a change the player list's current
 * profile is matched to the app's, the rows are rebuilt, a row is selected and the buttons come
 * last, because their state depends on the selection and the row count.
 */
#include "game/screens/players/players_window.h"

#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_listbox.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/windows/window_editbox.h"
#include "engine/gui/windows/window_manager.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/level/confirm_ex_window.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/players/player_list.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/tutorial/tutorial.h"

namespace {

// A null list and a list without a selection both give an empty string, so code that must tell a
// real row apart asks HasSelection first.
std::wstring SelectedText(const ZOR::ZC_GUI_LISTBOX* list) {
    const wchar_t* text = list != nullptr ? list->GetSelectedItem() : nullptr;
    return text != nullptr ? std::wstring(text) : std::wstring();
}

bool HasSelection(const ZOR::ZC_GUI_LISTBOX* list) { return list != nullptr && list->GetSelectedItem() != nullptr; }

}  // namespace

void SG_WINDOW_PLAYERS::OnGuiLoaded(const pugi::xml_node&) {
    newButton = FindButton5(guiTree, ID_NEW);
    deleteButton = FindButton5(guiTree, ID_DELETE);
    list = dynamic_cast<ZOR::ZC_GUI_LISTBOX*>(guiTree->FindById(ID_LIST));
}

void SG_WINDOW_PLAYERS::OnShowStarted() {
    FillList();
    SelectCurrentRow();
    UpdateButtons();
}

void SG_WINDOW_PLAYERS::OnHidden() {
    if (gcGameInterface* game = ScreenGame()) game->ShowTitle(false);
}

void SG_WINDOW_PLAYERS::OnButton(int32_t widgetId) {
    switch (widgetId) {
    case ID_NEW:
        AskNewName();
        break;
    case ID_DELETE:
        AskDelete();
        break;
    case ID_CHOOSE:
        ChooseSelected();
        break;
    default:
        break;
    }
}

void SG_WINDOW_PLAYERS::FillList() {
    if (list == nullptr) return;
    // The rows are cleared before the player list is checked, so a missing player list leaves the
    // widget empty instead of showing old names.
    list->Clear();
    const ZCPlayerList* players = gcApp::Instance().GetPlayers();
    if (players == nullptr) return;
    for (const std::wstring& name : players->GetNames()) list->AddItem(name);
}

// Works on the rows FillList has just made. Without profiles it leaves the selection alone;
// without a current profile it takes the first row, so that the buttons have something to act on.
void SG_WINDOW_PLAYERS::SelectCurrentRow() {
    if (list == nullptr) return;
    const ZCPlayerList* players = gcApp::Instance().GetPlayers();
    if (players == nullptr || players->GetCount() < 1) return;
    if (const gPlayer_Solitaire* current = gcApp::Instance().GetPlayer()) {
        list->SelectItem(current->GetName());
    } else {
        list->SelectItem(list->GetItem(0));
    }
}

void SG_WINDOW_PLAYERS::UpdateButtons() {
    if (list == nullptr) return;
    if (deleteButton != nullptr) {
        if (HasSelection(list)) {
            deleteButton->Enable();
        } else {
            deleteButton->Disable();
        }
    }
    // The comparison is strict: with maxRows at 5, four rows leave the button enabled and five
    // disable it.
    if (newButton != nullptr) {
        // The maximum is unsigned; UINT_MAX (none in the description) never
        // fills up.
        if (static_cast<uint64_t>(list->GetCount()) < static_cast<uint64_t>(list->maxRows)) {
            newButton->Enable();
        } else {
            newButton->Disable();
        }
    }
}

void SG_WINDOW_PLAYERS::AskNewName() {
    if (list == nullptr || manager == nullptr) return;
    ZCWindow* window = manager->Show(kNameWindow, false);
    if (window == nullptr) return;
    // The hint is a widget of the name entry, not of this window, so it is looked up at each
    // showing and hidden, since an earlier entry may have left it visible.
    hint = window->GetGuiTree()->FindById(ID_NAME_TAKEN_HINT);
    if (hint != nullptr) hint->SetVisible(false);
    if (auto* editbox = dynamic_cast<ZCWindow_Editbox*>(window)) {
        // Both callbacks get this window's address as an integer and cast it back, so the window
        // must exist for as long as the entry can call them.
        editbox->SetAnswerCallback(reinterpret_cast<intptr_t>(this), &OnNewName);
        editbox->SetValidator(reinterpret_cast<intptr_t>(this), &ValidateNewName);
        editbox->SetMaxLength(kMaxNameLength);
    }
}

// Refuses a name that a profile already has and sets the hint to match each verdict, so it goes
// away once the text is free again. Without a player list no name counts as taken.
bool SG_WINDOW_PLAYERS::ValidateNewName(intptr_t window, const std::wstring& text) {
    auto* self = reinterpret_cast<SG_WINDOW_PLAYERS*>(window);
    const ZCPlayerList* players = gcApp::Instance().GetPlayers();
    const bool taken = players != nullptr && players->FindByName(text) != nullptr;
    if (self->hint != nullptr) self->hint->SetVisible(taken);
    return !taken;
}

void SG_WINDOW_PLAYERS::OnNewName(intptr_t window, bool ok, const std::wstring& name) {
    if (!ok) return;
    auto* self = reinterpret_cast<SG_WINDOW_PLAYERS*>(window);
    gcGameInterface* game = ScreenGame();
    // A cancelled entry or a failed creation ends before the rows, the selection or the save are
    // touched.
    if (game == nullptr || game->CreatePlayer(name) == nullptr) return;
    // The list makes its only profile current; the new one is chosen with
    // button 8, so the list follows the game's current profile.
    MatchListCurrent();
    self->FillList();
    // The rebuilt list is searched by name because the new row's position is not known here;
    // selecting it lets button 8 choose the new profile at once.
    if (self->list != nullptr) self->list->SelectItem(name);
    self->UpdateButtons();
    game->Save();
}

// Needs a selected row, whose name goes into the question. Nothing is deleted here; that waits for
// OnDeleteAnswer.
void SG_WINDOW_PLAYERS::AskDelete() {
    if (!HasSelection(list) || manager == nullptr) return;
    auto* confirm = dynamic_cast<SG_WINDOW_CONFIRM_EX*>(manager->Show(kConfirmWindow, false));
    if (confirm == nullptr) return;
    confirm->SetAnswerCallback(reinterpret_cast<intptr_t>(this), &OnDeleteAnswer);
    confirm->SetMessageArg(SelectedText(list));
}

void SG_WINDOW_PLAYERS::OnDeleteAnswer(intptr_t window, bool yes) {
    auto* self = reinterpret_cast<SG_WINDOW_PLAYERS*>(window);
    // The selection is checked again because the answer arrives later than the question.
    if (!yes || !HasSelection(self->list)) return;
    // The name is copied now, since FillList below clears the rows it comes from.
    const std::wstring name = SelectedText(self->list);
    ZCPlayerList* players = gcApp::Instance().GetPlayers();
    if (players == nullptr) return;
    gPlayer_Solitaire* profile = players->FindByName(name);
    if (profile == nullptr) return;
    // Must come before RemoveByName: afterwards the app and the tutorial could still point at a
    // deleted profile. The pointer is not used again after the removal.
    self->ForgetProfile(profile);
    if (!players->RemoveByName(name)) return;
    MatchListCurrent();
    self->FillList();
    // With profiles A, B and C and B current, deleting B leaves the app without a player, the
    // player list's current profile cleared and the first remaining row selected. That row is only
    // highlighted; it becomes the current profile through button 8.
    self->SelectCurrentRow();
    self->UpdateButtons();
    // The title bar greets the current profile: not the deleted one.
    if (self->manager != nullptr) self->manager->Refresh(kTitleBar);
    if (gcGameInterface* game = ScreenGame()) game->Save();
}

void SG_WINDOW_PLAYERS::ForgetProfile(gPlayer_Solitaire* profile) {
    gcApp& app = gcApp::Instance();
    if (ZCTutorial* tutorial = app.GetTutorial()) {
        // Pointers are compared, so deleting a profile that is not in use leaves the tutorial and
        // the app with theirs.
        if (tutorial->GetPlayer() == profile) tutorial->SetPlayer(nullptr);
    }
    if (app.GetPlayer() == profile) app.SetPlayer(nullptr);
    profile->ReleaseFacesTexture();
}

// Hides the window even when there is no list. With no row selected, or a name that is not found,
// SelectPlayer is called with null.
void SG_WINDOW_PLAYERS::ChooseSelected() {
    if (manager != nullptr) manager->Hide(name, false);
    if (list == nullptr) return;
    gPlayer_Solitaire* profile = nullptr;
    if (HasSelection(list)) {
        if (const ZCPlayerList* players = gcApp::Instance().GetPlayers()) profile = players->FindByName(SelectedText(list));
    }
    if (gcGameInterface* game = ScreenGame()) game->SelectPlayer(profile);
}

void SG_WINDOW_PLAYERS::MatchListCurrent() {
    gcApp& app = gcApp::Instance();
    ZCPlayerList* players = app.GetPlayers();
    if (players == nullptr || players->GetCurrent() == app.GetPlayer()) return;
    // The null test comes first, so Select is not called without a player. If the app has none, or
    // Select refuses it, the list ends with no current profile rather than a different one.
    if (app.GetPlayer() == nullptr || !players->Select(app.GetPlayer())) players->ClearCurrent();
}
