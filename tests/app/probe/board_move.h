#pragma once

#include <string>

#include "engine/core/vector2.h"

class gcBoard;

// The probe's next move on a board in the pairs mode, read from the board as
// a player reads it: a matching pair among the free face-up cards (the
// table's and the slots' top cards), each pressed at a point of its face no
// other face covers; else the stock.
struct gcBoardMove {
    bool pair = false;
    ZS_VECTOR2 first;   // the first card of the pair, or the stock
    ZS_VECTOR2 second;  // the second card of the pair
    std::string text;   // "pair ID ID" or "stock (N left)"
};

gcBoardMove FindBoardMove(gcBoard& board);
