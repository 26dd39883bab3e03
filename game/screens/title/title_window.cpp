/*
 * Turns presses on the main menu's buttons into windows shown through the window manager. Play,
 * options and the shop need a current player: with one, the target opens directly; without one,
 * AskName puts up the name entry and a static callback carries on once the answer arrives. Play
 * leaves the title showing under that entry, while options and the shop hide the title group
 * beforehand, so a cancelled or refused name has to bring it back. The callbacks are plain
 * functions, so the window passes its own address as an integer and they cast it back.
 */
#include "game/screens/title/title_window.h"

#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/windows/window_confirm.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/application.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/options/options_window.h"
#include "game/screens/shop/shop_window.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/players/player_list.h"

namespace {

// The ad provider whose offer wall the title's button 8 opens.
constexpr int32_t kOfferWallProvider = 8;

// Goes through the game object and not through a window's manager, so callbacks can use it without
// a title pointer. Without a game object nothing happens.
void BringTitleBack() {
    if (gcGameInterface* game = ScreenGame()) game->ShowTitle(false);
}

}  // namespace

// The bar and the logo are separate windows of the same manager, so they have to be shown by name
// along with the title.
void SG_WINDOW_TITLE::OnShowStart() {
    if (manager == nullptr) return;
    manager->Show("title_top", false);
    manager->Show("title_logo", false);
}

void SG_WINDOW_TITLE::OnHideStarted() {
    if (manager == nullptr) return;
    manager->Hide("title_top", false);
    manager->Hide("title_logo", false);
}

void SG_WINDOW_TITLE::OnButton(int32_t widgetId) {
    switch (widgetId) {
    case ID_PLAY:
        StartPlay();
        break;
    // The group is hidden before the target opens, because the failure paths behind OpenOptions
    // and OpenShop assume a hidden title and show it again.
    case ID_OPTIONS:
        HideTitleGroup();
        OpenOptions();
        break;
    case ID_EXIT:
        AskExit(manager);
        break;
    // No return callback is set here: the trophy window itself asks the game for the title once it
    // has hidden.
    case ID_TROPHIES:
        HideTitleGroup();
        if (manager != nullptr) manager->Show("trophy", false);
        break;
    // Help opens with the title group left in place, unlike trophies and players.
    case ID_HELP:
        if (manager != nullptr) manager->Show("help", false);
        break;
    case ID_PLAYERS:
        HideTitleGroup();
        if (manager != nullptr) manager->Show("player_list", false);
        break;
    case ID_SHOP:
        HideTitleGroup();
        OpenShop();
        break;
    // With no wrapper under this provider id the ad manager ignores the call, and the title stays
    // as it is.
    case ID_OFFERS:
        ZCAdManager::Instance().OpenOfferWall(kOfferWallProvider);
        break;
    default:
        break;
    }
}

void SG_WINDOW_TITLE::HideTitleGroup() {
    if (manager == nullptr) return;
    manager->Hide(name, false);
    manager->Hide("title_top", false);
    manager->Hide("title_logo", false);
}

bool SG_WINDOW_TITLE::AskName(ZCWindow_Editbox::AnswerCallback answer) {
    ZCWindow* window = manager != nullptr ? manager->Show("player_enter_name", false) : nullptr;
    if (window == nullptr) return false;
    if (ZCGuiTree* tree = window->GetGuiTree()) {
        // The hint starts hidden at each showing, whatever state the previous one left it in.
        if (ZOR::ZC_GUI_OBJECT* hint = tree->FindById(ID_NAME_TAKEN_HINT)) hint->SetVisible(false);
    }
    if (auto* entry = dynamic_cast<ZCWindow_Editbox*>(window)) {
        // The same address goes to the answer callback and the validator. The answer functions
        // cast it back and use it, so this title must still exist when the answer arrives.
        entry->SetAnswerCallback(reinterpret_cast<intptr_t>(this), answer);
        entry->SetValidator(reinterpret_cast<intptr_t>(this), &SG_WINDOW_TITLE::IsNewPlayerName);
    }
    return true;
}

// Without a player list there is nothing to clash with, so the name passes. The first argument is
// ignored because the list comes from the application object.
bool SG_WINDOW_TITLE::IsNewPlayerName(intptr_t, const std::wstring& text) {
    const ZCPlayerList* players = gcApp::Instance().GetPlayers();
    return players == nullptr || players->FindByName(text) == nullptr;
}

// Creation comes first, and a refusal returns before anything is selected or saved. Callers
// therefore need just the null check to know that the current player is unchanged by this call.
gPlayer_Solitaire* SG_WINDOW_TITLE::MakePlayer(const std::wstring& playerName) {
    gcGameInterface* game = ScreenGame();
    if (game == nullptr) return nullptr;
    gPlayer_Solitaire* player = game->CreatePlayer(playerName);
    if (player == nullptr) return nullptr;
    game->SelectPlayer(player);
    game->Save();
    return player;
}

void SG_WINDOW_TITLE::StartPlay() {
    if (gcApp::Instance().GetPlayer() != nullptr) {
        if (manager == nullptr) return;
        // Hiding the title alone is enough here, since OnHideStarted takes the bar and the logo
        // along.
        manager->Hide(name, false);
        manager->Show("mode_select", false);
        return;
    }
    // The title stays under the name entry.
    AskName(&SG_WINDOW_TITLE::OnNameForPlay);
}

// The tests run from left to right, so a cancelled answer never reaches MakePlayer and creates no
// profile.
void SG_WINDOW_TITLE::OnNameForPlay(intptr_t user, bool ok, const std::wstring& playerName) {
    auto* title = reinterpret_cast<SG_WINDOW_TITLE*>(user);
    // Cancelled or refused: the title is still there under the entry.
    if (!ok || MakePlayer(playerName) == nullptr || title->manager == nullptr) return;
    title->manager->Show("mode_select", false);
    title->manager->Hide(title->name, false);
}

// The window's actual type, not the target name, decides where the callback is added. A null
// window fails both casts, so nothing is registered.
void SG_WINDOW_TITLE::ShowWithReturn(const char* target) {
    ZCWindow* window = manager != nullptr ? manager->Show(target, false) : nullptr;
    if (auto* options = dynamic_cast<SG_WINDOW_OPTIONS*>(window)) {
        options->AddReturnCallback(reinterpret_cast<intptr_t>(this), &SG_WINDOW_TITLE::ReturnToTitle);
    } else if (auto* shop = dynamic_cast<SG_WINDOW_SHOP*>(window)) {
        shop->AddReturnCallback(reinterpret_cast<intptr_t>(this), &SG_WINDOW_TITLE::ReturnToTitle);
    }
}

void SG_WINDOW_TITLE::OpenOptions() {
    if (gcApp::Instance().GetPlayer() != nullptr) {
        ShowWithReturn("options");
        return;
    }
    // Without an entry to ask with, the hidden title comes back at once.
    if (!AskName(&SG_WINDOW_TITLE::OnNameForOptions)) BringTitleBack();
}

void SG_WINDOW_TITLE::OpenShop() {
    if (gcApp::Instance().GetPlayer() != nullptr) {
        ShowWithReturn("shop");
        return;
    }
    if (!AskName(&SG_WINDOW_TITLE::OnNameForShop)) BringTitleBack();
}

// A cancel, and also a name the game object refuses, brings back the title
// group hidden before the entry appeared; otherwise the target shows over
// the backdrop.
void SG_WINDOW_TITLE::AnswerForTarget(bool ok, const std::wstring& playerName, const char* target) {
    // MakePlayer runs only for a confirmed answer; by the time the target opens, the new player
    // has been selected and saved.
    if (ok && MakePlayer(playerName) != nullptr) {
        ShowWithReturn(target);
        return;
    }
    // Both a cancel and a refused name end here, so the entry is hidden by name in either case
    // before the title returns.
    if (manager != nullptr) manager->Hide("player_enter_name", false);
    BringTitleBack();
}

// This and OnNameForShop differ only in the target they pass on.
void SG_WINDOW_TITLE::OnNameForOptions(intptr_t user, bool ok, const std::wstring& playerName) {
    reinterpret_cast<SG_WINDOW_TITLE*>(user)->AnswerForTarget(ok, playerName, "options");
}

void SG_WINDOW_TITLE::OnNameForShop(intptr_t user, bool ok, const std::wstring& playerName) {
    reinterpret_cast<SG_WINDOW_TITLE*>(user)->AnswerForTarget(ok, playerName, "shop");
}

void SG_WINDOW_TITLE::ReturnToTitle(intptr_t) { BringTitleBack(); }

// Static and given its manager, so a caller needs no title window to ask. The user value is 0
// because OnExitAnswer does not read it.
void SG_WINDOW_TITLE::AskExit(ZCWindowManager* windows) {
    ZCWindow* window = windows != nullptr ? windows->Show("title_exit", false) : nullptr;
    if (auto* confirm = dynamic_cast<ZCWindow_Confirm*>(window)) {
        confirm->SetAnswerCallback(0, &SG_WINDOW_TITLE::OnExitAnswer);
    }
}

void SG_WINDOW_TITLE::OnExitAnswer(intptr_t, bool yes) {
    if (yes && gApplication != nullptr) gApplication->running = false;
}
