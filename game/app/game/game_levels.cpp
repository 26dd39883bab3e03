// The game object's levels: starting one, its end, and the title screen.
#include <string>

#include "engine/core/listener_list.h"
#include "engine/core/string_utils.h"
#include "engine/gui/windows/window_manager.h"
#include "game/app/game/game.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_file.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/catalogue/pack_info.h"
#include "game/services/events/event_id.h"
#include "game/services/progress/pack_progress.h"
#include "game/services/tutorial/tutorial.h"

// Sends the same event as a real counter change, with the whole counter list beside the key, so
// listeners can read a value that has not changed. Without a hub or a profile nothing is sent.
void gcGame::SendCounter(const char* key) {
    gListenerList* hub = gcApp::Instance().GetListeners();
    const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (hub == nullptr || player == nullptr) return;
    hub->Send(GAME_EVENT_PROPERTY_CHANGED, key, &player->GetCounters());
}

void gcGame::StartLevel(int32_t levelIndex, const std::string& packName) {
    if (gameplay_ == nullptr) return;
    gcApp& app = gcApp::Instance();
    // The level's counters and gifts belong to a profile: the screens that
    // start levels exist only with one.
    gPlayer_Solitaire* player = app.GetPlayer();
    gLevelManager* levels = app.GetLevelManager();
    if (player == nullptr || levels == nullptr) return;

    // The selection comes first because GetCurrentPack and GetCurrentLevelFile below read it. A
    // return further down leaves it in place.
    levels->SetCurrentLevel(levelIndex);
    // An empty name means the pack that is already current.
    if (!packName.empty()) levels->SetCurrentPackName(packName);
    const gPackInfo* pack = levels->GetCurrentPack();
    const gLevelFile* level = levels->GetCurrentLevelFile();
    if (pack == nullptr || level == nullptr) return;
    // The resource name is folder, space, file: folder "desert" and file "level_3" give "desert
    // level_3". The windows are closed only after this succeeds, so a failed load leaves the
    // screen as it was.
    if (!gameplay_->LoadLevel(pack->GetFolder() + " " + level->GetFileName())) return;

    if (windows_ != nullptr) {
        windows_->HideAll(false);
        windows_->CloseAll(false);
    }
    // A profile still in the tutorial always has an undo to learn with.
    if (!player->GetPassedTutorial() && player->GetCounter("player_undo_amount") == 0)
        player->AddCounter("player_undo_amount", 1);
    // Sent whether or not the values changed, after the load and the possible undo gift, so
    // listeners get the numbers this level starts with.
    for (const char* key : {"player_joker_amount", "player_shuffle_amount", "player_undo_amount", "player_money"})
        SendCounter(key);
    gameplay_->SetBackground(pack->GetBackground());
}

// Splits at the first slash, so "a/b/c" is folder "a" and file "b/c". The first pack with that
// folder and file wins; if there is none, or no slash, the current selection stays.
void gcGame::SelectCatalogueLevel(const std::string& path) {
    gLevelManager* levels = gcApp::Instance().GetLevelManager();
    const size_t slash = path.find('/');
    if (levels == nullptr || slash == std::string::npos) return;
    const std::string folder = path.substr(0, slash);
    const std::string file = path.substr(slash + 1);
    for (int32_t p = 0; p < levels->GetPackCount(); ++p) {
        const gPackInfo* pack = levels->GetPack(p);
        // Compared by folder, while the selection below is made by the pack's name. When the file
        // is not in this pack, the search goes on to the next one.
        if (pack == nullptr || pack->GetFolder() != folder) continue;
        for (int32_t l = 0; l < pack->GetLevelCount(); ++l) {
            const gLevelFile* level = pack->GetLevelFile(l);
            if (level == nullptr || level->GetFileName() != file) continue;
            levels->SetCurrentPackName(pack->GetName());
            levels->SetCurrentLevel(l);
            return;
        }
    }
}

bool gcGame::StartLevelByPath(const std::string& path) {
    if (gameplay_ == nullptr) return false;
    // A level of a shipped pack is that pack's level: the HUD and the finish
    // panel name it, and its result counts like one started from the list.
    SelectCatalogueLevel(path);
    std::string name = path;
    // Gives the form StartLevel builds from the catalogue: "desert/level_3" becomes "desert
    // level_3".
    ReplaceAll(name, '/', " ");
    if (!gameplay_->LoadLevel(name)) return false;
    if (windows_ != nullptr) {
        windows_->HideAll(false);
        windows_->CloseAll(false);
    }
    gameplay_->SetBackground("");
    return true;
}

// Opens what the finished level unlocks: a further level of the same pack, then the next pack once
// the score suffices. It works on the current selection, so that must still be the level just
// played.
void gcGame::OnLevelFinished() {
    gcApp& app = gcApp::Instance();
    gPlayer_Solitaire* player = app.GetPlayer();
    gLevelManager* levels = app.GetLevelManager();
    if (player == nullptr || levels == nullptr) return;
    const gPackInfo* pack = levels->GetCurrentPack();
    if (pack == nullptr) return;
    const std::string& packName = pack->GetName();
    const int32_t cur = levels->GetCurrentLevel();
    const int32_t count = pack->GetLevelCount();

    const gPackProgress* progress = player->FindPackProgress(packName, PACKS_CURRENT);
    // The last level opens nothing here: with 10 levels and cur = 9, 10 < 10 fails. A following
    // level that already has progress is not opened again, so replaying an old level adds none.
    if (cur + 1 < count && progress != nullptr && progress->GetLevel(cur + 1) == nullptr)
        player->AddOpenLevel(packName, PACKS_CURRENT);
    player->SetLastLevel(packName, cur);

    const gPackInfo* next = levels->GetPack(pack->GetIndex() + 1);
    // Looked up afresh, as the profile was changed since the first lookup.
    progress = player->FindPackProgress(packName, PACKS_CURRENT);
    // Reaching the score exactly is enough. The last pack has no next one, and a next pack that
    // already has progress is not opened a second time.
    if (next != nullptr && progress != nullptr && progress->GetScore() >= pack->GetScoreToWin() &&
        levels->GetPackProgress(next->GetName(), PACKS_CURRENT) == nullptr)
        player->OpenPack(next->GetName(), PACKS_CURRENT);
}

void gcGame::EndGameplay() {
    if (gameplay_ != nullptr) gameplay_->End();
    // Done even when there is no level controller.
    if (ZCTutorial* tutorial = gcApp::Instance().GetTutorial()) tutorial->ReleaseResources();
}

bool gcGame::IsLevelLoaded() {
    const gcGameplay* gameplay = GetGameplay();
    return gameplay != nullptr && gameplay->IsLoaded();
}

void gcGame::ShowTitle(bool first) {
    if (windows_ != nullptr) {
        windows_->Show("window_background", false);
        windows_->Show("title", false);
    }
    // The exchange reads and clears the flag in one step, so a pending interstitial is asked for
    // once. When first is false the exchange is not reached and the flag stays set for a later
    // call.
    if (first && titleInterstitialPending_.exchange(false)) ShowInterstitial(11, "BeforeMainMenu");
}
