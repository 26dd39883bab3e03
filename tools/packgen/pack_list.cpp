/*
 * Turns pack list text into a PackList and blends felt colours with MixColor. Both entry points
 * hand PackListParser to the shared settings templates, so text and files obey the same rules. The
 * first word of a line picks a handler, which checks the word count and the ranges and writes
 * straight into the caller's list. Pack lines depend on the packs before them. The other settings
 * may come in any order, and a repeated one overwrites the earlier value.
 */
#include "tools/packgen/pack_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "tools/common/settings_file.h"

namespace packgen {
namespace {

using Words = std::vector<std::string>;

// Also bounds the grid's gaps and, with either sign, its position, not only picture sides.
constexpr int kLargestSide = 1024;
// ParseGrid uses it as the limit for columns and rows as well.
constexpr int kMostLevels = 99;  // two-digit level file names
constexpr int kMostPacks = 99;   // two-digit folder names
constexpr int kHighestScore = 100000;

// Keys and font names: lower-case letters, digits and "_", starting with a letter.
bool IsValidKey(const std::string& text) {
  // The first character has its own test because all_of also lets digits and "_" through: "font_2"
  // passes, "2font" does not.
  return !text.empty() && text[0] >= 'a' && text[0] <= 'z' && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Holds no state besides the list being filled, so the rules between packs (order, no repeats) are
// checked against the packs already stored there.
class PackListParser : public tools::SettingsParserBase {
 public:
  explicit PackListParser(PackList& list) : list_(list) {}

  // Reads words[0] unchecked, so the caller must pass at least one word.
  bool ParseLine(const Words& words) {
    const std::string& key = words[0];
    if (key == "background") return Size(words, list_.background_width, list_.background_height);
    if (key == "tile") return Size(words, list_.tile_width, list_.tile_height);
    if (key == "level_tile") return Size(words, list_.level_width, list_.level_height);
    if (key == "levels") return Whole(words, 1, kMostLevels, list_.levels);
    if (key == "level_grid") return ParseGrid(words);
    if (key == "level_position") return ParsePosition(words);
    if (key == "level_separator") return ParseSeparator(words);
    if (key == "show_level_number") return ParseSwitch(words, list_.show_level_number);
    // The targets are listed in the order of the words on the line: edge first, then centre.
    if (key == "felt") return Colors(words, {&list_.felt_edge, &list_.felt_centre});
    if (key == "tint_strength") return ParseStrength(words);
    if (key == "frame") return Colors(words, {&list_.frame, &list_.frame_line});
    if (key == "text_colors") return Colors(words, {&list_.text_color, &list_.score_color});
    if (key == "name_font") return Font(words, list_.name_font);
    if (key == "score_font") return Font(words, list_.score_font);
    if (key == "number_font") return Font(words, list_.number_font);
    if (key == "level_score_font") return Font(words, list_.level_score_font);
    if (key == "pack") return ParsePack(words);
    return Fail("unknown setting \"" + key + "\"");
  }

  bool Finish() {
    // Packs are the one thing without a default in PackList, so a list with no other settings is
    // still complete.
    if (list_.packs.empty()) return Fail("no \"pack\" entries");
    return true;
  }

 private:
  bool Size(const Words& words, int& width, int& height) {
    // The count is tested first, so the later words are read only when they exist. A good width is
    // already stored when the height fails, so a list must not be used after an error.
    if (words.size() != 3 || !tools::ParseSettingsWhole(words[1], 1, kLargestSide, width) ||
        !tools::ParseSettingsWhole(words[2], 1, kLargestSide, height))
      return Fail("\"" + words[0] + "\" takes WIDTH HEIGHT, each from 1 to " + std::to_string(kLargestSide));
    return true;
  }

  bool Whole(const Words& words, int min, int max, int& value) {
    if (words.size() != 2 || !tools::ParseSettingsWhole(words[1], min, max, value))
      return Fail("\"" + words[0] + "\" takes a whole number from " + std::to_string(min) + " to " +
                  std::to_string(max));
    return true;
  }

  // level_grid COLS ROWS INTERVAL-X INTERVAL-Y
  bool ParseGrid(const Words& words) {
    // Columns and rows start at 1, but a gap of 0 is allowed and puts the tiles edge to edge.
    if (words.size() != 5 || !tools::ParseSettingsWhole(words[1], 1, kMostLevels, list_.level_cols) ||
        !tools::ParseSettingsWhole(words[2], 1, kMostLevels, list_.level_rows) ||
        !tools::ParseSettingsWhole(words[3], 0, kLargestSide, list_.level_interval_x) ||
        !tools::ParseSettingsWhole(words[4], 0, kLargestSide, list_.level_interval_y))
      return Fail("usage: level_grid COLS ROWS INTERVAL-X INTERVAL-Y");
    return true;
  }

  bool ParsePosition(const Words& words) {
    // Unlike sizes, these are offsets from the middle of the screen and may be negative, down to
    // -1024.
    if (words.size() != 3 || !tools::ParseSettingsWhole(words[1], -kLargestSide, kLargestSide, list_.level_pos_x) ||
        !tools::ParseSettingsWhole(words[2], -kLargestSide, kLargestSide, list_.level_pos_y))
      return Fail("usage: level_position X Y");
    return true;
  }

  // A separator is one word; "blank" stands for a single blank.
  bool ParseSeparator(const Words& words) {
    if (words.size() != 2) return Fail("usage: level_separator TEXT (\"blank\" for one blank)");
    // The word "blank" itself can therefore not be used as a separator.
    list_.level_separator = words[1] == "blank" ? std::string(" ") : words[1];
    return true;
  }

  bool ParseSwitch(const Words& words, bool& value) {
    if (words.size() != 2 || (words[1] != "yes" && words[1] != "no"))
      return Fail("\"" + words[0] + "\" takes yes or no");
    // Only "yes" and "no" get this far, so a single comparison settles the value.
    value = words[1] == "yes";
    return true;
  }

  // Takes one colour word per target, so the same code serves settings with different numbers of
  // colours.
  bool Colors(const Words& words, std::vector<uint32_t*> values) {
    bool ok = words.size() == values.size() + 1;
    // ok starts as the count check and ends the loop at the first bad colour. Two targets need
    // three words, so words[i + 1] stays in range.
    for (size_t i = 0; ok && i < values.size(); ++i) ok = tools::ParseSettingsColor(words[i + 1], *values[i]);
    if (!ok)
      return Fail("\"" + words[0] + "\" takes " + std::to_string(values.size()) + " ARGB colours (8 hex digits)");
    return true;
  }

  bool ParseStrength(const Words& words) {
    // The same range MixColor clamps to: 0 leaves the felt as it is, 1 replaces it with the tint.
    if (words.size() != 2 || !tools::ParseSettingsNumber(words[1], 0, 1, list_.tint_strength))
      return Fail("\"tint_strength\" takes a number from 0 to 1");
    return true;
  }

  bool Font(const Words& words, std::string& font) {
    if (words.size() != 2 || !IsValidKey(words[1])) return Fail("\"" + words[0] + "\" takes a font name");
    font = words[1];
    return true;
  }

  // pack FOLDER NAME-KEY TINT SCORE-TO-WIN, in play order.
  bool ParsePack(const Words& words) {
    // Filled locally and appended only after the last check, so a refused line adds no half-filled
    // pack to the list.
    PackEntry pack;
    if (words.size() != 5 || !tools::ParseSettingsColor(words[3], pack.tint) ||
        !tools::ParseSettingsWhole(words[4], 0, kHighestScore, pack.score_to_win))
      return Fail("usage: pack FOLDER NAME-KEY TINT SCORE-TO-WIN");
    // The position this pack will take, counted from 1: with two packs stored n is 3, and the
    // folder must be PackFolderName(3).
    const int n = static_cast<int>(list_.packs.size()) + 1;
    if (n > kMostPacks) return Fail("more than " + std::to_string(kMostPacks) + " packs");
    // The catalogue stops at the first missing folder, so the folders are
    // numbered without gaps in the order of the list.
    if (words[1] != PackFolderName(n)) return Fail("pack " + std::to_string(n) + " must be " + PackFolderName(n));
    if (!IsValidKey(words[2])) return Fail("pack names use a-z, 0-9 and _, starting with a letter");
    // The key also identifies the pack in the progress records, so two packs sharing one would
    // share their progress.
    for (const PackEntry& other : list_.packs) {
      if (other.name_key == words[2]) return Fail("pack name \"" + words[2] + "\" given twice");
    }
    pack.folder = words[1];
    pack.name_key = words[2];
    list_.packs.push_back(pack);
    return true;
  }

  // The caller's list, not a copy; it must outlive the parser.
  PackList& list_;
};

}  // namespace

bool ParsePackList(const std::string& text, PackList& list, std::string& error) {
  return tools::ParseSettingsText<PackListParser>(text, list, error);
}

bool LoadPackList(const std::string& path, PackList& list, std::string& error) {
  return tools::LoadSettingsText<PackListParser>(path, list, error);
}

uint32_t MixColor(uint32_t from, uint32_t to, double amount) {
  // Keeps each mixed channel within 0 to 255; a larger value would spill into the neighbouring
  // channel when shifted.
  amount = std::clamp(amount, 0.0, 1.0);
  uint32_t result = from & 0xFF000000u;
  // Shifts 0, 8 and 16 visit blue, green and red; alpha was already taken from `from`.
  for (int shift = 0; shift <= 16; shift += 8) {
    // Held as doubles because b - a is negative when the target channel is darker; unsigned values
    // would wrap around.
    const double a = (from >> shift) & 0xFF;
    const double b = (to >> shift) & 0xFF;
    // Rounds to the nearest step: from 30 to 255 with amount 0.25 gives 86.25, stored as 86.
    result |= static_cast<uint32_t>(std::lround(a + (b - a) * amount)) << shift;
  }
  return result;
}

}  // namespace packgen
