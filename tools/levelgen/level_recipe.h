#pragma once
// The recipe file of the level generator (levels.cfg): the board area and
// card size shared by every level, named layouts built from shapes, and one
// recipe per level naming its layout, stock, bonus cards and where its
// special cards lie.
#include <string>
#include <vector>

#include "tools/levelgen/card_geometry.h"

namespace levelgen {

enum class ShapeKind { kRows, kDiamond, kArch, kFan, kTower, kCard };

// How the layers of a shape's cards run along it: rising from first to last
// ("up"), falling ("down"), highest in the middle ("mid") or at both ends
// ("ends").
enum class LayerOrder { kUp, kDown, kMid, kEnds };

struct Shape {
  ShapeKind kind = ShapeKind::kCard;
  std::vector<double> numbers;  // the shape's numbers in recipe order
  LayerOrder order = LayerOrder::kUp;
};

struct Layout {
  std::string name;
  std::vector<Shape> shapes;
};

// Which cards become the level's special cards: the least covered, any, or
// the most covered.
enum class SpecialDepth { kShallow, kMixed, kDeep };

struct LevelRecipe {
  int pack = 0;
  int level = 0;
  std::string layout;
  int stock = 0;  // at least this many; raised to make the card count a multiple of 4
  int bonus = 0;
  SpecialDepth specials = SpecialDepth::kMixed;
  // A fixed level: the board cards' values in id order and the stock's
  // values in dealing order. Both empty for a dealt level.
  std::vector<int> values;
  std::vector<int> deck;
  // Ids of the special cards when the recipe names them; else chosen by depth.
  std::vector<int> special_ids;
};

struct LevelSettings {
  BoardBounds bounds;
  CardSize card;
  std::vector<Layout> layouts;
  std::vector<LevelRecipe> levels;

  const Layout* FindLayout(const std::string& name) const;
};

bool ParseLevelSettings(const std::string& text, LevelSettings& settings, std::string& error);
bool LoadLevelSettings(const std::string& path, LevelSettings& settings, std::string& error);

}  // namespace levelgen
