#pragma once

#include <cstdint>
#include <vector>

#include "game/gameplay/commands/command_base.h"

class gcBoard;
class gcCard;
class gcPileSet;

// One press on the stock. With cards left it deals one onto each slot and
// keeps them; the undo returns exactly those. On an empty stock the press
// records a roll and may start a redeal; the undo takes both back.
class sgCommand_TakeFromAddDeck : public ZICommandBase {
public:
    // The board (may be null) gives back the roll an empty-stock press recorded.
    explicit sgCommand_TakeFromAddDeck(gcPileSet* piles, gcBoard* board = nullptr);
    bool Execute() override;
    void Undo() override;

    const std::vector<gcCard*>& GetDealt() const { return dealt_; }
    bool DidRedeal() const { return redealt_; }

private:
    gcPileSet* piles_;
    gcBoard* board_;
    std::vector<gcCard*> dealt_;
    bool redealt_ = false;
};
