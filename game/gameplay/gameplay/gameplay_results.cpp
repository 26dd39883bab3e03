// The end of a roll and of a level in gcGameplay: re-deals and bowling
// rolls, the strike counters, the best result, the score window and the
// finish panel, and the trophies fed from the profile counters and the packs.
#include <cstring>
#include <string>
#include <vector>

#include "engine/gui/windows/window_manager.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/gameplay/panels/finish_panel_interface.h"
#include "game/gameplay/panels/score_window_interface.h"
#include "game/gameplay/score_text/level_score_text.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/progress/level_info.h"
#include "game/services/trophies/trophy_value.h"

namespace {

// The flag is read from the selected edition on each call, so nothing here has to be refreshed
// when the edition changes.
bool IsBowling() { return gcApp::Instance().GetEdition().GetBool("bowling"); }

// The profile counters that feed trophies, and the trophies each feeds.
struct PropertyTrophies {
    // Rows are matched by the text of this name, and the first row that matches ends the search,
    // so a counter needs all its trophies in one row.
    const char* property;
    std::vector<const char*> trophies;
};

// The table is built on the first call and then shared by reference, so the vectors are not built
// again at each counter change.
const std::vector<PropertyTrophies>& PropertyTrophyTable() {
    static const std::vector<PropertyTrophies> table = {
        {"player_joker_counter",
         {"achievements_txt_joker01_name", "achievements_txt_joker02_name", "achievements_txt_joker03_name"}},
        {"player_shuffle_counter",
         {"achievements_txt_reshuffle01_name", "achievements_txt_reshuffle02_name",
          "achievements_txt_reshuffle03_name"}},
        {"player_slots_amount", {"trophy_slots"}},
        {"player_strike_counter_max",
         {"achievements_txt_score_max01_name", "achievements_txt_score_max02_name",
          "achievements_txt_score_max03_name"}},
        {"player_money",
         {"achievements_txt_score01_name", "achievements_txt_score02_name", "achievements_txt_score03_name"}},
        {"player_undo_bought", {"achievements_txt_mulligan_name"}},
    };
    return table;
}

// Each name gets the same value; how far that value brings a single trophy is not decided here.
void AwardAll(const std::vector<const char*>& names, const ZS_TROPHY_VALUE& value) {
    for (const char* name : names) gcApp::Instance().AwardTrophy(name, value);
}

}  // namespace

// Redeal is the step that acts on the piles. In bowling CanRollAgain is asked first, and the &&
// stops there on the last roll, so that roll's slots stay where they are.
void gcGameplay::OnStockEmpty() {
    if (levelEnded_) return;
    gcPileSet& piles = board_.GetPileSet();
    // In the bowling edition the slots go back into the stock only when
    // another roll follows on them.
    const bool goesOn = IsBowling() ? CanRollAgain() && piles.Redeal() : piles.Redeal();
    if (goesOn) {
        ShowScoreWindow(nullptr);
        return;
    }
    // Reached when nothing was dealt again. OnLevelCleared asks CanRollAgain itself, so a bowling
    // roll whose redeal failed can still lead to a next roll instead of the end.
    OnLevelCleared();
}

void gcGameplay::OnLevelCleared() {
    if (levelEnded_) return;
    if (CanRollAgain()) {
        // The roll's result is taken before the new deal: a board with every
        // card gone deals again at once and counts no removed card.
        const int32_t kind = board_.FrameResult();
        const int32_t removed = board_.CountRemovedSpecial();
        board_.StartNextRoll();
        // The values saved above go in directly, because the shorter overload would read the board
        // after its new deal.
        ShowScoreWindow(kind, removed, nullptr);
        return;
    }
    // The level ends once per deal, however its last roll came about.
    levelEnded_ = true;
    if (gPlayer_Solitaire* player = gcApp::Instance().GetPlayer()) {
        // A frame result of 0 counts as a strike and adds one to the running counter; any other
        // result sets the counter back to 0. With a counter and a maximum of 3, a strike makes
        // both 4; a later run that only reaches 4 leaves the maximum alone.
        if (board_.FrameResult() == 0) {
            player->AddCounter("player_strike_counter", 1);
            const int32_t strikes = player->GetCounter("player_strike_counter");
            if (strikes > player->GetCounter("player_strike_counter_max")) {
                player->SetCounter("player_strike_counter_max", strikes);
            }
        } else {
            player->SetCounter("player_strike_counter", 0);
        }
    }
    // The best result is stored before the scores are posted and before the finish panel appears,
    // since the panel reads its best text from the same record.
    SaveBestResult();
    if (gcGameInterface* game = gcApp::Instance().GetGame()) game->PostLeaderboardScores();
    // The finish panel waits as the continuation of the score word. The lambda holds this, so the
    // gameplay object has to live until the continuation has run.
    ShowScoreWindow([this]() { ShowFinishPanel(); });
}

void gcGameplay::ShowScoreWindow(Continuation then) {
    ShowScoreWindow(board_.FrameResult(), board_.CountRemovedSpecial(), std::move(then));
}

// Without a score window the continuation runs here at once, so the level's end still reaches the
// finish panel. An empty continuation means that nothing follows the word.
void gcGameplay::ShowScoreWindow(int32_t kind, int32_t removed, Continuation then) {
    gcScoreWindowInterface* window = FindScoreWindow();
    if (window == nullptr) {
        if (then) then();
        return;
    }
    window->ShowThrowWord(kind, removed, std::move(then));
}

// The cast gives null for a window of another class as well as for a missing one, so callers need
// a single null test.
gcFinishPanelInterface* gcGameplay::FindFinishPanel() {
    ZCWindowManager* windows = gcApp::Instance().GetWindows();
    if (windows == nullptr) return nullptr;
    return dynamic_cast<gcFinishPanelInterface*>(windows->FindWindow("gameplay_finish"));
}

// The window is queued before it is looked up, and the texts are then set through the pointer
// found. When the lookup gives null, the function leaves without setting any text.
void gcGameplay::ShowFinishPanel() {
    gcApp& app = gcApp::Instance();
    ZCWindowManager* windows = app.GetWindows();
    if (windows != nullptr) windows->QueueWindow("gameplay_finish", false);
    gcFinishPanelInterface* panel = FindFinishPanel();
    gLevelManager* levels = app.GetLevelManager();
    const gLevelInfo* record = levels != nullptr ? levels->GetCurrentLevelInfo() : nullptr;
    if (panel == nullptr) return;
    panel->ShowThrowWord(board_.FrameResult(), board_.CountRemovedSpecial());
    const std::wstring separator = IsBowling() ? L" " : L"/";
    const int32_t number = board_.GetSpecialCount();
    // A level without a record in the profile's progress (one started by its
    // path that the profile has not opened) has no best but this result.
    const std::vector<int32_t>& best = record != nullptr ? record->GetProgress() : board_.GetRolls();
    // After OnLevelCleared the record already holds a new best, so in that case both texts are
    // made from the same rolls.
    panel->SetResultTexts(FormatLevelScoreText(board_.GetRolls(), number, separator),
                          FormatLevelScoreText(best, number, separator));
}

void gcGameplay::SaveBestResult() {
    gcApp& app = gcApp::Instance();
    gLevelManager* levels = app.GetLevelManager();
    gLevelInfo* record = levels != nullptr ? levels->GetCurrentLevelInfo() : nullptr;
    // Without a record the function ends here, so the save and the pack trophies are skipped too.
    if (record == nullptr) return;
    const std::vector<int32_t>& rolls = board_.GetRolls();
    // This is a reference into the level's record, so the assignment below changes the stored
    // progress itself.
    std::vector<int32_t>& stored = record->GetProgress();
    const int32_t pins = SumRolls(rolls);
    const int32_t best = SumRolls(stored);
    // More pins win, and at equal pins fewer rolls win. Against a stored 10 pins in 3 rolls, 10
    // pins in 2 rolls replace it, while 10 pins in 3 rolls or 9 pins in 1 roll do not.
    if (pins > best || (pins == best && rolls.size() < stored.size())) stored = rolls;
    if (gcGameInterface* game = app.GetGame()) {
        // OnLevelFinished runs before Save, so that whatever it changes in the saved data is
        // included.
        game->OnLevelFinished();
        game->Save();
    }
    CheckPackTrophies();
}

// The list sent with the change is ignored; the value comes from the player's own counter. A name
// without a row in the table awards nothing.
void gcGameplay::CheckPropertyTrophies(const char* name, const ZOR::gPlist*) {
    if (name == nullptr) return;
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (player == nullptr) return;
    for (const PropertyTrophies& row : PropertyTrophyTable()) {
        if (std::strcmp(row.property, name) != 0) continue;
        AwardAll(row.trophies, ZS_TROPHY_VALUE::Int(player->GetCounter(name)));
        return;
    }
}

void gcGameplay::CheckPackTrophies() {
    gcApp& app = gcApp::Instance();
    gPlayer_Solitaire* player = app.GetPlayer();
    if (player == nullptr) return;
    AwardAll({"trophy_packs_normalmode_01", "trophy_packs_normalmode_02", "trophy_packs_normalmode_03"},
             ZS_TROPHY_VALUE::Int(player->CountPacksWithScore(300, PACKS_EASY)));
    AwardAll({"trophy_packs_hardmode_01", "trophy_packs_hardmode_02", "trophy_packs_hardmode_03"},
             ZS_TROPHY_VALUE::Int(player->CountPacksWithScore(300, PACKS_HARD)));
    AwardAll({"achievements_txt_easy_score01_name", "achievements_txt_easy_score02_name",
              "achievements_txt_easy_score03_name"},
             ZS_TROPHY_VALUE::Int(player->CountCompletedPacks(PACKS_EASY)));
    AwardAll({"achievements_txt_hard_score01_name", "achievements_txt_hard_score02_name",
              "achievements_txt_hard_score03_name"},
             ZS_TROPHY_VALUE::Int(player->CountCompletedPacks(PACKS_HARD)));
    gLevelManager* levels = app.GetLevelManager();
    // The pack counts above need only the player, so they are handed out even when there is no
    // level manager.
    if (levels == nullptr) return;
    // These two trophies take a yes or no for the whole mode instead of a count.
    AwardAll({"achievements_txt_easy_all_levels_name"}, ZS_TROPHY_VALUE::Bool(levels->AreAllPacksWon(PACKS_EASY)));
    AwardAll({"achievements_txt_hard_all_levels_name"}, ZS_TROPHY_VALUE::Bool(levels->AreAllPacksWon(PACKS_HARD)));
}
