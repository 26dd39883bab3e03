/*
 * Reads the font settings text into a FontSettings, checking each value as it is read. The shared
 * line reader calls ParseLine for each line that has words, which picks a handler by the first
 * word, and calls Finish once after the last line. Code points gather in a set meanwhile and reach
 * the settings only in Finish, so they are missing from the result when parsing fails.
 */
#include "tools/fontgen/font_settings.h"

#include <algorithm>
#include <set>

#include "tools/common/settings_file.h"

namespace fontgen {
namespace {

constexpr uint32_t kQuestionMark = 0x3F;
constexpr uint32_t kLastCodePoint = 0x10FFFF;

// The whole word must be the number: "12px" stops after two characters and fails. Eight characters
// are enough for every limit used here, and a value too big for long throws and is caught. The
// output may be overwritten even when the result is false.
bool ParseInt(const std::string& text, int base, long min, long max, long& value) {
  if (text.empty() || text.size() > 8) return false;
  size_t used = 0;
  try {
    value = std::stol(text, &used, base);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size() && value >= min && value <= max;
}

// A font name becomes a resource name and part of file names: no blanks,
// no folder separators.
bool IsValidName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-';
  });
}

// A face file is a plain name inside the faces folder, so "/" and the two dot names are refused.
bool IsValidFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// Writes straight into the caller's settings, which must outlive the parser and keep the values
// read before a failing line.
class SettingsParser : public tools::SettingsParserBase {
 public:
  explicit SettingsParser(FontSettings& settings) : settings_(settings) {}

  // Parses one line of words; false with the error set when it is not valid.
  bool ParseLine(const std::vector<std::string>& words) {
    const std::string& key = words[0];
    // A repeated "repository", "faces" or "spacing" line replaces the earlier value, while "range"
    // and "font" lines add up.
    if (key == "repository") return TakeOneValue(words, settings_.repository);
    if (key == "faces") return TakeOneValue(words, settings_.faces_dir);
    if (key == "spacing") return ParseSpacing(words);
    if (key == "range") return ParseRange(words);
    if (key == "font") return ParseFont(words);
    return Fail("unknown setting \"" + key + "\"");
  }

  // Checks what the whole file must give; false with the error set otherwise.
  bool Finish() {
    if (settings_.repository.empty()) return Fail("no \"repository\" setting");
    if (settings_.faces_dir.empty()) return Fail("no \"faces\" setting");
    if (settings_.fonts.empty()) return Fail("no \"font\" entries");
    if (!codes_.count(kQuestionMark))
      return Fail("the code points must include \"?\" (003F), the stand-in for missing characters");
    // The set yields ascending codes without duplicates, so the order of the range lines does not
    // matter: 0041 to 0043 and 0042 to 0044 give 0041 to 0044 once each.
    settings_.code_points.assign(codes_.begin(), codes_.end());
    return true;
  }

 private:
  bool ParseSpacing(const std::vector<std::string>& words) {
    long value = 0;
    if (words.size() != 2 || !ParseInt(words[1], 10, 0, 16, value))
      return Fail("\"spacing\" takes one number from 0 to 16");
    settings_.spacing = static_cast<int>(value);
    return true;
  }

  bool ParseRange(const std::vector<std::string>& words) {
    long first = 0, last = 0;
    // Starting at 0020 keeps out the control characters below the blank.
    if (words.size() != 3 || !ParseInt(words[1], 16, 0x20, kLastCodePoint, first) ||
        !ParseInt(words[2], 16, 0x20, kLastCodePoint, last) || first > last)
      return Fail("\"range\" takes two hexadecimal code points from 0020, first <= last");
    // Both ends are included: 0020 to 007E adds 95 codes.
    for (long code = first; code <= last; ++code) codes_.insert(static_cast<uint32_t>(code));
    return true;
  }

  bool ParseFont(const std::vector<std::string>& words) {
    long size = 0;
    if (words.size() < 4 || words.size() > 5)
      return Fail("\"font\" takes a name, a face file, a pixel size and optionally \"glyph\"");
    if (!IsValidName(words[1])) return Fail("font name \"" + words[1] + "\" is not valid");
    if (!IsValidFileName(words[2])) return Fail("face file \"" + words[2] + "\" is not valid");
    if (!ParseInt(words[3], 10, 4, 256, size)) return Fail("a pixel size is from 4 to 256");
    if (words.size() == 5 && words[4] != "glyph")
      return Fail("unknown font option \"" + words[4] + "\"");
    // Output files are named after the font, so a second font of the same name would overwrite the
    // first one's files.
    for (const FontEntry& font : settings_.fonts)
      if (font.name == words[1]) return Fail("font \"" + words[1] + "\" is named twice");
    // A fifth word can only be "glyph" by now, so the word count alone decides the option.
    settings_.fonts.push_back(FontEntry{words[1], words[2], static_cast<int>(size), words.size() == 5});
    return true;
  }

  FontSettings& settings_;
  std::set<uint32_t> codes_;
};

}  // namespace

// Starts from default settings, so nothing the caller had in them survives.
bool ParseFontSettings(const std::string& text, FontSettings& settings, std::string& error) {
  return tools::ParseSettingsText<SettingsParser>(text, settings, error);
}

bool LoadFontSettings(const std::string& path, FontSettings& settings, std::string& error) {
  return tools::LoadSettingsText<SettingsParser>(path, settings, error);
}

}  // namespace fontgen
