#pragma once
// The values a level starts with, worked out as the game deals them: a fresh
// value pool, board cards in document order and then the stock, each drawing
// the next value of the pairs-mode deal order and keeping its fixed value
// when it has one ("assignedValue" on the board, "deck" in the stock).
#include <vector>

#include "tools/levelgen/level_record.h"

namespace levelgen {

// The pairs-mode deal order: all four cards of one rank before the next rank,
// 0 13 26 39 1 14 27 40 ..., starting over after 52 values.
class PairsDealOrder {
 public:
  int Next();

 private:
  std::vector<int> pool_;
  int ranks_left_ = 13;
};

// Every value the level's cards hold before the load's shuffle, board cards
// first (document order), then the stock in dealing order. "deck" values
// outside 0-51 count as missing, as in the game.
std::vector<int> DealtValues(const LevelRecord& level);

}  // namespace levelgen
