#include "game/gameplay/commands/command_remove_chain.h"

#include "game/gameplay/cards/deck.h"

// The chain move shares the pair's name: both are one removal for the counters.
sgCommand_RemoveChain::sgCommand_RemoveChain(gcDeck* deck, gcCard* card)
    : ZICommandBase("remove_pair"), deck_(deck), card_(card) {}

bool sgCommand_RemoveChain::Execute() {
    if (deck_ != nullptr) deck_->TakeToChain(card_);
    return true;
}

void sgCommand_RemoveChain::Undo() {
    if (deck_ != nullptr) deck_->ReturnFromChain(card_);
}
