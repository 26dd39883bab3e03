// The scoring side of gcGameplay: points and coins of every move, the
// multiplier's level properties, bonuses and their undo, the pop-ups and
// the jokers.
#include <climits>
#include <string>

#include "engine/graphics/effect_library.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/particles_font.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/input.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/commands/command_joker_use.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/gameplay/panels/score_window_interface.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/text/checked_format.h"

namespace {

constexpr const char* kPlayerPrefix = "player_";

// The 7 is the length of the prefix and must change with it. A shorter text simply compares
// unequal, so the empty type of a move without a bonus is not a counter.
bool IsCounterType(const std::string& type) { return type.compare(0, 7, kPlayerPrefix) == 0; }

gPlayer_Solitaire* Player() { return gcApp::Instance().GetPlayer(); }

void Save() {
    if (gcGameInterface* game = gcApp::Instance().GetGame()) game->Save();
}

// Callers work out the product or sum in 64 bits and clamp it here: 2147483647 plus 100 becomes
// 2147483647 instead of overflowing.
int32_t Saturate(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

// A bonus on either card is enough, and two bonus cards still grant only one bonus.
void gcGameplay::ScorePair(gcCard* a, gcCard* b) {
    if (a == nullptr || b == nullptr) return;
    PlaySound("card_match");
    PlaySound("card_fly");
    ScoreMove(a->IsSpecial(), b->IsSpecial(), a->IsBonus() || b->IsBonus());
}

void gcGameplay::ScoreChainCard(gcCard* card) {
    if (card == nullptr) return;
    PlaySound("card_match");
    PlaySound("card_fly");
    // The event comes before the deck makes the taken card its chain card.
    const gcCard* previous = board_.GetDeck().GetChainCard();
    // With no chain card yet, the first side counts as not special. Only the taken card can bring
    // a bonus; the previous card's bonus is not looked at.
    ScoreMove(previous != nullptr && previous->IsSpecial(), card->IsSpecial(), card->IsBonus());
}

void gcGameplay::ScoreMove(bool firstSpecial, bool secondSpecial, bool bonus) {
    // The test for both comes first, since a pair of special cards would also pass the test for
    // either one.
    const char* key = firstSpecial && secondSpecial ? "special_two"
                      : firstSpecial || secondSpecial ? "special_one"
                                                      : "no_special";
    // The level before this move's own action.
    const int32_t points =
        Saturate(static_cast<int64_t>(scoreValues_.GetInt(key)) * static_cast<int64_t>(multiplier_.GetLevel()));
    // The same clamped points go to the level's score, the player's money and the undo record. A
    // value of 50 at level 3 gives 150 in all three.
    levelProperties_.SetInt("score_earned",
                            Saturate(static_cast<int64_t>(levelProperties_.GetInt("score_earned")) + points));
    if (gPlayer_Solitaire* player = Player()) {
        player->AddCounter("player_money", points);
        Save();
    }
    multiplier_.OnAction();
    // One record is kept for each scored move, even without a bonus, so that each undo finds the
    // record of its own move at the back.
    gScoreRecord record;
    record.points = points;
    if (bonus) record.type = GrantBonus();
    scoreRecords_.push_back(record);
    ShowPairPopup(points);
}

// Takes back the last scored move with the points recorded then, so a multiplier that has changed
// since does not matter. The multiplier itself is not turned back here.
void gcGameplay::UndoScore() {
    if (scoreRecords_.empty()) return;
    // This has to be a copy, because pop_back destroys the element while its points and type are
    // still needed below.
    const gScoreRecord record = scoreRecords_.back();
    scoreRecords_.pop_back();
    levelProperties_.SetInt("score_earned",
                            Saturate(static_cast<int64_t>(levelProperties_.GetInt("score_earned")) - record.points));
    if (gPlayer_Solitaire* player = Player()) {
        player->SubtractCounter("player_money", record.points);
        Save();
    }
    RevokeBonus(record.type);
}

void gcGameplay::AddBonusMoney(uint32_t value) {
    gPlayer_Solitaire* player = Player();
    if (player == nullptr) return;
    // The clamp keeps a large unsigned value from turning negative: 3000000000 is added as
    // 2147483647. The level's score_earned stays as it was.
    player->AddCounter("player_money", value > static_cast<uint32_t>(INT32_MAX) ? INT32_MAX
                                                                                : static_cast<int32_t>(value));
    Save();
}

// Returns the type that was really granted, which ScoreMove stores for the undo. That may differ
// from the first pick, when a profile item takes the place of the finish.
std::string gcGameplay::GrantBonus() {
    const std::string type = chooser_.Pick();
    if (IsCounterType(type)) return GrantCounter(type);
    gPlayer_Solitaire* player = Player();
    // A missing player takes the same way as an unfinished tutorial, so the finish is never set
    // off without a profile.
    if (player != nullptr && player->GetPassedTutorial()) {
        // The finish removes the level's remaining cards; the move that won
        // it is still under way (its cards are not yet marked removed), so it
        // runs at the next update.
        autoFinishPending_ = true;
        return type;
    }
    // Before the tutorial is passed the level never ends this way: a
    // profile item instead, in proportion to the items' chances.
    const std::string item = chooser_.PickWithPrefix(kPlayerPrefix);
    // With no profile item to pick, the move is recorded with an empty type and its undo revokes
    // nothing.
    if (item.empty()) return std::string();
    return GrantCounter(item);
}

// The amount comes from bonusValues_, where RevokeBonus looks it up again, so the table must not
// change between a move and its undo. A type without an entry adds 0.
std::string gcGameplay::GrantCounter(const std::string& type) {
    const auto value = bonusValues_.find(type);
    const int32_t amount = value != bonusValues_.end() ? value->second : 0;
    const auto text = bonusTexts_.find(type);
    const std::wstring format = text != bonusTexts_.end() ? text->second : std::wstring();
    if (gPlayer_Solitaire* player = Player()) {
        player->AddCounter(type.c_str(), amount);
        Save();
    }
    // The text comes from data: a format that does not read one int shows as
    // it stands.
    ShowBonusWindow(gcCheckedFormat(format, "i").FormatInt(amount));
    return type;
}

void gcGameplay::RevokeBonus(const std::string& type) {
    // Other types (the finish) are not taken back.
    if (!IsCounterType(type)) return;
    gPlayer_Solitaire* player = Player();
    if (player == nullptr) return;
    const auto value = bonusValues_.find(type);
    player->SubtractCounter(type.c_str(), value != bonusValues_.end() ? value->second : 0);
    Save();
}

gcScoreWindowInterface* gcGameplay::FindScoreWindow() {
    ZCWindowManager* windows = gcApp::Instance().GetWindows();
    if (windows == nullptr) return nullptr;
    return dynamic_cast<gcScoreWindowInterface*>(windows->FindWindow("gameplay_score"));
}

// Without a window the text is dropped, but the continuation still runs so that the caller's next
// step is not lost.
void gcGameplay::ShowBonusWindow(const std::wstring& text, Continuation then) {
    if (gcScoreWindowInterface* window = FindScoreWindow()) {
        window->ShowBonusText(text, std::move(then));
        return;
    }
    if (then) then();
}

void gcGameplay::ShowPairPopup(int32_t points) {
    ZCEffectLibrary* effects = gcApp::Instance().GetEffects();
    if (effects == nullptr) return;
    float x = 0.0f;
    float y = 0.0f;
    // Without a mouse position the pop-up is placed from the origin.
    if (gMousePosition != nullptr) {
        x = static_cast<float>(gMousePosition->x);
        y = static_cast<float>(gMousePosition->y);
    }
    if (ZCParticles* font = effects->Get("pair_font")) {
        // Only the font renderer takes a text.
        if (std::string(font->GetTypeName()) == ZCParticlesFont::kTypeName) {
            static_cast<ZCParticlesFont*>(font)->SetText(std::to_string(points).c_str());
        }
        // The effect's own position is its offset from the pointer and must be read before the
        // first SetPosition overwrites it. With an offset of 10 and the pointer at 300 the text
        // goes to 310; reading the position again for a pointer at 400 would give 710 instead of
        // 410.
        if (!pairFontOffsetTaken_) {
            const ZS_VECTOR2 offset = font->GetPosition();
            pairFontOffsetX_ = offset.x;
            pairFontOffsetY_ = offset.y;
            pairFontOffsetTaken_ = true;
        }
        font->SetPosition(x + pairFontOffsetX_, y + pairFontOffsetY_);
        font->Start();
    }
    if (ZCParticles* sprite = effects->Get("pair_sprite")) {
        sprite->SetPosition(x, y);
        sprite->Start();
    }
}

// The old value is read before it is overwritten, to tell a rise from a fall. Going from 2 to 3
// stores 3 and plays the sound, going from 3 to 2 only stores 2, and the percentage is written
// each time.
void gcGameplay::RefreshMultiplier() {
    const int32_t before = levelProperties_.GetInt("multipler_value");
    const int32_t level = multiplier_.GetLevel();
    levelProperties_.SetFloat("multipler_percent", multiplier_.GetPercent());
    if (level != before) levelProperties_.SetInt("multipler_value", level);
    if (level > before) PlaySound("multiplier");
}

// Arming only sets the flag; the joker counter is checked but not reduced here.
void gcGameplay::ArmJoker() {
    gPlayer_Solitaire* player = Player();
    if (player == nullptr || player->GetCounter("player_joker_amount") <= 0) return;
    board_.GetDeck().ClearSelection();
    PlaySound("joker_click");
    jokerArmed_ = true;
}

void gcGameplay::UseJokerOnChain() {
    gPlayer_Solitaire* player = Player();
    if (player == nullptr || player->GetCounter("player_joker_amount") <= 0) return;
    board_.GetDeck().ClearSelection();
    PlaySound("joker_click");
    // The use goes in as a command on the history, from which RefundTutorialItems later takes the
    // joker uses. Without a chain card nothing is pushed, though the selection has already been
    // cleared.
    if (gcCard* chain = board_.GetDeck().GetChainCard()) history_.Push(new sgCommand_JokerUse(chain));
}
