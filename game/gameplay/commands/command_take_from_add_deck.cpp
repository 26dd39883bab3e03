#include "game/gameplay/commands/command_take_from_add_deck.h"

#include "engine/core/listener_list.h"
#include "game/gameplay/board/board.h"
#include "game/gameplay/piles/pile_set.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"

sgCommand_TakeFromAddDeck::sgCommand_TakeFromAddDeck(gcPileSet* piles, gcBoard* board)
    : ZICommandBase("take_from_add_deck"), piles_(piles), board_(board) {}

bool sgCommand_TakeFromAddDeck::Execute() {
    if (piles_ == nullptr) return true;
    // The empty-stock event is handled while the deal runs: a pass begun
    // there shows as one more try used.
    const uint32_t before = piles_->GetTriesUsed();
    dealt_ = piles_->TakeFromAddDeck();
    redealt_ = dealt_.empty() && piles_->GetTriesUsed() > before;
    return true;
}

void sgCommand_TakeFromAddDeck::Undo() {
    gListenerList* hub = gcApp::Instance().GetListeners();
    if (dealt_.empty()) {
        // Only a pass that was begun is given back.
        if (redealt_ && piles_ != nullptr) piles_->UndoRedeal();
        if (board_ != nullptr) board_->DropLastRoll();
        if (hub != nullptr) hub->Send(GAME_EVENT_STOCK_EMPTY_UNDONE, false);
        return;
    }
    if (piles_ != nullptr) piles_->UndoDeal(dealt_);
    if (hub != nullptr) hub->Send(GAME_EVENT_STOCK_DEAL_UNDONE, false);
}
