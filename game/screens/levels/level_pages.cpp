/*
 * Creates the tiles of one pack's grid, tracks whether their textures are held, and turns a click
 * into a level start. A click must find a record and, in the hard mode, pass the order rule.
 * Replaying the first level there may go through a confirmation, and clickedTile carries the
 * choice from the click to OnRestartAnswer.
 */
#include "game/screens/levels/level_pages.h"

#include "engine/gui/windows/window_manager.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/levels/level_item.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/catalogue/pack_info.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/progress/pack_progress.h"

gPages_Level::gPages_Level(gPackInfo* owner) : pack(owner) {}

// The catalogue deletes the grids after the windows, so no confirmation
// outlives the grid it answers to.
gPages_Level::~gPages_Level() = default;

ZCPagesItem* gPages_Level::CreateItem(const pugi::xml_node& element, int32_t index) {
    auto* item = new gLevel_Item(element, index);
    // CreateItem can run during LoadFromNode, so pack has to be set by the constructor before
    // MakeForPack loads the element.
    item->SetShowNumber(pack != nullptr && pack->GetShowLevelNumber());
    return item;
}

void gPages_Level::OnWindowOpened() {
    // Calls the base class directly, since the flag is set again below whichever way the open
    // goes.
    if (loaded) ZCPages::OnWindowClosed();
    ZCPages::OnWindowOpened();
    loaded = true;
}

void gPages_Level::OnWindowClosed() {
    if (!loaded) return;
    ZCPages::OnWindowClosed();
    loaded = false;
}

void gPages_Level::OnItemClicked(ZCPagesItem* item) {
    auto* tile = dynamic_cast<gLevel_Item*>(item);
    if (tile == nullptr) return;
    // Remembered before the checks, so a refused click replaces the earlier tile too.
    clickedTile = tile;
    const int32_t index = tile->GetIndex();
    gcApp& app = gcApp::Instance();
    gPlayer_Solitaire* player = app.GetPlayer();
    gLevelManager* levels = app.GetLevelManager();
    if (player == nullptr || levels == nullptr) return;
    // Not open: no record, nothing happens.
    if (player->GetLevelInfo(levels->GetCurrentPackName(), index, PACKS_CURRENT) == nullptr) return;
    const gPackProgress* progress = levels->GetCurrentPackProgress();
    if (player->GetDifficulty() == 1 && progress != nullptr) {
        // Only the next level can be played, or the first again.
        if (index != 0 && index != progress->GetLastLevel() + 1) return;
        // A record at index 1 means the pack has been played past its first level, so restarting
        // would lose progress. Without one, level 0 starts directly. With a last level of 4, only
        // clicks on 0 and 5 get this far.
        if (index == 0 && progress->GetLevel(1) != nullptr) {
            if (ZCWindowManager* windows = app.GetWindows()) {
                windows->ShowConfirm(kConfirmWindow, reinterpret_cast<intptr_t>(this), &OnRestartAnswer, false);
            }
            // The start is left to OnRestartAnswer; without a window manager the click ends here.
            return;
        }
    }
    if (gcGameInterface* game = ScreenGame()) {
        game->PlaySound("btnclick");
        game->StartLevel(index, std::string());
    }
}

void gPages_Level::OnRestartAnswer(intptr_t grid, bool yes) {
    if (!yes) return;
    auto* self = reinterpret_cast<gPages_Level*>(grid);
    gLevelManager* levels = gcApp::Instance().GetLevelManager();
    gPackProgress* progress = levels != nullptr ? levels->GetCurrentPackProgress() : nullptr;
    // Restarted before StartLevel, so the level begins on the cleared progress and not on the old
    // one.
    if (progress != nullptr) progress->Restart();
    const int32_t index = self->clickedTile != nullptr ? self->clickedTile->GetIndex() : 0;
    if (gcGameInterface* game = ScreenGame()) game->StartLevel(index, std::string());
}

ZCPages* gPages_Level::MakeForPack(gPackInfo& owner, const pugi::xml_node& levels) {
    auto* grid = new gPages_Level(&owner);
    // A missing element still gives the pack a grid, just one with nothing loaded into it.
    if (levels) grid->LoadFromNode(levels, nullptr);
    return grid;
}
