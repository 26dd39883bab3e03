/*
 * Each line of the settings text arrives at ParseLine as words, and the first word picks the field
 * to fill or the recipe to append. Values are checked for count, form and range as they are read,
 * and every refusal goes through Fail with a message. Finish holds the checks that need more than
 * one line, such as the number of backs and the inset against the cell. The two public functions
 * pass this parser to the shared settings templates.
 */
#include "tools/cardgen/card_settings.h"

#include <map>

#include "tools/common/settings_file.h"

namespace cardgen {
namespace {

// An ARGB word of exactly eight hexadecimal digits.
bool ParseColour(const std::string& text, uint32_t& colour) {
  // Eight digits of four bits fill the 32-bit word exactly, so the shifts below cannot push a
  // digit out.
  if (text.size() != 8) return false;
  uint32_t value = 0;
  for (char c : text) {
    int digit = 0;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else return false;
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  // Written only after the whole word has passed, so a bad colour leaves the target as it was.
  colour = value;
  return true;
}

class Parser : public tools::SettingsParserBase {
 public:
  // Values go straight into the caller's settings, which must outlive the parser.
  explicit Parser(CardSettings& settings) : settings_(settings) {}

  // Needs at least one word. A repeated plain key overwrites the earlier value, while "back" and
  // "sheet" add an entry each time.
  bool ParseLine(const std::vector<std::string>& words) {
    const std::string& key = words[0];
    if (key == "repository") return TakeOneValue(words, settings_.repository);
    if (key == "faces") return TakeOneValue(words, settings_.faces_dir);
    if (key == "index_face") return TakeOneValue(words, settings_.index_face);
    if (key == "suit_face") return TakeOneValue(words, settings_.suit_face);
    if (key == "cell") {
      if (words.size() != 3) return Fail("\"cell\" takes a width and a height");
      // The width is stored before the height is looked at, so a bad height still leaves the new
      // width behind.
      return Number(words[1], 16, 1024, settings_.cell_width) &&
             Number(words[2], 16, 1024, settings_.cell_height);
    }
    if (key == "inset") return words.size() == 2 ? Number(words[1], 1, 32, settings_.inset) : Fail("\"inset\" takes one value");
    // Zero is allowed here and gives square corners; the inset must be at least 1.
    if (key == "radius") return words.size() == 2 ? Number(words[1], 0, 32, settings_.radius) : Fail("\"radius\" takes one value");
    // Maps each key to a member of CardSettings, so the six colours share one branch. A new colour
    // needs only a field and an entry here.
    static const std::map<std::string, uint32_t CardSettings::*> colours = {
        {"face", &CardSettings::face},           {"outline", &CardSettings::outline},
        {"special_face", &CardSettings::special_face}, {"special_frame", &CardSettings::special_frame},
        {"highlight", &CardSettings::highlight}, {"gold", &CardSettings::gold}};
    const auto colour = colours.find(key);
    if (colour != colours.end()) {
      if (words.size() != 2) return Fail("\"" + key + "\" takes one colour");
      return Colour(words[1], settings_.*(colour->second));
    }
    if (key == "back") return ParseBack(words);
    if (key == "sheet") return ParseSheet(words);
    return Fail("unknown setting \"" + key + "\"");
  }

  bool Finish() {
    if (settings_.repository.empty()) return Fail("no \"repository\"");
    if (settings_.faces_dir.empty() || settings_.index_face.empty() || settings_.suit_face.empty())
      return Fail("the font folder and both faces must be named (\"faces\", \"index_face\", \"suit_face\")");
    // PaintSheet indexes the backs from 0 to kBackCount - 1 without a check of its own, so it
    // relies on this one.
    if (static_cast<int>(settings_.backs.size()) != kBackCount)
      return Fail("there must be exactly " + std::to_string(kBackCount) + " backs, not " +
                  std::to_string(settings_.backs.size()));
    if (settings_.sheets.empty()) return Fail("no \"sheet\"");
    // Tested here because the lines may come in either order. An inset of 32 passes its own range,
    // yet in a cell 64 wide it takes 2 * 32 = 64 pixels and leaves nothing.
    if (2 * settings_.inset >= settings_.cell_width || 2 * settings_.inset >= settings_.cell_height)
      return Fail("the inset leaves no card in the cell");
    return true;
  }

 private:
  bool Number(const std::string& word, int min, int max, int& out) {
    double value = 0.0;
    // Comparing with the truncated value refuses fractions: 4.5 becomes 4 and differs.
    if (!tools::ParseSettingsNumber(word, min, max, value) || value != static_cast<int>(value))
      return Fail("\"" + word + "\" is not a whole number from " + std::to_string(min) + " to " +
                  std::to_string(max));
    out = static_cast<int>(value);
    return true;
  }

  bool Colour(const std::string& word, uint32_t& out) {
    if (!ParseColour(word, out)) return Fail("\"" + word + "\" is not an ARGB colour (8 hexadecimal digits)");
    return true;
  }

  // The order of the "back" lines matters: PaintSheet gives the first one the first back cell, and
  // so on. A recipe is added only once its pattern and both colours have passed.
  bool ParseBack(const std::vector<std::string>& words) {
    if (words.size() != 4) return Fail("\"back\" takes a pattern and two colours");
    static const std::map<std::string, BackPattern> patterns = {
        {"lattice", BackPattern::Lattice}, {"checks", BackPattern::Checks},
        {"dots", BackPattern::Dots},       {"stripes", BackPattern::Stripes},
        {"diamonds", BackPattern::Diamonds}, {"rings", BackPattern::Rings},
        {"waves", BackPattern::Waves},     {"scales", BackPattern::Scales}};
    const auto pattern = patterns.find(words[1]);
    if (pattern == patterns.end()) return Fail("unknown back pattern \"" + words[1] + "\"");
    BackRecipe back;
    back.pattern = pattern->second;
    if (!Colour(words[2], back.base) || !Colour(words[3], back.accent)) return false;
    settings_.backs.push_back(back);
    return true;
  }

  bool ParseSheet(const std::vector<std::string>& words) {
    if (words.size() != 8) return Fail("\"sheet\" takes a name, a layout, an index size and four colours");
    SheetRecipe sheet;
    sheet.name = words[1];
    for (const SheetRecipe& other : settings_.sheets) {
      // The name becomes the file name of the sheet's PNG, so a second sheet of the same name
      // would overwrite the first.
      if (other.name == sheet.name) return Fail("sheet \"" + sheet.name + "\" is named twice");
    }
    if (words[2] == "classic") sheet.layout = FaceLayout::Classic;
    else if (words[2] == "large") sheet.layout = FaceLayout::Large;
    else return Fail("unknown layout \"" + words[2] + "\"");
    if (!Number(words[3], 6, 64, sheet.index_size)) return false;
    // Words 4 to 7 become suits 0 to 3, the same numbering the painter gets from value / 13.
    for (int suit = 0; suit < 4; ++suit) {
      if (!Colour(words[4 + suit], sheet.ink[suit])) return false;
    }
    settings_.sheets.push_back(sheet);
    return true;
  }

  CardSettings& settings_;
};

}  // namespace

bool ParseCardSettings(const std::string& text, CardSettings& settings, std::string& error) {
  return tools::ParseSettingsText<Parser>(text, settings, error);
}

bool LoadCardSettings(const std::string& path, CardSettings& settings, std::string& error) {
  return tools::LoadSettingsText<Parser>(path, settings, error);
}

}  // namespace cardgen
