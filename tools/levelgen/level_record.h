#pragma once
// One level as the level file holds it: the header and the board cards in
// document order.
#include <string>
#include <vector>

#include "tools/levelgen/card_geometry.h"

namespace levelgen {

struct LevelCard {
  int id = 0;
  int z = 0;
  Placement place;
  // -1: the card is dealt a value; 0-51 its fixed value.
  int assigned_value = -1;
  bool special = false;
  std::vector<int> under;  // ids of the cards this card lies on
  std::vector<int> over;   // ids of the cards lying on this card
};

struct LevelRecord {
  int level_number = 0;
  int bonus_cards = 0;
  int stock_cards = 0;
  // The stock's values in dealing order; empty for a dealt stock.
  std::vector<int> deck;
  std::vector<LevelCard> cards;
};

}  // namespace levelgen
