/*
 * Spends one of the player's shuffles and asks for new values through the hub's reshuffle event. A
 * null list in the event stands for a fresh shuffle, a filled one for values to put back.
 */
#include "game/gameplay/commands/command_shuffle_use.h"

#include "engine/core/listener_list.h"
#include "engine/platform/sound/sound_library.h"
#include "game/gameplay/board/board.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_solitaire.h"

sgCommand_ShuffleUse::sgCommand_ShuffleUse(gcBoard* board) : ZICommandBase("shuffle_use"), board_(board) {}

bool sgCommand_ShuffleUse::Execute() {
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (board_ == nullptr || player == nullptr || player->GetCounter("player_shuffle_amount") < 1) return false;
    player->SubtractCounter("player_shuffle_amount", 1);
    player->AddCounter("player_shuffle_counter", 1);
    // Saved before the event, which is what changes the values. Chain mode saves the board's
    // values, pairs mode those of the whole deck; the undo must reach the same cards in the same
    // order.
    if (board_->GetDeck().GetMode() == gcDeck::MODE_CHAIN) {
        board_->CollectBoardValues(saved_);
    } else {
        board_->GetDeck().CollectValues(saved_);
    }
    if (gListenerList* hub = gcApp::Instance().GetListeners()) {
        hub->Send(GAME_EVENT_RESHUFFLE, static_cast<std::vector<int>*>(nullptr));
    }
    if (ZCSoundLibrary* sounds = gcApp::Instance().GetSounds()) sounds->PlaySound("sounds", "reshuffle_use");
    return true;
}

void sgCommand_ShuffleUse::Undo() {
    if (gPlayer_Solitaire* player = gcApp::Instance().GetPlayer()) {
        player->AddCounter("player_shuffle_amount", 1);
        player->SubtractCounter("player_shuffle_counter", 1);
    }
    // The list belongs to this command, which the history deletes right after Undo, so a listener
    // must not keep the pointer.
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->Send(GAME_EVENT_RESHUFFLE, &saved_);
}
