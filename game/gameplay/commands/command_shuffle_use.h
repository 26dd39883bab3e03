#pragma once

#include <vector>

#include "game/gameplay/commands/command_base.h"

class gcBoard;

// A shuffle from the current profile re-deals the values; the undo puts the
// saved values back on the same cards.
class sgCommand_ShuffleUse : public ZICommandBase {
public:
    explicit sgCommand_ShuffleUse(gcBoard* board);
    bool Execute() override;
    void Undo() override;
    const std::vector<int>& GetSavedValues() const { return saved_; }

private:
    gcBoard* board_;
    std::vector<int> saved_;
};
