// The tutorial side of gcGameplay: which parts of the level take input
// while a tutorial step is shown, and the items the tutorial's levels give
// back.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "game/gameplay/cards/card.h"
#include "game/gameplay/commands/command_base.h"
#include "game/gameplay/commands/command_joker_use.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/tutorial/tutorial_step.h"

namespace {

// The number after the prefix when the rest of the text is exactly one
// decimal int.
bool ReadNumberAfter(const std::string& text, size_t prefixLength, int& number) {
    if (text.size() <= prefixLength) return false;
    const char* start = text.c_str() + prefixLength;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(start, &end, 10);
    if (end == start || *end != '\0' || errno != 0 || value < INT_MIN || value > INT_MAX) return false;
    number = static_cast<int>(value);
    return true;
}

}  // namespace

void gcGameplay::OnTutorialStepStarted(ZCTutorialStep* step) {
    // The first steps belong to the screens before the level.
    if (step == nullptr || step->GetIndex() < 3) return;
    bool boardBlocked = true;
    bool stockBlocked = true;
    bool allCards = false;
    LockAllWindows(true);
    gcDeck& deck = board_.GetDeck();
    gcCard* pending = nullptr;
    for (const std::string& entry : step->GetEnabledElements()) {
        int number = 0;
        if (entry.compare(0, 5, "card_") == 0 && ReadNumberAfter(entry, 5, number)) {
            boardBlocked = false;
            if (number == -1 && pending != nullptr) {
                // The first slot's top card becomes the partner of the
                // pending card; with no card on a slot nothing is allowed.
                if (gcCard* top = board_.GetPileSet().GetFirstSlotTop()) {
                    deck.SetCardValue(top, pending->GetValue());
                    deck.AllowCard(top->GetId());
                }
                pending = nullptr;
            } else if (pending != nullptr) {
                deck.AllowCard(number);
                pending = nullptr;
            } else {
                pending = deck.AllowCard(number);
            }
        } else if (entry.compare(0, 4, "HUD_") == 0) {
            windows_.SetGameplayWindowInputLocked(false, entry.c_str() + 4);
        } else if (entry == "add_deck") {
            stockBlocked = false;
        } else if (entry == "all_card") {
            allCards = true;
        }
        if (allCards) boardBlocked = false;
    }
    board_.SetInputBlocked(boardBlocked);
    board_.GetPileSet().SetInputBlocked(stockBlocked);
}

void gcGameplay::OnTutorialStepClosed(ZCTutorialStep*) { OnLevelAction("level_unblock_input"); }

void gcGameplay::OnTutorialFinished() {
    OnLevelAction("level_unblock_input");
    if (gcGameInterface* game = gcApp::Instance().GetGame()) game->Save();
}

void gcGameplay::RefundTutorialItems() {
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (player == nullptr || player->GetPassedTutorial()) return;
    // Refunded commands leave the history, so that each pays once however
    // many of restart, leaving and the end follow.
    for (const auto& command : history_.TakeNamed("joker_use")) {
        // A shuffle that reverted the joker has given it back already.
        const gcCard* card = static_cast<const sgCommand_JokerUse*>(command.get())->GetCard();
        if (card != nullptr && card->IsJokerRefunded()) continue;
        player->AddCounter("player_joker_amount", 1);
    }
    for (size_t i = history_.TakeNamed("shuffle_use").size(); i > 0; --i) {
        player->AddCounter("player_shuffle_amount", 1);
    }
    if (player->GetCounter("player_undo_amount") == 0) player->SetCounter("player_undo_amount", 1);
}
