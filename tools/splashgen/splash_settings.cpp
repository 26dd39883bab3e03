/*
 * Fills a SplashSettings from the recipe's text, one setting to a line. The shared settings reader
 * is instantiated with Parser, whose ParseLine takes a line already split into words, with the key
 * first, and stores the values straight into the caller's settings. Finish then refuses a recipe
 * in which a setting is absent, so after a success every field comes from the text. A failure can
 * leave the settings partly filled. ParseCardCell and DecodeUtf8 are also open to other code.
 */
#include "tools/splashgen/splash_settings.h"

#include <map>

#include "tools/common/settings_file.h"

namespace splashgen {
namespace {

class Parser : public tools::SettingsParserBase {
 public:
  explicit Parser(SplashSettings& settings) : s_(settings) {}

  // Needs at least one word, as the key is read without a check.
  bool ParseLine(const std::vector<std::string>& words) {
    const std::string& key = words[0];
    // Looking up a new key inserts it as false, so only a repeat stops here. The key is marked
    // before its values are checked.
    if (seen_[key]) return Fail("\"" + key + "\" given twice");
    seen_[key] = true;
    // These tables map a key to the fields it fills, so a new setting of one of these shapes needs
    // an entry here and its name in Finish.
    const std::map<std::string, std::string*> one = {
        {"title_face", &s_.title_face}, {"text_face", &s_.text_face}, {"sheet", &s_.sheet}};
    const std::map<std::string, std::string*> texts = {
        {"title", &s_.title}, {"mark", &s_.mark}, {"mark_note", &s_.mark_note}};
    // The length of each list is also the number of colours the key must have: "felt" takes two,
    // the edge first and then the centre.
    const std::map<std::string, std::vector<uint32_t*>> colours = {
        {"felt", {&s_.felt_edge, &s_.felt_centre}},
        {"mark_back", {&s_.mark_edge, &s_.mark_centre}},
        {"title_colour", {&s_.title_colour}},
        {"gold", {&s_.gold}},
        {"shadow", {&s_.shadow}},
        {"note_colour", {&s_.note_colour}}};
    if (const auto found = one.find(key); found != one.end()) return TakeOneValue(words, *found->second);
    if (const auto text = texts.find(key); text != texts.end()) {
      if (words.size() < 2) return Fail("\"" + key + "\" takes a text");
      // The words are joined again with single blanks, so a title may hold several words without
      // quotes.
      std::string joined = words[1];
      for (size_t i = 2; i < words.size(); ++i) joined += " " + words[i];
      std::u32string decoded;
      // Decoding serves only as a check here; the field keeps the UTF-8 bytes.
      if (!DecodeUtf8(joined, decoded)) return Fail("\"" + key + "\" is not UTF-8");
      *text->second = joined;
      return true;
    }
    if (const auto colour = colours.find(key); colour != colours.end()) {
      if (words.size() != colour->second.size() + 1)
        return Fail("\"" + key + "\" takes " + std::to_string(colour->second.size()) + " colour(s)");
      for (size_t i = 0; i < colour->second.size(); ++i)
        if (!tools::ParseSettingsColor(words[i + 1], *colour->second[i])) return Fail("not an ARGB colour: " + words[i + 1]);
      return true;
    }
    if (key == "hand") {
      // The key counts as a word, so 14 words are 13 cards.
      if (words.size() < 2 || words.size() > 14) return Fail("a hand holds 1 to 13 cards");
      for (size_t i = 1; i < words.size(); ++i) {
        CardCell card;
        if (!ParseCardCell(words[i], card)) return Fail("not a card: " + words[i]);
        s_.hand.push_back(card);
      }
      return true;
    }
    if (key == "turn_card") {
      // The word count is tested first, which keeps words[1] and words[2] within range.
      if (words.size() != 3 || !ParseCardCell(words[1], s_.turn_card) || !tools::ParseSettingsWhole(words[2], 0, 12, s_.turn_back))
        return Fail("\"turn_card\" takes a card and a back index from 0 to 12");
      return true;
    }
    if (key == "turn_frames") {
      if (words.size() != 2 || !tools::ParseSettingsWhole(words[1], 2, 32, s_.turn_frames))
        return Fail("\"turn_frames\" takes a whole number from 2 to 32");
      return true;
    }
    return Fail("unknown setting \"" + key + "\"");
  }

  bool Finish() {
    // Must name each key that ParseLine accepts. The first absent one in this order is reported.
    for (const char* key : {"title_face", "text_face", "title", "mark", "mark_note", "felt", "mark_back",
                            "title_colour", "gold", "shadow", "note_colour", "sheet", "hand", "turn_card",
                            "turn_frames"})
      if (!seen_[key]) return Fail(std::string("missing setting \"") + key + "\"");
    return true;
  }

 private:
  SplashSettings& s_;
  std::map<std::string, bool> seen_;
};

}  // namespace

bool ParseCardCell(const std::string& word, CardCell& out) {
  // Only the rank "10" makes a word of three characters.
  if (word.size() < 2 || word.size() > 3) return false;
  static const std::string kSuits = "SCHD";
  // The position in "SCHD" is the suit row of the sheet, so the order of the letters matters.
  const size_t suit = kSuits.find(word.back());
  if (suit == std::string::npos) return false;
  static const char* const kRanks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  const std::string rank = word.substr(0, word.size() - 1);
  for (int r = 0; r < 13; ++r)
    if (rank == kRanks[r]) {
      // "10H" gives suit 2 and rank 8, which Index() turns into cell 2 * 13 + 8 = 34. On failure
      // `out` is left as it was.
      out = CardCell{static_cast<int>(suit), r};
      return true;
    }
  return false;
}

bool DecodeUtf8(const std::string& text, std::u32string& out) {
  // On failure `out` keeps the characters decoded before the malformed byte.
  out.clear();
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    char32_t code = 0;
    if (byte < 0x80) {
      code = byte;
    } else if ((byte & 0xE0) == 0xC0) {
      code = byte & 0x1Fu, extra = 1;
    } else if ((byte & 0xF0) == 0xE0) {
      code = byte & 0x0Fu, extra = 2;
    } else if ((byte & 0xF8) == 0xF0) {
      code = byte & 0x07u, extra = 3;
    } else {
      return false;
    }
    // The last continuation byte, at i + extra, must lie inside the text; a sequence cut off by
    // the end is refused before it is read.
    if (i + extra >= text.size() && extra > 0) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each continuation byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      code = (code << 6) | (next & 0x3Fu);
    }
    out.push_back(code);
    i += extra + 1;
  }
  return true;
}

bool ParseSplashSettings(const std::string& text, SplashSettings& settings, std::string& error) {
  return tools::ParseSettingsText<Parser>(text, settings, error);
}

bool LoadSplashSettings(const std::string& path, SplashSettings& settings, std::string& error) {
  return tools::LoadSettingsText<Parser>(path, settings, error);
}

}  // namespace splashgen
