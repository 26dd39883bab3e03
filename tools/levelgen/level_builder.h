#pragma once
// Builds a level from its recipe: the layout's shapes give every card its
// place and layer, the geometry gives the covers, and the recipe the stock,
// the bonus count, the special cards and, for a fixed level, the values.
#include <string>

#include "tools/levelgen/level_record.h"
#include "tools/levelgen/level_recipe.h"

namespace levelgen {

struct PlacedCard {
  Placement place;
  int z = 0;
};

// The cards of a layout, shape by shape, positions rounded to 0.1 unit and
// angles to 0.1 degree as the level file stores them.
std::vector<PlacedCard> PlaceLayout(const Layout& layout);

// Builds the level; false with a message naming the level when the recipe
// cannot make a sound level (a card outside the board, two overlapping cards
// in one layer, too few cards for the special cards, fixed values that do
// not fit the cards).
bool BuildLevel(const LevelSettings& settings, const LevelRecipe& recipe, LevelRecord& level,
                std::string& error);

}  // namespace levelgen
