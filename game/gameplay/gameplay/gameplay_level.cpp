// The level side of gcGameplay: preparing, loading and ending a level, the
// frame, drawing and pointer input, and the "level_" command texts with
// pause, restart, leaving and the next level.
#include <string>

#include <pugixml.hpp>

#include "engine/core/listener_list.h"
#include "engine/core/resource_manager.h"
#include "engine/core/string_utils.h"
#include "engine/graphics/localization.h"
#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/render/render.h"
#include "game/gameplay/commands/command_shuffle_use.h"
#include "game/gameplay/commands/command_take_from_add_deck.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/catalogue/pack_info.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/text/checked_format.h"
#include "game/services/tutorial/tutorial.h"
#include "game/services/tutorial/tutorial_step.h"

namespace {

// The longest level name the HUD is given, in characters.
constexpr size_t kMaxLevelNameLength = 256;

ZCTutorial* Tutorial() { return gcApp::Instance().GetTutorial(); }

// True when a step is on screen and it is not a place to return to.
bool OnStepOtherThanCheckpoint(const ZCTutorial* tutorial) {
    if (tutorial == nullptr) return false;
    const ZCTutorialStep* step = tutorial->GetCurrentStep();
    return step != nullptr && !step->IsCheckpoint();
}

}  // namespace

void gcGameplay::Prepare() {
    board_.Load();
    windows_.OpenAllGameplayWindows();
}

void gcGameplay::SetBackground(const std::string& fileName) {
    background_.SetTexturePath(fileName);
    // The position is the middle of the logical screen, not of the window in pixels.
    background_.transform->SetPosition(ZCRender::kLogicalWidth * 0.5f, ZCRender::kLogicalHeight * 0.5f, 0.0f);
    background_.LoadTexture();
}

bool gcGameplay::LoadLevel(const std::string& path) {
    // Cleared first, so that after a failed load Draw shows nothing instead of the previous level.
    loaded_ = false;
    if (gResourceManager == nullptr) return false;
    pugi::xml_document* document = gResourceManager->GetXml(path.c_str());
    if (document == nullptr) return false;
    const bool loaded = LoadLevelElement(document->child("level"));
    // The level node points into this document, so it can be released only once LoadLevelElement
    // has returned.
    gResourceManager->Release(static_cast<const void*>(document));
    return loaded;
}

bool gcGameplay::LoadLevelElement(const pugi::xml_node& level) {
    // Comes before InitLevelProperties, which copies the multiplier's percent and level into the
    // properties.
    multiplier_.Reset();
    InitLevelProperties();
    loaded_ = board_.LoadLevel(level);
    // The HUD windows are shown whether or not the board took the level; the result tells the
    // caller, and Draw checks it.
    windows_.ShowAllGameplayWindows();
    return loaded_;
}

void gcGameplay::InitLevelProperties() {
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    // Without a player nothing below is set, and the properties keep the values of the level
    // before.
    if (player == nullptr) return;
    jokerArmed_ = false;
    gcApp& app = gcApp::Instance();
    ZCLocalization* strings = app.GetStrings();
    gLevelManager* levels = app.GetLevelManager();
    std::string packName;
    // The index counts from 0 and the name adds one, so index 4 reads as level 5. With no level
    // manager, -1 gives 0.
    int32_t levelIndex = -1;
    if (levels != nullptr) {
        levelIndex = levels->GetCurrentLevel();
        if (gPackInfo* pack = levels->GetCurrentPack()) {
            packName = strings != nullptr ? pugi::as_utf8(strings->TranslateWide(pack->GetName())) : pack->GetName();
        }
    }
    levelProperties_.SetString("name_pack", packName.c_str());
    const std::wstring format =
        strings != nullptr ? strings->TranslateWide("game_txt_level_number") : std::wstring(L"game_txt_level_number");
    // The format comes from data: one that does not read one int shows as it stands.
    std::wstring name = gcCheckedFormat(format, "i").FormatInt(levelIndex + 1);
    // The limit counts wide characters; the UTF-8 text stored below may take more bytes than that.
    if (name.size() > kMaxLevelNameLength) name.resize(kMaxLevelNameLength);
    levelProperties_.SetString("name_level", pugi::as_utf8(name).c_str());
    // The money held at the start is kept apart from what this level earns, which begins at 0.
    levelProperties_.SetInt("score_start", player->GetCounter("player_money"));
    levelProperties_.SetInt("score_earned", 0);
    levelProperties_.SetInt("actions", 0);
    levelProperties_.SetFloat("multipler_percent", multiplier_.GetPercent());
    levelProperties_.SetInt("multipler_value", multiplier_.GetLevel());
    if (gListenerList* hub = app.GetListeners()) {
        // The counters have not changed, but sending them lets listeners show current values for
        // the new level. This object's own trophy check hears these events as well.
        for (const char* key : {"player_joker_amount", "player_shuffle_amount", "player_slots_amount", "player_money",
                                "player_undo_amount"}) {
            hub->Send(GAME_EVENT_PROPERTY_CHANGED, key, &player->GetCounters());
        }
    }
}

void gcGameplay::End() {
    // LeaveLevel may have refunded already. That is harmless, because each command pays only once.
    RefundTutorialItems();
    background_.ReleaseTexture();
    board_.Unload();
    if (ZCWindowManager* windows = windows_.GetManager()) {
        windows->HideAll(true);
        windows->CloseAll(true);
    }
}

void gcGameplay::Draw() {
    if (!loaded_) return;
    // Drawn from back to front: the background, then the cards, then the HUD over both.
    background_.Draw();
    board_.Draw();
    // The manager draws its windows from the last of its list to the first.
    if (ZCWindowManager* windows = windows_.GetManager()) windows->Draw();
}

int gcGameplay::OnPointerDown(int key) {
    if (pauseCounter_ >= 1 || board_.IsBusy()) return 0;
    // The press goes to the windows and then to the board as well, whatever the windows did with
    // it.
    if (ZCWindowManager* windows = windows_.GetManager()) windows->OnPointerDown(key);
    board_.OnPointerDown(key);
    return 0;
}

int gcGameplay::OnPointerUp(int key) {
    if (pauseCounter_ >= 1 || board_.IsBusy()) return 0;
    // Releases go to the windows alone; the board acts on presses.
    if (ZCWindowManager* windows = windows_.GetManager()) windows->OnPointerUp(key);
    return 0;
}

int gcGameplay::OnPointerMove() {
    if (pauseCounter_ < 1 && !board_.IsBusy()) {
        if (ZCWindowManager* windows = windows_.GetManager()) windows->OnPointerMove();
    }
    // The board follows the pointer even while paused or busy; only the windows are held back.
    board_.OnPointerMove();
    return 0;
}

void gcGameplay::OnLevelAction(const std::string& text) {
    if (text == "level_use_joker") {
        // In chain mode the joker is played at once. Otherwise it is only armed, and the next card
        // selected uses it up in OnCardSelected.
        if (board_.GetDeck().GetMode() == gcDeck::MODE_CHAIN) {
            UseJokerOnChain();
        } else {
            ArmJoker();
        }
    } else if (text == "level_use_shuffle") {
        history_.Push(new sgCommand_ShuffleUse(&board_));
    } else if (text == "level_take_from_add_deck") {
        history_.Push(new sgCommand_TakeFromAddDeck(&board_.GetPileSet()));
    } else if (text == "level_close_levels") {
        LeaveLevel(false);
    } else if (text == "level_close_main_menu") {
        LeaveLevel(true);
    } else if (text == "level_pause") {
        Pause();
    } else if (text == "level_resume") {
        Resume();
    } else if (text == "level_restart") {
        ZCTutorial* tutorial = Tutorial();
        // The current step has to be examined before Restart, which cancels it.
        if (OnStepOtherThanCheckpoint(tutorial)) tutorial->ReturnToCheckpoint();
        Restart();
    } else if (text == "level_block_input") {
        BlockInput(true);
    } else if (text == "level_unblock_input") {
        BlockInput(false);
        // Unblocking also lifts any limit on which cards may be chosen, so play is fully open
        // again.
        board_.GetDeck().ClearAllowedCards();
    } else if (text == "level_next_level") {
        NextLevel();
    } else if (text == "level_undo") {
        Undo();
    } else if (text.compare(0, 10, "level_open") == 0) {
        // The text needs exactly one argument: "level_open levels" splits in two and shows the
        // screen "levels", while "level_open" alone does nothing.
        const std::deque<std::string> parts = SplitString(text, ' ', true);
        if (parts.size() == 2) {
            if (ZCWindowManager* screens = gcApp::Instance().GetWindows()) screens->Show(parts[1], false);
        }
    }
}

void gcGameplay::LockAllWindows(bool locked) {
    ZCWindowManager* windows = windows_.GetManager();
    if (windows == nullptr) return;
    for (ZCWindow* window : windows->GetLoadedWindows()) window->SetInputLocked(locked);
}

// Windows, piles and board each hold their own lock, so all three are set together. These are
// plain flags and not a count: one unblock ends any number of blocks.
void gcGameplay::BlockInput(bool blocked) {
    LockAllWindows(blocked);
    board_.GetPileSet().SetInputBlocked(blocked);
    board_.SetInputBlocked(blocked);
}

void gcGameplay::Pause() {
    // Pauses nest, so two of them need two resumes before Update runs again.
    ++pauseCounter_;
    if (ZCTutorial* tutorial = Tutorial()) tutorial->Pause();
}

void gcGameplay::Resume() {
    // Every finish-panel command, restart and next resume, paused or not:
    // the counter stays at 0 so that a later pause still stops play.
    if (pauseCounter_ > 0) --pauseCounter_;
    // After two pauses the first resume takes the counter from 2 to 1 and stops here, with the
    // pause screen and the tutorial left as they are.
    if (pauseCounter_ >= 1) return;
    if (ZCWindowManager* screens = gcApp::Instance().GetWindows()) screens->Hide("gameplay_pause", false);
    if (ZCTutorial* tutorial = Tutorial()) tutorial->Resume();
}

void gcGameplay::Restart() {
    // While cards are moving the request is dropped, and the pause, joker and refunds stay
    // untouched.
    if (board_.IsMoving()) return;
    if (ZCTutorial* tutorial = Tutorial()) tutorial->CancelStep();
    jokerArmed_ = false;
    // Refunds go by command and OnLevelStarted clears the history, so they are settled before the
    // board deals again.
    RefundTutorialItems();
    board_.Restart();
    Resume();
}

void gcGameplay::Undo() {
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (player == nullptr || player->GetCounter("player_undo_amount") <= 0) return;
    if (board_.IsMoving()) return;
    // The item is charged only after a move was really taken back; an empty history costs nothing.
    if (!history_.UndoLast()) return;
    player->SubtractCounter("player_undo_amount", 1);
    player->AddCounter("player_undo_counter", 1);
}

void gcGameplay::LeaveLevel(bool toMainMenu) {
    // A paused Update does not advance the board, so the cards could not fly out without this.
    Resume();
    // While cards fly the level stays as it is: no hiding, no refunds.
    if (!board_.FlyAllOutThen(this, toMainMenu ? &gcGameplay::OnFlownOutToMainMenu : &gcGameplay::OnFlownOutToLevels)) {
        return;
    }
    if (ZCWindowManager* windows = windows_.GetManager()) windows->HideAll(false);
    RefundTutorialItems();
    ZCTutorial* tutorial = Tutorial();
    if (tutorial == nullptr) return;
    // On a step that is not a checkpoint this makes two returns in a row; on a checkpoint, or with
    // no step shown, only the one below runs.
    if (OnStepOtherThanCheckpoint(tutorial)) tutorial->ReturnToCheckpoint();
    tutorial->ReturnToCheckpoint();
}

void gcGameplay::OnFlownOutToLevels(void* gameplay) {
    auto* self = static_cast<gcGameplay*>(gameplay);
    self->board_.SetActive(false);
    if (ZCWindowManager* screens = gcApp::Instance().GetWindows()) screens->Show("levels", false);
    // Only now, with the cards gone, does Draw stop showing the level.
    self->loaded_ = false;
}

void gcGameplay::OnFlownOutToMainMenu(void* gameplay) {
    auto* self = static_cast<gcGameplay*>(gameplay);
    self->board_.SetActive(false);
    gcApp& app = gcApp::Instance();
    gcGameInterface* game = app.GetGame();
    // Either edition flag is enough for the title to be shown as free.
    const bool free = app.GetEdition().GetBool("free") || app.GetEdition().GetBool("f2p");
    if (game != nullptr) game->ShowTitle(free);
    self->loaded_ = false;
    if (game != nullptr) game->ShowInterstitial(11, "LevelGameToMainMenu");
}

void gcGameplay::NextLevel() {
    gLevelManager* levels = gcApp::Instance().GetLevelManager();
    gPackInfo* pack = levels != nullptr ? levels->GetCurrentPack() : nullptr;
    if (pack == nullptr) return;
    // A paused level is never left paused without its menu.
    Resume();
    // In a pack of 12 levels, index 11 is the last and leads to the level list instead of a
    // further level.
    if (levels->GetCurrentLevel() == pack->GetLevelCount() - 1) {
        if (board_.FlyAllOutThen(this, &gcGameplay::OnFlownOutToLevels)) {
            // Hidden only if the flight has started; a refused request leaves the HUD in place.
            if (ZCWindowManager* windows = windows_.GetManager()) windows->HideAll(false);
        }
        return;
    }
    // The HUD stays up on this path, as the next level uses it again.
    board_.FlyAllOutThen(this, &gcGameplay::OnFlownOutToNextLevel);
}

void gcGameplay::OnFlownOutToNextLevel(void* gameplay) {
    // The completion is dropped first: an idle group would run it again.
    static_cast<gcGameplay*>(gameplay)->board_.GetFlyGroup().Reset();
    // The event comes back to this object as OnNextLevel, which starts the level.
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->Send(GAME_EVENT_NEXT_LEVEL, true);
}

void gcGameplay::OnNextLevel() {
    gcApp& app = gcApp::Instance();
    gLevelManager* levels = app.GetLevelManager();
    gcGameInterface* game = app.GetGame();
    if (levels == nullptr || game == nullptr) return;
    // The current index is still that of the level just left, hence the plus one. NextLevel sends
    // a pack's last level elsewhere, so its flight does not lead here.
    game->StartLevel(levels->GetCurrentLevel() + 1, levels->GetCurrentPackName());
}
