#pragma once

#include "game/gameplay/commands/command_base.h"

class gcCard;
class gcDeck;

// A board card moves onto the chain; the undo flies it home again.
class sgCommand_RemoveChain : public ZICommandBase {
public:
    sgCommand_RemoveChain(gcDeck* deck, gcCard* card);
    bool Execute() override;
    void Undo() override;

private:
    gcDeck* deck_;
    gcCard* card_;
};
