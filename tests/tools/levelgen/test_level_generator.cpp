// The level generator: the same recipes give the same bytes, the staged
// levels are the recipes' levels, the first tutorial level is what its
// recipe documents, and recipes that cannot make a sound level fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tools/levelgen/card_geometry.h"
#include "tools/levelgen/level_builder.h"
#include "tools/levelgen/level_file.h"
#include "tools/levelgen/level_generator.h"
#include "tools/levelgen/level_recipe.h"
#include "tools/levelgen/pack_checker.h"
#include "tools/levelgen/pairs_deal.h"

namespace levelgen {
namespace {

// Checks the level generator both end to end and in pieces. The whole recipe file is turned into
// folders of level files and compared byte for byte with the copies under kStaged, and some tests
// read those copies back as LevelRecord values. Others parse a short recipe text into
// LevelSettings and hand one recipe to BuildLevel. The levels must already be staged when the
// tests that read them run.
const std::string kRecipes = std::string(ZOR_SOURCE_DIR) + "/tools/levelgen/levels.cfg";
const std::string kStaged = std::string(ZOR_BINARY_DIR) + "/bin/Resources";

// The ASSERT macros need a void function, so a failed load is recorded with EXPECT and the caller
// goes on with whatever the settings then hold.
LevelSettings Shipped() {
  LevelSettings settings;
  std::string error;
  EXPECT_TRUE(LoadLevelSettings(kRecipes, settings, error)) << error;
  return settings;
}

TEST(LevelGenerator, SameRecipesSameBytesAsStaged) {
  const LevelSettings settings = Shipped();
  TempFolder first, second;
  std::string error;
  ASSERT_TRUE(GenerateLevels(settings, first.Path().string(), error)) << error;
  ASSERT_TRUE(GenerateLevels(settings, second.Path().string(), error)) << error;
  int files = 0;
  for (int pack = 1; pack <= 12; ++pack) {
    for (int level = 1; level <= 10; ++level) {
      const std::string name = PackFolderName(pack) + "/" + LevelFileName(level);
      const std::string bytes = ReadFileString(first.File(name));
      // Two empty strings would compare equal below, so a level without content has to stop the
      // test here.
      ASSERT_FALSE(bytes.empty()) << name;
      EXPECT_EQ(bytes, ReadFileString(second.File(name))) << name;
      EXPECT_EQ(bytes, ReadFileString(kStaged + "/" + name)) << name;
      ++files;
    }
  }
  EXPECT_EQ(files, 120);
}

LevelRecord ReadStaged(const std::string& name) {
  LevelRecord level;
  std::vector<Problem> problems;
  EXPECT_TRUE(ReadLevelText(ReadFileString(kStaged + "/" + name), name, level, problems));
  EXPECT_TRUE(problems.empty());
  return level;
}

bool SameRank(int a, int b) { return a % 13 == b % 13; }
bool NeighbourRank(int a, int b) {
  // Value % 13 is the rank, and ranks form a ring, so neighbours differ by 1 or 12. For 36 and 11
  // the difference is 25, and 25 % 13 is 12: ranks 10 and 11 are neighbours.
  const int d = std::abs(a - b) % 13;
  return d == 1 || d == 12;
}

TEST(LevelGenerator, FirstTutorialLevelIsTheDocumentedOne) {
  const LevelRecord level = ReadStaged("Pack01/Level01.xml");
  ASSERT_EQ(level.cards.size(), 12u);
  EXPECT_EQ(level.level_number, 1);
  EXPECT_EQ(level.bonus_cards, 0);
  EXPECT_EQ(level.stock_cards, 4);
  EXPECT_EQ(level.deck, (std::vector<int>{36, 50, 27, 0}));
  // Board and deck together hold every rank an even number of times: rank 11 is in 24, 11 and 37
  // here and in 50 in the deck.
  const std::vector<int> values = {10, 23, 9, 13, 35, 49, 1, 24, 11, 37, 12, 51};
  std::vector<int> free_ids;
  for (size_t i = 0; i < level.cards.size(); ++i) {
    const LevelCard& card = level.cards[i];
    // Ids count from 1 in file order, so cards[8] is card 9; the checks after the loop rely on
    // this.
    EXPECT_EQ(card.id, static_cast<int>(i) + 1);
    EXPECT_EQ(card.assigned_value, values[i]) << card.id;
    EXPECT_EQ(card.special, card.id != 1 && card.id != 3) << card.id;
    // The over list names the cards lying on this one, so an empty list means the card is free.
    if (card.over.empty()) free_ids.push_back(card.id);
  }
  EXPECT_EQ(free_ids, (std::vector<int>{8, 9, 10, 11, 12}));
  // The first pair: the free kings side by side; the first chain card fits them.
  EXPECT_TRUE(SameRank(level.cards[8].assigned_value, level.cards[9].assigned_value));
  EXPECT_TRUE(NeighbourRank(level.deck[0], level.cards[8].assigned_value));
  // Card 5 lies under exactly 9 and 10, so it is the first card the pair frees.
  EXPECT_EQ(level.cards[4].over, (std::vector<int>{9, 10}));
}

TEST(LevelGenerator, DifficultyGrowsPackByPack) {
  // The mean board grows and the mean stock shrinks from the first packs to the last.
  const LevelSettings settings = Shipped();
  auto means = [&](int from, int to, double& board, double& stock) {
    board = stock = 0;
    int n = 0;
    for (int pack = from; pack <= to; ++pack)
      for (int level = 1; level <= 10; ++level) {
        const LevelRecord r = ReadStaged(PackFolderName(pack) + "/" + LevelFileName(level));
        board += static_cast<double>(r.cards.size());
        stock += r.stock_cards;
        ++n;
      }
    board /= n;
    stock /= n;
  };
  double early_board, early_stock, late_board, late_stock;
  means(1, 3, early_board, early_stock);
  means(10, 12, late_board, late_stock);
  EXPECT_GT(late_board, early_board + 10);
  EXPECT_LT(late_stock, early_stock);
}

TEST(PairsDealOrder, FollowsTheRankGroups) {
  PairsDealOrder order;
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(order.Next());
  EXPECT_EQ(first, (std::vector<int>{0, 13, 26, 39, 1, 14, 27, 40}));
  // Eight values are already drawn, so the loop takes the other 44 and empties the pool of 52.
  for (int i = 8; i < 52; ++i) order.Next();
  EXPECT_EQ(order.Next(), 0);  // the 53rd value comes from a refilled pool
}

TEST(CardGeometry, OverlapNeedsMoreThanAHairline) {
  const CardSize size;
  struct Case {
    Placement a, b;
    bool overlap;
  };
  // A placement is the card's centre, and the card is 80 by 112. Side by side the limit is 40 + 40
  // = 80, less the hairline. Turned 45 degrees, the half width is (40 + 56) * 0.707, about 67.9,
  // so the limit is about 107.9: 90 overlaps and 110 does not. After a quarter turn it is 56 + 40
  // = 96.
  const std::vector<Case> cases = {
      {{100, 200, 0}, {180, 200, 0}, false},   // side by side, touching
      {{100, 200, 0}, {179, 200, 0}, false},   // one unit: a hairline
      {{100, 200, 0}, {178, 200, 0}, true},
      {{100, 200, 0}, {100, 312, 0}, false},   // one above the other, touching
      {{100, 200, 0}, {100, 300, 0}, true},
      {{100, 200, 0}, {190, 200, 45}, true},   // a turned card reaches over
      {{100, 200, 0}, {210, 200, 45}, false},
      {{100, 200, 90}, {190, 200, 0}, true},   // turned a quarter: 112 wide
      {{100, 200, 0}, {190, 200, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardsOverlap(c.a, c.b, size), c.overlap) << c.b.x << " " << c.b.angle;
    EXPECT_EQ(CardsOverlap(c.b, c.a, size), c.overlap) << c.b.x << " " << c.b.angle;
  }
  const BoardBounds bounds;
  EXPECT_TRUE(CardInside({64, 128, 0}, size, bounds));    // corner on the bounds
  // At 5 degrees the half width grows from 40 to about 44.7, moving the left edge from 24 to about
  // 19.3.
  EXPECT_FALSE(CardInside({64, 128, 5}, size, bounds));   // turned, a corner leaves
  EXPECT_FALSE(CardInside({960.5, 300, 0}, size, bounds));
}

TEST(LevelBuilder, CoversComeFromGeometryBothWays) {
  LevelSettings settings;
  std::string error;
  ASSERT_TRUE(ParseLevelSettings("layout l\n  tower 512 300 100 40 0 2 3\n  card 700 500 0 0\n"
                                 "  card 300 500 30 0\n  card 364 520 -20 1\n"
                                 "  rows 512 500 88 0 0 0  2\nlevel 1 1 l stock 1 bonus 1\n",
                                 settings, error))
      << error;
  LevelRecord level;
  ASSERT_TRUE(BuildLevel(settings, settings.levels[0], level, error)) << error;
  // Visits each pair in both orders, so a link that should not exist fails just as a left-out one
  // does. Counting the ids also catches one listed twice.
  for (const LevelCard& a : level.cards) {
    for (const LevelCard& b : level.cards) {
      if (a.id == b.id) continue;
      const bool covers = CardsOverlap(a.place, b.place, settings.card) && a.z > b.z;
      EXPECT_EQ(std::count(b.over.begin(), b.over.end(), a.id), covers ? 1 : 0) << a.id << " on " << b.id;
      EXPECT_EQ(std::count(a.under.begin(), a.under.end(), b.id), covers ? 1 : 0) << a.id << " on " << b.id;
    }
  }
  EXPECT_EQ(level.cards.size(), 11u);
  EXPECT_EQ((level.cards.size() + level.stock_cards) % 4, 0u);  // stock 1 raised to 1
  // The 11 board cards need one more to reach 12, a multiple of four, and the recipe's stock
  // already gives it.
  EXPECT_EQ(level.stock_cards, 1);
  int specials = 0;
  for (const LevelCard& card : level.cards) specials += card.special ? 1 : 0;
  // Ten special cards out of 11 leave one plain card, just enough for the recipe's single bonus.
  EXPECT_EQ(specials, 10);
}

TEST(LevelBuilder, RecipesThatCannotMakeASoundLevelFail) {
  struct Case {
    const char* name;
    const char* recipe;
    const char* message;
  };
  // Cards 80 wide set 60 apart overlap by 20. Twelve cards 88 apart need 11 * 88 + 80 = 1048
  // units, wider than the board, while ten need 872 and fit. Nine cards cannot hold ten specials,
  // and ten leave no plain card for a bonus. A single pile of twelve has one free card, its top.
  // In the last recipe ranks 5 and 6 occur once each, in the deck.
  const std::vector<Case> cases = {
      {"overlap in one layer", "layout l\n  rows 512 300 60 0 0 0  12\nlevel 1 1 l\n", "overlap in layer 0"},
      {"off the board", "layout l\n  rows 512 300 88 0 0 0  12\nlevel 1 1 l\n", "leaves the board area"},
      {"too few cards", "layout l\n  rows 512 300 88 0 0 0  9\nlevel 1 1 l\n", "fewer than the special"},
      {"one free card", "layout l\n  tower 512 300 0 20 0 1 12\nlevel 1 1 l\n", "1 free cards"},
      {"bonus beyond the plain cards", "layout l\n  rows 512 300 88 0 0 0  10\nlevel 1 1 l bonus 1\n",
       "bonus cards"},
      {"values for other cards", "layout l\n  rows 512 300 88 0 0 0  10\nlevel 1 1 l\n  values 1 2\n  deck 1 2\n",
       "2 values for 10 cards"},
      {"odd fixed rank",
       "layout l\n  rows 512 300 88 0 0 0  10\nlevel 1 1 l\n  values 0 13 1 14 2 15 3 16 4 17\n  deck 5 6\n",
       "odd number"},
  };
  for (const Case& c : cases) {
    LevelSettings settings;
    std::string error;
    // The text must parse, so that the failure below is known to come from BuildLevel.
    ASSERT_TRUE(ParseLevelSettings(c.recipe, settings, error)) << c.name << ": " << error;
    LevelRecord level;
    EXPECT_FALSE(BuildLevel(settings, settings.levels[0], level, error)) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(error.rfind("level 1 1: ", 0), 0u) << error;
  }
}

TEST(LevelRecipe, BadLinesAreNamed) {
  // Lines count from 1. Some entries sit just past a limit: six numbers for rows but no row count,
  // 2.5 where a count is due, and 52 where 51 is the last card value.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"rows 1 2 3 4 5 6 7\n", "line 1: \"rows\" outside a layout"},
      {"layout l\n  rows 1 2 3 4 5 6\n", "line 2: \"rows\" takes 6 numbers and row counts"},
      {"layout l\n  fan 1 2 3 4 5 6 sideways\n", "line 2: layer order \"sideways\""},
      {"layout l\n  tower 1 2 3 4 5 2.5 3\n", "line 2: a count must be whole"},
      {"level 1 1 nowhere\n", "unknown layout \"nowhere\""},
      {"layout l\nlevel 1 1 l\nlevel 1 1 l\n", "two recipes"},
      {"layout l\nlevel 1 1 l\n  values 1 52\n", "line 3: card value \"52\""},
      {"layout l\nlevel 1 1 l specials sometimes\n", "line 2: specials \"sometimes\""},
      {"bounds 10 10 5 5\n", "line 1: \"bounds\" takes"},
  };
  for (const auto& [text, message] : cases) {
    LevelSettings settings;
    std::string error;
    EXPECT_FALSE(ParseLevelSettings(text, settings, error)) << text;
    EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
  }
}

TEST(LevelFile, WritesWhatItReads) {
  LevelRecord level;
  level.level_number = 7;
  level.bonus_cards = 2;
  level.stock_cards = 3;
  level.deck = {1, 2, 3};
  LevelCard card;
  card.id = 4;
  card.z = 2;
  // 100.25 lies exactly between two one-decimal values and is expected as 100.3, so the writer
  // must round this tie up; rounding ties to even would give 100.2.
  card.place = {100.25, 200.5, -12.3};
  card.assigned_value = 51;
  card.special = true;
  card.under = {1, 2};
  card.over = {9};
  level.cards = {card};
  const std::string text = WriteLevelText(level);
  EXPECT_NE(text.find("<card id=\"4\" zLayer=\"2\" x=\"100.3\" y=\"200.5\" angle=\"-12.3\" "
                      "assignedValue=\"51\" isSpecial=\"true\">"),
            std::string::npos)
      << text;
  LevelRecord read;
  std::vector<Problem> problems;
  ASSERT_TRUE(ReadLevelText(text, "f", read, problems));
  // Ids 1, 2 and 9 name no card of this level, yet the reader must report no problem for them.
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(read.level_number, 7);
  EXPECT_EQ(read.bonus_cards, 2);
  EXPECT_EQ(read.stock_cards, 3);
  EXPECT_EQ(read.deck, level.deck);
  ASSERT_EQ(read.cards.size(), 1u);
  EXPECT_EQ(read.cards[0].under, card.under);
  EXPECT_EQ(read.cards[0].over, card.over);
  EXPECT_DOUBLE_EQ(read.cards[0].place.y, 200.5);
  EXPECT_TRUE(read.cards[0].special);
  // -0.04 rounds to a negative zero, whose sign has to go; a whole number is written without a
  // decimal point.
  EXPECT_EQ(FormatNumber(-0.04), "0");
  EXPECT_EQ(FormatNumber(3.0), "3");
}

}  // namespace
}  // namespace levelgen
