/*
 * Reads the level settings, one keyword line at a time, into layouts made of shapes and levels
 * that name a layout. A "layout" or "level" line opens a block, and the lines after it add to that
 * block until another one opens. Opening one kind closes the other, so shapes cannot land in a
 * level nor card values in a layout. Checks on a single line happen as it is read, while those
 * that need the whole list, such as whether a layout exists, wait for Finish.
 */
#include "tools/levelgen/level_recipe.h"

#include <cmath>
#include <set>
#include <utility>

#include "tools/common/settings_file.h"

namespace levelgen {

namespace {

using Words = std::vector<std::string>;

bool ParseNumber(const std::string& text, double& value) {
  return tools::ParseSettingsNumber(text, -100000.0, 100000.0, value);
}

// One row per shape keyword, telling ParseShape how many numbers to demand and what may follow
// them.
struct ShapeForm {
  const char* name;
  ShapeKind kind;
  size_t numbers;    // fixed numbers before the optional tail
  bool counts_tail;  // rows: any number of row counts follow
  bool layer_order;  // a layer-order word ends the line
};

// The number counts must match what PlaceLayout reads, because it indexes the list without
// checking its size. An arch, for example, is read up to index 8 and so needs 9 numbers; its order
// word is not counted.
const ShapeForm kShapeForms[] = {
    {"rows", ShapeKind::kRows, 6, true, false},
    {"diamond", ShapeKind::kDiamond, 6, false, false},
    {"arch", ShapeKind::kArch, 9, false, true},
    {"fan", ShapeKind::kFan, 6, false, true},
    {"tower", ShapeKind::kTower, 7, false, false},
    {"card", ShapeKind::kCard, 4, false, false},
};

class SettingsParser : public tools::SettingsParserBase {
 public:
  explicit SettingsParser(LevelSettings& settings) : settings_(settings) {}

  // The first word is read without a check, so a line must hold at least one word.
  bool ParseLine(const Words& words) {
    const std::string& key = words[0];
    if (key == "bounds") return ParseBounds(words);
    if (key == "card") {
      // "card" has two meanings: with no layout open it sets the size of the cards, and inside a
      // layout it places a single card.
      if (layout_index_ < 0) return ParseCardSize(words);
      return ParseShape(words);
    }
    if (key == "layout") return ParseLayout(words);
    if (key == "level") return ParseLevel(words);
    if (key == "values" || key == "deck") return ParseValues(words);
    if (key == "special") return ParseSpecialIds(words);
    for (const ShapeForm& form : kShapeForms) {
      if (key == form.name) return ParseShape(words);
    }
    return Fail("unknown setting \"" + key + "\"");
  }

  // Layout names are checked here rather than on the level line, so a level may come before the
  // layout it uses.
  bool Finish() {
    std::set<std::pair<int, int>> seen;
    for (const LevelRecipe& level : settings_.levels) {
      if (settings_.FindLayout(level.layout) == nullptr)
        return Fail("level " + std::to_string(level.pack) + " " + std::to_string(level.level) +
                    " uses the unknown layout \"" + level.layout + "\"");
      // insert reports false in second when the pack and level pair is already there, and two such
      // recipes would write to the same file.
      if (!seen.insert({level.pack, level.level}).second)
        return Fail("level " + std::to_string(level.pack) + " " + std::to_string(level.level) +
                    " has two recipes");
      // BuildLevel uses the deck only when there are fixed values, so a deck alone would have no
      // effect.
      if (level.values.empty() && !level.deck.empty())
        return Fail("level " + std::to_string(level.pack) + " " + std::to_string(level.level) +
                    " has a \"deck\" but no \"values\"");
    }
    return true;
  }

 private:
  bool ParseBounds(const Words& words) {
    BoardBounds& b = settings_.bounds;
    // The numbers are parsed left to right before the comparisons, so the last two tests see the
    // new bounds.
    if (words.size() != 5 || !ParseNumber(words[1], b.left) || !ParseNumber(words[2], b.top) ||
        !ParseNumber(words[3], b.right) || !ParseNumber(words[4], b.bottom) || b.right <= b.left ||
        b.bottom <= b.top)
      return Fail("\"bounds\" takes LEFT TOP RIGHT BOTTOM");
    return true;
  }

  bool ParseCardSize(const Words& words) {
    CardSize& c = settings_.card;
    if (words.size() != 3 || !ParseNumber(words[1], c.width) || !ParseNumber(words[2], c.height) ||
        c.width <= 0 || c.height <= 0)
      return Fail("\"card\" takes WIDTH HEIGHT");
    return true;
  }

  bool ParseLayout(const Words& words) {
    std::string name;
    if (!TakeOneValue(words, name)) return false;
    if (settings_.FindLayout(name) != nullptr) return Fail("layout \"" + name + "\" defined twice");
    settings_.layouts.push_back({name, {}});
    // The new layout becomes the open one, and clearing the level index makes a following
    // "values", "deck" or "special" line fail until a level opens.
    layout_index_ = static_cast<int>(settings_.layouts.size()) - 1;
    level_index_ = -1;
    return true;
  }

  bool ParseShape(const Words& words) {
    if (layout_index_ < 0) return Fail("\"" + words[0] + "\" outside a layout");
    Layout& layout = settings_.layouts[static_cast<size_t>(layout_index_)];
    const ShapeForm* form = nullptr;
    for (const ShapeForm& f : kShapeForms) {
      if (words[0] == f.name) form = &f;
    }
    Shape shape;
    // ParseLine sends only keywords found in the table, so form is set by now.
    shape.kind = form->kind;
    size_t end = words.size();
    // The order word is taken off the end first, so the number loop below stops before it.
    if (form->layer_order) {
      if (end < 2) return Fail("\"" + words[0] + "\" needs a layer order");
      const std::string& order = words[end - 1];
      if (order == "up") shape.order = LayerOrder::kUp;
      else if (order == "down") shape.order = LayerOrder::kDown;
      else if (order == "mid") shape.order = LayerOrder::kMid;
      else if (order == "ends") shape.order = LayerOrder::kEnds;
      else return Fail("layer order \"" + order + "\" is not up, down, mid or ends");
      --end;
    }
    for (size_t i = 1; i < end; ++i) {
      double value = 0.0;
      if (!ParseNumber(words[i], value)) return Fail("\"" + words[i] + "\" is not a number");
      shape.numbers.push_back(value);
    }
    const size_t n = shape.numbers.size();
    // Rows need at least one count after their 6 fixed numbers: "rows 512 300 90 40 0 0 5 4" gives
    // 8 numbers, with the row counts 5 and 4 at indices 6 and 7. The other shapes must match their
    // number exactly.
    if (form->counts_tail ? n <= form->numbers : n != form->numbers)
      return Fail("\"" + words[0] + "\" takes " + std::to_string(form->numbers) +
                  (form->counts_tail ? " numbers and row counts" : " numbers"));
    // Counts (row counts, card counts, columns, height) must be whole and positive.
    std::vector<size_t> counts;
    // These are indices into the shape's numbers, not the counts themselves; they must point at
    // the same places PlaceLayout casts to int.
    switch (shape.kind) {
      case ShapeKind::kRows:
        for (size_t i = form->numbers; i < n; ++i) counts.push_back(i);
        break;
      case ShapeKind::kDiamond: counts = {5}; break;
      case ShapeKind::kArch: counts = {4}; break;
      case ShapeKind::kFan: counts = {3}; break;
      case ShapeKind::kTower: counts = {5, 6}; break;
      case ShapeKind::kCard: break;
    }
    for (size_t i : counts) {
      const double v = shape.numbers[i];
      // PlaceLayout would cut a fraction off, turning 2.5 into 2, so only whole values pass. The
      // upper limit also bounds how many cards one count can ask for.
      if (v < 1 || v > 100 || v != std::floor(v)) return Fail("a count must be whole, 1 to 100");
    }
    layout.shapes.push_back(shape);
    return true;
  }

  bool ParseLevel(const Words& words) {
    LevelRecipe level;
    if (words.size() < 4 || !tools::ParseSettingsWhole(words[1], 1, 99, level.pack) ||
        !tools::ParseSettingsWhole(words[2], 1, 99, level.level))
      return Fail("\"level\" takes PACK LEVEL LAYOUT, then options");
    level.layout = words[3];
    // Options come in name and value pairs after the layout name; when one is repeated, the later
    // value replaces the earlier.
    for (size_t i = 4; i < words.size(); i += 2) {
      if (i + 1 >= words.size()) return Fail("option \"" + words[i] + "\" needs a value");
      const std::string& option = words[i];
      const std::string& value = words[i + 1];
      if (option == "stock") {
        if (!tools::ParseSettingsWhole(value, 0, 1000, level.stock)) return Fail("bad stock \"" + value + "\"");
      } else if (option == "bonus") {
        if (!tools::ParseSettingsWhole(value, 0, 1000, level.bonus)) return Fail("bad bonus \"" + value + "\"");
      } else if (option == "specials") {
        if (value == "shallow") level.specials = SpecialDepth::kShallow;
        else if (value == "mixed") level.specials = SpecialDepth::kMixed;
        else if (value == "deep") level.specials = SpecialDepth::kDeep;
        else return Fail("specials \"" + value + "\" is not shallow, mixed or deep");
      } else {
        return Fail("unknown level option \"" + option + "\"");
      }
    }
    // The level joins the list only once its options have all been accepted.
    settings_.levels.push_back(level);
    level_index_ = static_cast<int>(settings_.levels.size()) - 1;
    layout_index_ = -1;
    return true;
  }

  bool ParseValues(const Words& words) {
    if (level_index_ < 0) return Fail("\"" + words[0] + "\" outside a level");
    LevelRecipe& level = settings_.levels[static_cast<size_t>(level_index_)];
    std::vector<int>& list = words[0] == "values" ? level.values : level.deck;
    // Values are appended, so a long list may be spread over several lines. BuildLevel hands them
    // out in document order: the first value goes to the card with id 1.
    for (size_t i = 1; i < words.size(); ++i) {
      int value = 0;
      if (!tools::ParseSettingsWhole(words[i], 0, 51, value)) return Fail("card value \"" + words[i] + "\" is not 0 to 51");
      list.push_back(value);
    }
    return true;
  }

  // Only the range is checked here. Whether the ids exist, repeat or come in the right number is
  // settled in BuildLevel, which knows the cards of the layout.
  bool ParseSpecialIds(const Words& words) {
    if (level_index_ < 0) return Fail("\"special\" outside a level");
    LevelRecipe& level = settings_.levels[static_cast<size_t>(level_index_)];
    for (size_t i = 1; i < words.size(); ++i) {
      int id = 0;
      if (!tools::ParseSettingsWhole(words[i], 1, 10000, id)) return Fail("card id \"" + words[i] + "\" is not 1 to 10000");
      level.special_ids.push_back(id);
    }
    return true;
  }

  // The caller's object is filled in place, so it must outlive the parser.
  LevelSettings& settings_;
  // The layout or level the following lines belong to (indices, since the
  // lists grow).
  int layout_index_ = -1;
  int level_index_ = -1;
};

}  // namespace

// The pointer leads into the layouts list and may dangle once another layout is added, so use it
// before the list changes. An unknown name gives null.
const Layout* LevelSettings::FindLayout(const std::string& name) const {
  for (const Layout& layout : layouts) {
    if (layout.name == name) return &layout;
  }
  return nullptr;
}

bool ParseLevelSettings(const std::string& text, LevelSettings& settings, std::string& error) {
  return tools::ParseSettingsText<SettingsParser>(text, settings, error);
}

bool LoadLevelSettings(const std::string& path, LevelSettings& settings, std::string& error) {
  return tools::LoadSettingsText<SettingsParser>(path, settings, error);
}

}  // namespace levelgen
