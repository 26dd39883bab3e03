#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/listener.h"
#include "engine/core/plist.h"
#include "engine/graphics/sprite.h"
#include "engine/gui/windows/window_manager.h"
#include "game/gameplay/board/board.h"
#include "game/gameplay/commands/command_delegate.h"
#include "game/gameplay/commands/command_history.h"
#include "game/gameplay/hud/gameplay_windows.h"
#include "game/gameplay/scoring/multiplier_timer.h"
#include "game/gameplay/scoring/score_record.h"
#include "game/gameplay/scoring/weighted_chooser.h"

class gcCard;
class gcCardSheet;
class gcFinishPanelInterface;
class gcScoreWindowInterface;
class ZCTutorialStep;

namespace pugi {
class xml_node;
}

// One level in play, from its load until the cards have flown out again:
// the board and its command history, the multiplier, the scores and
// bonuses of every move, the level properties the HUD shows, the HUD's own
// window manager and the background. It turns the game's events into
// commands, scores, sounds, trophies and the end-of-level flow, and takes
// the "level_" command texts. Main thread, except the construction and
// Prepare, which run on the loading thread with the game data.
class gcGameplay : public ZOR::gListener, public ZICommandDelegate {
public:
    // A continuation of a window request: runs once, when the showing is over.
    using Continuation = std::function<void()>;

    // Builds the fields, sets up the HUD windows (their texts go to the
    // trigger callback, the tutorial's), reads the gameplay settings,
    // registers the handlers and joins the hub after the board, its deck and
    // its pile set.
    explicit gcGameplay(gcCardSheet* sheet, intptr_t triggerUser = 0,
                        ZCWindowManager::EventCallback trigger = nullptr);
    ~gcGameplay() override;
    gcGameplay(const gcGameplay&) = delete;
    gcGameplay& operator=(const gcGameplay&) = delete;

    // "gameprocess" of the document the edition key "gameplay_settings"
    // names (multiplier, score values, bonuses, card shake).
    void LoadGameprocessSettings();
    // The same from the document's root element (tests feed it directly).
    void ReadGameprocessSettings(const pugi::xml_node& root);

    // Once, after loading: the board's settings and piles, every HUD window
    // made resident.
    void Prepare();
    // The background sprite takes the texture, at the screen's centre.
    void SetBackground(const std::string& fileName);
    // Reads the level file through the resource manager and deals it; the
    // HUD comes up. False (nothing shown) when the file does not load.
    bool LoadLevel(const std::string& path);
    // The same from a level element already read.
    bool LoadLevelElement(const pugi::xml_node& level);
    void InitLevelProperties();
    // The level ends: refunds, the background's texture, the piles' and the
    // HUD's resources.
    void End();

    // One frame while not paused: the board, a finishing bonus won during
    // the last frame's moves, the HUD windows, then the multiplier.
    void Update();
    void Draw();
    int OnPointerDown(int key);
    int OnPointerUp(int key);
    int OnPointerMove();

    // A "level_" command text.
    void OnLevelAction(const std::string& text);
    void Pause();
    // Never below 0: a resume with nothing paused changes nothing.
    void Resume();
    void Restart();
    void NextLevel();
    void LeaveLevel(bool toMainMenu);
    void Undo();
    void BlockInput(bool blocked);
    static void OnFlownOutToLevels(void* gameplay);
    static void OnFlownOutToMainMenu(void* gameplay);
    static void OnFlownOutToNextLevel(void* gameplay);
    void OnNextLevel();

    // Event handlers.
    void OnCardSelected(gcCard* card);
    void RemovePair(gcCard* a, gcCard* b);
    void RemoveChainCard(gcCard* card);
    void ScorePair(gcCard* a, gcCard* b);
    void ScoreChainCard(gcCard* card);
    // The newest move's points and bonus are taken back (a pair's undo and
    // a chain card's return alike).
    void UndoScore();
    void OnLevelStarted();
    void AddBonusMoney(uint32_t value);
    void ShowMissedMatchHint();
    void OnTutorialStepStarted(ZCTutorialStep* step);
    void OnTutorialStepClosed(ZCTutorialStep* step);
    void OnTutorialFinished();
    // Gives back what the tutorial's levels spent (jokers, shuffles, one
    // undo) while the tutorial runs; each command pays once.
    void RefundTutorialItems();

    // End of a roll and of a level.
    void OnStockEmpty();
    void OnLevelCleared();
    // The level score window with the frame result; the continuation runs
    // when it has gone (at once without the window).
    void ShowScoreWindow(Continuation then);
    void ShowFinishPanel();
    void SaveBestResult();
    void CheckPropertyTrophies(const char* name, const ZOR::gPlist* list);
    void CheckPackTrophies();

    // The type granted ("player_..." counters, or another type, which
    // finishes the level once the tutorial is passed).
    std::string GrantBonus();
    void RevokeBonus(const std::string& type);
    // The level score window shows the text; the continuation runs when it
    // has gone (at once without the window).
    void ShowBonusWindow(const std::wstring& text, Continuation then = nullptr);
    void ShowPairPopup(int32_t points);
    void RefreshMultiplier();
    void ArmJoker();
    void UseJokerOnChain();

    // Bowling: whether the frame allows another roll (never outside the
    // bowling edition).
    bool CanRollAgain();
    // The rule on given rolls and level index in the pack (9: the tenth frame).
    static bool CanRollAgainWith(const std::vector<int>& rolls, int32_t levelIndex);

    void OnCommandExecuted(ZICommandBase* command) override;
    void OnCommandUndone(ZICommandBase* command) override;

    // The finishing bonus won and not yet run (it runs at the next update,
    // after the move that won it is complete).
    bool IsAutoFinishPending() const { return autoFinishPending_; }
    void RunPendingAutoFinish();

    bool IsJokerArmed() const { return jokerArmed_; }
    bool IsLoaded() const { return loaded_; }
    int32_t GetPauseCounter() const { return pauseCounter_; }
    gcGameplayWindows& GetWindows() { return windows_; }
    ZOR::G_SPRITE& GetBackground() { return background_; }
    ZOR::gPlist& GetLevelProperties() { return levelProperties_; }
    const ZOR::gPlist& GetScoreValues() const { return scoreValues_; }
    ZCWeightedChooser& GetChooser() { return chooser_; }
    const std::map<std::string, int32_t>& GetBonusValues() const { return bonusValues_; }
    const std::map<std::string, std::wstring>& GetBonusTexts() const { return bonusTexts_; }
    gMultiplierTimer& GetMultiplier() { return multiplier_; }
    ZCCommandHistory& GetHistory() { return history_; }
    gcBoard& GetBoard() { return board_; }
    const std::vector<gScoreRecord>& GetScoreRecords() const { return scoreRecords_; }

    // The level score window, when the screens have one by the name
    // "gameplay_score" that takes these requests; null otherwise.
    static gcScoreWindowInterface* FindScoreWindow();
    // The finish panel "gameplay_finish" when it takes these requests.
    static gcFinishPanelInterface* FindFinishPanel();

private:
    // The points of a move with these cards, added and recorded.
    void ScoreMove(bool firstSpecial, bool secondSpecial, bool bonus);
    std::string GrantCounter(const std::string& type);
    void PlaySound(const char* name) const;
    void LockAllWindows(bool locked);
    void ShowScoreWindow(int32_t kind, int32_t removed, Continuation then);
    static void OnLevelPropertyChanged(void* user, const char* key, const ZOR::gPlist& list);

    bool jokerArmed_ = false;
    ZOR::gPlist levelProperties_;
    ZOR::gPlist scoreValues_;
    ZCWeightedChooser chooser_;
    std::map<std::string, int32_t> bonusValues_;
    std::map<std::string, std::wstring> bonusTexts_;
    gMultiplierTimer multiplier_;
    ZCCommandHistory history_;
    gcBoard board_;
    gcGameplayWindows windows_;
    ZOR::G_SPRITE background_;
    std::vector<gScoreRecord> scoreRecords_;
    bool loaded_ = false;
    int32_t pauseCounter_ = 0;
    // The level's end ran for this deal: a later stock press or level goal
    // does not end it again.
    bool levelEnded_ = false;
    bool autoFinishPending_ = false;
    // Where "pair_font" stood in the effects library, taken on its first use.
    bool pairFontOffsetTaken_ = false;
    float pairFontOffsetX_ = 0.0f;
    float pairFontOffsetY_ = 0.0f;
};
