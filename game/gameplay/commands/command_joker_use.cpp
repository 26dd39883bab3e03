/*
 * Turns a card into a joker at the player's expense. Execute moves one unit from
 * "player_joker_amount" to "player_joker_counter", and Undo moves it back unless
 * gcDeck::ApplyValues has already done so.
 */
#include "game/gameplay/commands/command_joker_use.h"

#include "engine/core/listener_list.h"
#include "engine/platform/sound/sound_library.h"
#include "game/gameplay/cards/card.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_solitaire.h"

sgCommand_JokerUse::sgCommand_JokerUse(gcCard* card) : ZICommandBase("joker_use"), card_(card) {}

bool sgCommand_JokerUse::Execute() {
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    // Every refusal comes before the first change, so a false answer leaves card and counters
    // untouched and the history can simply delete the command.
    if (card_ == nullptr || card_->IsJoker() || player == nullptr) return false;
    if (player->GetCounter("player_joker_amount") < 1) return false;
    card_->MakeJoker();
    player->SubtractCounter("player_joker_amount", 1);
    player->AddCounter("player_joker_counter", 1);
    if (ZCSoundLibrary* sounds = gcApp::Instance().GetSounds()) sounds->PlaySound("sounds", "joker_use");
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->Send(GAME_EVENT_JOKER_USED, true);
    return true;
}

void sgCommand_JokerUse::Undo() {
    if (card_ == nullptr) return;
    // Read before ClearJoker, so the answer cannot depend on what that call does to the mark.
    const bool refunded = card_->IsJokerRefunded();
    card_->ClearJoker();
    // A shuffle that reverted the joker has already given it back.
    if (refunded) return;
    if (gPlayer_Solitaire* player = gcApp::Instance().GetPlayer()) {
        player->AddCounter("player_joker_amount", 1);
        player->SubtractCounter("player_joker_counter", 1);
    }
}
