/*
 * Hands a pair's removal and its undo to the deck, which owns both cards, so the command must not
 * be undone once the deck has deleted them.
 */
#include "game/gameplay/commands/command_remove_pair.h"

#include "game/gameplay/cards/deck.h"

sgCommand_RemovePair::sgCommand_RemovePair(gcDeck* deck, gcCard* a, gcCard* b)
    : ZICommandBase("remove_pair"), deck_(deck), a_(a), b_(b) {}

bool sgCommand_RemovePair::Execute() {
    if (deck_ != nullptr) deck_->RemovePair(a_, b_);
    return true;
}

void sgCommand_RemovePair::Undo() {
    if (deck_ != nullptr) deck_->RestorePair(a_, b_);
}
