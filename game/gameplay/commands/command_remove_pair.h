#pragma once

#include "game/gameplay/commands/command_base.h"

class gcCard;
class gcDeck;

// Two matching cards leave the table; the undo brings them back.
class sgCommand_RemovePair : public ZICommandBase {
public:
    sgCommand_RemovePair(gcDeck* deck, gcCard* a, gcCard* b);
    bool Execute() override;
    void Undo() override;

private:
    gcDeck* deck_;
    gcCard* a_;
    gcCard* b_;
};
