/*
 * Replays the game's deal for a level: PairsDealOrder yields the drawn values, and DealtValues
 * lays the fixed ones over them.
 */
#include "tools/levelgen/pairs_deal.h"

namespace levelgen {

int PairsDealOrder::Next() {
  if (pool_.empty()) {
    for (int v = 0; v < 52; ++v) pool_.push_back(v);
    ranks_left_ = 13;
  }
  const int n = static_cast<int>(pool_.size());
  int index = 0;
  if (n % 4 != 0) {
    // The rank's next suit lies `ranks_left_` places further per card taken: after 0 is drawn, 51
    // values and 12 ranks remain, and index 12 holds 13.
    index = (4 - n % 4) * ranks_left_;
  } else {
    --ranks_left_;
  }
  const int value = pool_[static_cast<size_t>(index)];
  pool_.erase(pool_.begin() + index);
  return value;
}

std::vector<int> DealtValues(const LevelRecord& level) {
  PairsDealOrder order;
  std::vector<int> values;
  for (const LevelCard& card : level.cards) {
    // Drawn even for a fixed card, which still uses up its turn: if the first card is fixed, the
    // second gets 13, not 0.
    const int drawn = order.Next();
    values.push_back(card.assigned_value != -1 ? card.assigned_value : drawn);
  }
  const int stock = level.stock_cards > 0 ? level.stock_cards : 0;
  for (int k = 0; k < stock; ++k) {
    const int drawn = order.Next();
    const bool listed = static_cast<size_t>(k) < level.deck.size() && level.deck[k] >= 0 &&
                        level.deck[k] <= 51;
    values.push_back(listed ? level.deck[k] : drawn);
  }
  return values;
}

}  // namespace levelgen
