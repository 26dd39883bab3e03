// The level checker: every shipped level passes it, and each rule has a
// broken fixture that it names, with the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_folder.h"
#include "tools/levelgen/level_builder.h"
#include "tools/levelgen/level_file.h"
#include "tools/levelgen/level_recipe.h"
#include "tools/levelgen/pack_checker.h"

namespace levelgen {
namespace {

// The recipes come from the source tree and the levels from the build output, so the levels have
// to be staged before this test runs.
const std::string kRecipes = std::string(ZOR_SOURCE_DIR) + "/tools/levelgen/levels.cfg";
const std::string kStaged = std::string(ZOR_BINARY_DIR) + "/bin/Resources";

LevelSettings LoadShippedSettings() {
  LevelSettings settings;
  std::string error;
  // This helper returns a value, so it cannot use ASSERT, which needs a void function. After a
  // failure it goes on with whatever was loaded.
  EXPECT_TRUE(LoadLevelSettings(kRecipes, settings, error)) << error;
  return settings;
}

// Fixtures are checked against the shipped card size and bounds, not those written in BaseLevel.
// The edge cases below therefore depend on both using the same numbers.
CheckGeometry ShippedGeometry() {
  const LevelSettings settings = LoadShippedSettings();
  return {settings.card, settings.bounds};
}

// One problem per line, used as the message of a failed check; an empty list gives an empty text.
std::string Describe(const std::vector<Problem>& problems) {
  std::string text;
  for (const Problem& p : problems) text += FormatProblem(p) + "\n";
  return text;
}

TEST(LevelChecker, EveryShippedLevelKeepsEveryRule) {
  const FolderCheck result = CheckPackFolder(kStaged, ShippedGeometry());
  EXPECT_EQ(result.packs, 12);
  EXPECT_EQ(result.levels, 120);
  EXPECT_EQ(result.descriptions, 12);  // every level reached through its pack's description
  EXPECT_TRUE(result.problems.empty()) << Describe(result.problems);
  // The totals alone would not show which file is absent. This looks for each of the 12 times 10
  // files under its expected name.
  for (int pack = 1; pack <= 12; ++pack)
    for (int level = 1; level <= 10; ++level)
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(kStaged) / PackFolderName(pack) /
                                                   LevelFileName(level)))
          << pack << " " << level;
}

// The small fixed level every fixture starts from: the first tutorial level.
LevelRecord BaseLevel() {
  LevelSettings settings;
  std::string error;
  // Rows of 3, 4 and 5 make 12 cards, and the deck adds 4, for 16 in all. The special line names
  // ten cards and leaves 1 and 3 plain. Taken modulo 13, each value occurs an even number of
  // times: 10, 23, 49 and 36 all give 10, for instance. The fixtures below each upset one of these
  // balances.
  EXPECT_TRUE(ParseLevelSettings("bounds 24 72 1000 600\ncard 80 112\n"
                                 "layout base\n  rows 512 320 96 64 0 0  3 4 5\n"
                                 "level 1 1 base\n"
                                 "  values 10 23 9 13 35 49 1 24 11 37 12 51\n"
                                 "  deck 36 50 27 0\n"
                                 "  special 2 4 5 6 7 8 9 10 11 12\n",
                                 settings, error))
      << error;
  LevelRecord level;
  EXPECT_TRUE(BuildLevel(settings, settings.levels[0], level, error)) << error;
  return level;
}

// The same board with values left to the deal: -1 stands for no fixed value, and the deck list is
// empty while stock_cards keeps its count. Both have to change together, since mixing fixed and
// dealt values breaks a rule of its own.
LevelRecord DealtLevel() {
  LevelRecord level = BaseLevel();
  for (LevelCard& card : level.cards) card.assigned_value = -1;
  level.deck.clear();
  return level;
}

// Ids start at 1 and follow the order of the cards, so card 1 is at index 0. The id must be
// between 1 and 12 for these boards; nothing checks it.
LevelCard& Card(LevelRecord& level, int id) { return level.cards[static_cast<size_t>(id - 1)]; }

// The id must be in the list, because erasing the end position is undefined.
void Erase(std::vector<int>& list, int id) { list.erase(std::find(list.begin(), list.end(), id)); }

// Writes the level as Pack01/Level01.xml of a fresh folder and checks it.
std::vector<Problem> CheckWritten(const TempFolder& tmp, const std::string& text) {
  // There is no description beside the level, and the checker accepts that, so a fixture needs
  // just this one file.
  tmp.Write("Pack01/Level01.xml", text);
  return CheckPackFolder(tmp.Path().string(), ShippedGeometry()).problems;
}

// Gives the broken fixtures their meaning: since both bases pass unchanged, a problem found later
// comes from the edit and not from the base.
TEST(LevelChecker, FixtureBasesPass) {
  for (const LevelRecord& level : {BaseLevel(), DealtLevel()}) {
    TempFolder tmp;
    const std::vector<Problem> problems = CheckWritten(tmp, WriteLevelText(level));
    EXPECT_TRUE(problems.empty()) << Describe(problems);
  }
}

// The text is a function rather than a string, so a fixture is built when its turn comes in the
// loop and not while the table is being filled.
struct LevelFixture {
  const char* name;
  Rule rule;
  std::function<std::string()> text;
};

// The edit is captured by value because the returned function is called after this one has ended.
// Each call starts from a new level, so edits do not pile up from one fixture to the next.
std::function<std::string()> Edited(std::function<void(LevelRecord&)> edit, bool dealt = false) {
  return [edit, dealt] {
    LevelRecord level = dealt ? DealtLevel() : BaseLevel();
    edit(level);
    return WriteLevelText(level);
  };
}

// Works on the written text, for faults that a LevelRecord cannot express, such as a word in place
// of an id or a missing attribute. It replaces the first match.
std::function<std::string()> Replaced(const std::string& from, const std::string& to) {
  return [from, to] {
    std::string text = WriteLevelText(BaseLevel());
    const size_t at = text.find(from);
    // If the writer's format changes, the search text is no longer found. Without this check the
    // fixture would go out unbroken and the failure would point at the checker instead.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
}

TEST(LevelChecker, EachBrokenFixtureIsNamedWithItsRule) {
  const std::vector<LevelFixture> fixtures = {
      {"not XML", Rule::kUnreadable, [] { return std::string("<level><card"); }},
      {"root not level", Rule::kUnreadable, Replaced("<level ", "<board ")},
      // Card 8 lies on 4, but 4 does not list it.
      {"one-sided over", Rule::kCoverMismatch, Edited([](LevelRecord& l) { Erase(Card(l, 4).over, 8); })},
      {"one-sided under", Rule::kCoverMismatch, Edited([](LevelRecord& l) { Erase(Card(l, 8).under, 4); })},
      {"missing card", Rule::kCoverReference, Edited([](LevelRecord& l) { Card(l, 8).under.push_back(99); })},
      {"self reference", Rule::kCoverReference, Edited([](LevelRecord& l) { Card(l, 2).over.push_back(2); })},
      {"id text not a number", Rule::kCoverReference, Replaced("<over>4</over>", "<over>four</over>")},
      {"cycle", Rule::kCoverCycle, Edited([](LevelRecord& l) {
         // 1 lies under 4 already; make 4 lie under 1 as well, both ways.
         Card(l, 4).over.push_back(1);
         // The link is entered on both cards, so it is not one-sided; what remains wrong is that 1
         // and 4 each lie on the other.
         Card(l, 1).under.push_back(4);
       })},
      // 1 and 12 are far apart.
      {"over without overlap", Rule::kCoverWithoutOverlap, Edited([](LevelRecord& l) {
         Card(l, 1).over.push_back(12);
         // Both lists agree on this link as well, which leaves the missing overlap as the fault.
         Card(l, 12).under.push_back(1);
       })},
      {"over from a lower layer", Rule::kCoverWithoutOverlap, Edited([](LevelRecord& l) {
         Card(l, 4).z = 5;  // now above 8, which still lies on it
       })},
      {"overlap without over", Rule::kOverlapWithoutCover, Edited([](LevelRecord& l) {
         // Dropping both sides keeps the lists in agreement, so the missing link can be noticed
         // just from the positions of the cards.
         Erase(Card(l, 4).over, 8);
         Erase(Card(l, 8).under, 4);
       })},
      {"overlap in one layer", Rule::kOverlapWithoutCover, Edited([](LevelRecord& l) {
         // A shift of 40 is half the card width of 80, so the two cards share half their width in
         // the same row.
         Card(l, 2).place.x = Card(l, 1).place.x + 40;
       })},
      {"id 0", Rule::kIdRange, Replaced("<card id=\"12\"", "<card id=\"0\"")},
      {"id above 10000", Rule::kIdRange, Replaced("<card id=\"12\"", "<card id=\"10001\"")},
      {"no id", Rule::kIdRange, Replaced("<card id=\"12\"", "<card")},
      {"id repeated", Rule::kIdRepeated, Replaced("<card id=\"12\"", "<card id=\"11\"")},
      {"nine specials", Rule::kSpecialCount, Edited([](LevelRecord& l) { Card(l, 2).special = false; })},
      {"eleven specials", Rule::kSpecialCount, Edited([](LevelRecord& l) { Card(l, 1).special = true; })},
      {"one free card", Rule::kFreeCards, Edited([](LevelRecord& l) {
         // Piles the twelve cards on one spot, so each pair overlaps and needs a link.
         for (LevelCard& c : l.cards) c.place = {512, 336, 0};
         for (size_t i = 0; i < l.cards.size(); ++i) {
           // Each card gets a layer of its own. Card 1 has nothing under it and 2 to 12 over it;
           // card 12 has nothing over it and is the one free card. Linking neighbours alone would
           // leave other overlapping pairs without a link.
           l.cards[i].z = static_cast<int>(i);
           l.cards[i].under.clear();
           l.cards[i].over.clear();
           for (size_t j = 0; j < l.cards.size(); ++j) {
             if (j < i) l.cards[i].under.push_back(l.cards[j].id);
             if (j > i) l.cards[i].over.push_back(l.cards[j].id);
           }
         }
       })},
      {"assigned value 52", Rule::kValueRange, Edited([](LevelRecord& l) { Card(l, 3).assigned_value = 52; })},
      {"assigned value -2", Rule::kValueRange, Edited([](LevelRecord& l) { Card(l, 3).assigned_value = -2; })},
      {"no assigned value", Rule::kValueRange, Replaced(" assignedValue=\"9\"", "")},
      {"deck value 52", Rule::kValueRange, Replaced("deck=\"36 50 27 0\"", "deck=\"36 50 27 52\"")},
      {"deck part not a number", Rule::kValueRange, Replaced("deck=\"36 50 27 0\"", "deck=\"36 50 27 x\"")},
      {"deck shorter than the stock", Rule::kDeckLength, Edited([](LevelRecord& l) { l.deck.pop_back(); })},
      {"deck longer than the stock", Rule::kDeckLength, Edited([](LevelRecord& l) { l.stock_cards = 0; })},
      {"more bonus than plain cards", Rule::kBonusCount, Edited([](LevelRecord& l) { l.bonus_cards = 3; })},
      {"board and stock not a multiple of 4", Rule::kCardMultiple,
       Edited([](LevelRecord& l) { l.stock_cards = 5; }, true)},
      {"one fixed card in a dealt level", Rule::kMixedValues,
       Edited([](LevelRecord& l) { Card(l, 1).assigned_value = 0; }, true)},
      {"fixed board with a dealt stock", Rule::kMixedValues, Edited([](LevelRecord& l) { l.deck.clear(); })},
      // Three queens and a single king: swap the king 11 for a queen.
      {"odd rank", Rule::kOddRank, Edited([](LevelRecord& l) { Card(l, 9).assigned_value = 10 + 13; })},
      {"odd dealt rank", Rule::kOddRank, Edited([](LevelRecord& l) { l.stock_cards = 5; }, true)},
      {"level number", Rule::kLevelNumber, Edited([](LevelRecord& l) { l.level_number = 2; })},
      {"card beyond the right edge", Rule::kOutOfBounds, Edited([](LevelRecord& l) { Card(l, 12).place.x = 961; })},
      {"card over the HUD bar", Rule::kOutOfBounds, Edited([](LevelRecord& l) {
         // The upper bound is 72, so the shift puts the row a single unit outside.
         for (LevelCard& c : l.cards) c.place.y -= 129;  // the top row's edge at y 71
       })},
      {"turned card corner below the board", Rule::kOutOfBounds, Edited([](LevelRecord& l) {
         for (LevelCard& c : l.cards) c.place.y += 160;  // bottom row edge at 600 exactly
         // Turned by 10 degrees, a card of 80 by 112 reaches about 62 from its centre downwards
         // instead of 56, roughly 6 past the bound of 600. An upright card at this place would
         // still fit.
         Card(l, 10).place.angle = 10;                     // its corners now reach below
       })},
  };
  for (const LevelFixture& fixture : fixtures) {
    TempFolder tmp;
    const std::vector<Problem> problems = CheckWritten(tmp, fixture.text());
    // The expected rule has to be among the problems but need not be the sole one, since an edit
    // can break others too: moving card 12 to the edge also parts it from the cards it lies on.
    EXPECT_TRUE(Breaks(problems, fixture.rule))
        << fixture.name << ": expected \"" << RuleName(fixture.rule) << "\", got\n" << Describe(problems);
    // The name is relative to the checked folder, so it does not contain the temporary path.
    for (const Problem& p : problems) EXPECT_EQ(p.file, "Pack01/Level01.xml") << fixture.name;
  }
}

// A description naming the given files, in this order.
std::string Description(const std::vector<std::string>& files) {
  // Holds no more than the checker needs to find the level names; their order matters because it
  // gives each level its place in the pack.
  std::string text = "<?xml version=\"1.0\"?><root><pack name=\"p\"><levels>";
  for (const std::string& f : files) text += "<level file=\"" + f + "\"/>";
  return text + "</levels></pack></root>";
}

TEST(LevelChecker, DescriptionsAndLevelFilesNameEachOther) {
  const std::string level = WriteLevelText(BaseLevel());
  // The second file needs level number 2 to match its place, or it would raise a problem of its
  // own in the cases about something else.
  LevelRecord second = DealtLevel();
  second.level_number = 2;
  const std::string level2 = WriteLevelText(second);
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    Rule rule;
    const char* file;
  };
  // The reported file depends on the fault: a missing level is charged to the description that
  // names it, an unlisted or misplaced level to the level file. In the misplaced case Level02.xml
  // comes first, so number 2 stands at place 1. In the last case Level01.xml exists in Pack01 but
  // not in Pack02, which shows that names are looked up within the description's own pack.
  const std::vector<Case> cases = {
      {"description naming a missing file",
       {{"Pack01/Description.xml", Description({"Level01.xml", "Level02.xml"})}, {"Pack01/Level01.xml", level}},
       Rule::kMissingLevelFile, "Pack01/Description.xml"},
      {"level file no description names",
       {{"Pack01/Description.xml", Description({"Level01.xml"})}, {"Pack01/Level01.xml", level},
        {"Pack01/Level02.xml", level2}},
       Rule::kUnlistedLevelFile, "Pack01/Level02.xml"},
      {"level at the wrong place",
       {{"Pack01/Description.xml", Description({"Level02.xml", "Level01.xml"})}, {"Pack01/Level01.xml", level},
        {"Pack01/Level02.xml", level2}},
       Rule::kLevelNumber, "Pack01/Level02.xml"},
      {"broken description", {{"Pack01/Description.xml", "<root><pack"}, {"Pack01/Level01.xml", level}},
       Rule::kBadDescription, "Pack01/Description.xml"},
      {"second pack's description", {{"Pack01/Level01.xml", level}, {"Pack02/Description.xml", Description({"Level01.xml"})}},
       Rule::kMissingLevelFile, "Pack02/Description.xml"},
  };
  for (const Case& c : cases) {
    TempFolder tmp;
    for (const auto& [name, bytes] : c.files) tmp.Write(name, bytes);
    const FolderCheck result = CheckPackFolder(tmp.Path().string(), ShippedGeometry());
    bool found = false;
    // Rule and file must match in the same problem; the right rule reported for another file does
    // not count.
    for (const Problem& p : result.problems) found = found || (p.rule == c.rule && p.file == c.file);
    EXPECT_TRUE(found) << c.name << ":\n" << Describe(result.problems);
  }

  // Both named and present, in order: no problem, both checked.
  TempFolder tmp;
  tmp.Write("Pack01/Description.xml", Description({"Level01.xml", "Level02.xml"}));
  tmp.Write("Pack01/Level01.xml", level);
  tmp.Write("Pack01/Level02.xml", level2);
  const FolderCheck result = CheckPackFolder(tmp.Path().string(), ShippedGeometry());
  EXPECT_TRUE(result.problems.empty()) << Describe(result.problems);
  EXPECT_EQ(result.levels, 2);
  EXPECT_EQ(result.descriptions, 1);
}

TEST(LevelChecker, PacksAreFoundUpToTheFirstGap) {
  TempFolder tmp;
  const std::string level = WriteLevelText(BaseLevel());
  tmp.Write("Pack01/Level01.xml", level);
  tmp.Write("Pack02/Level01.xml", level);
  // Pack03 is absent, so the search stops after two packs. This file is not even XML and would
  // raise a problem if it were read.
  tmp.Write("Pack04/Level01.xml", "not xml");
  const FolderCheck result = CheckPackFolder(tmp.Path().string(), ShippedGeometry());
  EXPECT_EQ(result.packs, 2);
  EXPECT_TRUE(result.problems.empty()) << Describe(result.problems);
}

TEST(LevelChecker, ProgramNamesTheFileAndRuleAndFails) {
  TempFolder tmp;
  LevelRecord level = BaseLevel();
  // Five bonus cards are more than the two plain cards of the base level.
  level.bonus_cards = 5;
  tmp.Write("Pack01/Level01.xml", WriteLevelText(level));
  const std::string program = std::string(ZOR_BINARY_DIR) + "/bin/levelgen";
  const ProgramResult broken = RunProgram({program, "check", kRecipes, tmp.Path().string()});
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.err.find("Pack01/Level01.xml: " + std::string(RuleName(Rule::kBonusCount))),
            std::string::npos)
      << broken.err;

  // Overwrites the broken level in the same folder, so the level's content is all that differs
  // between exit status 1 and 0.
  tmp.Write("Pack01/Level01.xml", WriteLevelText(BaseLevel()));
  const ProgramResult sound = RunProgram({program, "check", kRecipes, tmp.Path().string()});
  EXPECT_EQ(sound.status, 0) << sound.err;

  // This folder was never created. Finding no packs is a failure, so a mistyped path cannot pass
  // as a clean check.
  const ProgramResult empty = RunProgram({program, "check", kRecipes, tmp.File("nothing")});
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.err.find("no pack folder"), std::string::npos) << empty.err;
}

}  // namespace
}  // namespace levelgen
