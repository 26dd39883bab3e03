#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/listener.h"
#include "engine/core/plist.h"
#include "game/gameplay/board/board.h"
#include "game/gameplay/commands/command_delegate.h"
#include "game/gameplay/commands/command_history.h"
#include "game/gameplay/scoring/multiplier_timer.h"
#include "game/gameplay/scoring/score_record.h"
#include "game/gameplay/scoring/weighted_chooser.h"

class gcCard;
class gcCardSheet;
class gcScoreWindowInterface;

namespace pugi {
class xml_node;
}

// One level in play: the board and its command history, the multiplier,
// the scores and bonuses of every move, the level properties the HUD shows
// and the bowling rule of another roll. It turns the board's move events
// into commands and scores. Main thread, except the construction, which runs
// on the loading thread with the game data.
class gcGameplay : public ZOR::gListener, public ZICommandDelegate {
public:
    // A continuation of a window request: runs once, when the showing is over.
    using Continuation = std::function<void()>;

    // Builds the fields, reads the gameplay settings and registers the move,
    // score and level-start handlers, then joins the hub after the board.
    explicit gcGameplay(gcCardSheet* sheet);
    ~gcGameplay() override;
    gcGameplay(const gcGameplay&) = delete;
    gcGameplay& operator=(const gcGameplay&) = delete;

    // "gameprocess" of the document the edition key "gameplay_settings"
    // names (multiplier, score values, bonuses, card shake).
    void LoadGameprocessSettings();
    // The same from the document's root element (tests feed it directly).
    void ReadGameprocessSettings(const pugi::xml_node& root);

    // One frame of the parts here: the board, a finishing bonus won during
    // the last frame's moves, then the multiplier.
    void Update();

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

private:
    // The points of a move with these cards, added and recorded.
    void ScoreMove(bool firstSpecial, bool secondSpecial, bool bonus);
    std::string GrantCounter(const std::string& type);
    void PlaySound(const char* name) const;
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
    std::vector<gScoreRecord> scoreRecords_;
    bool autoFinishPending_ = false;
    // Where "pair_font" stood in the effects library, taken on its first use.
    bool pairFontOffsetTaken_ = false;
    float pairFontOffsetX_ = 0.0f;
    float pairFontOffsetY_ = 0.0f;
};
