#pragma once

#include "game/gameplay/commands/command_base.h"

class gcCard;

// A joker from the current profile turns a card into a joker.
class sgCommand_JokerUse : public ZICommandBase {
public:
    explicit sgCommand_JokerUse(gcCard* card);
    bool Execute() override;
    void Undo() override;
    gcCard* GetCard() const { return card_; }

private:
    gcCard* card_;
};
