#include "tools/splashgen/splash_settings.h"

#include <map>

#include "tools/common/settings_file.h"

namespace splashgen {
namespace {

bool ParseColour(const std::string& word, uint32_t& out) {
  if (word.size() != 8 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
  out = static_cast<uint32_t>(std::stoul(word, nullptr, 16));
  return true;
}

bool ParseCard(const std::string& word, CardName& out) {
  if (word.size() < 2 || word.size() > 3) return false;
  const char suit = word.back();
  if (suit != 'S' && suit != 'H' && suit != 'C' && suit != 'D') return false;
  const std::string rank = word.substr(0, word.size() - 1);
  static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (const char* known : kRanks)
    if (rank == known) {
      out = CardName{rank, suit};
      return true;
    }
  return false;
}

class Parser : public tools::SettingsParserBase {
 public:
  explicit Parser(SplashSettings& settings) : s_(settings) {}

  bool ParseLine(const std::vector<std::string>& words) {
    const std::string& key = words[0];
    seen_[key] = true;
    const std::map<std::string, std::string*> words_one = {
        {"faces", &s_.faces},         {"title_face", &s_.title_face}, {"text_face", &s_.text_face},
        {"index_face", &s_.index_face}, {"suit_face", &s_.suit_face}};
    const std::map<std::string, std::string*> texts = {
        {"title", &s_.title}, {"mark", &s_.mark}, {"mark_note", &s_.mark_note}};
    const std::map<std::string, std::vector<uint32_t*>> colours = {
        {"felt", {&s_.felt_edge, &s_.felt_centre}},
        {"mark_back", {&s_.mark_edge, &s_.mark_centre}},
        {"title_colour", {&s_.title_colour}},
        {"gold", {&s_.gold}},
        {"shadow", {&s_.shadow}},
        {"note_colour", {&s_.note_colour}},
        {"card_face", {&s_.card_face}},
        {"card_outline", {&s_.card_outline}},
        {"card_back", {&s_.back_light, &s_.back_dark}},
        {"suits", {&s_.red, &s_.black}}};
    if (const auto one = words_one.find(key); one != words_one.end()) return TakeOneValue(words, *one->second);
    if (const auto text = texts.find(key); text != texts.end()) {
      if (words.size() < 2) return Fail("\"" + key + "\" takes a text");
      std::string joined;
      for (size_t i = 1; i < words.size(); ++i) joined += (i > 1 ? " " : "") + words[i];
      *text->second = joined;
      return true;
    }
    if (const auto colour = colours.find(key); colour != colours.end()) {
      if (words.size() != colour->second.size() + 1)
        return Fail("\"" + key + "\" takes " + std::to_string(colour->second.size()) + " colour(s)");
      for (size_t i = 0; i < colour->second.size(); ++i)
        if (!ParseColour(words[i + 1], *colour->second[i])) return Fail("not an ARGB colour: " + words[i + 1]);
      return true;
    }
    if (key == "hand") {
      s_.hand.clear();
      for (size_t i = 1; i < words.size(); ++i) {
        CardName card;
        if (!ParseCard(words[i], card)) return Fail("not a card: " + words[i]);
        s_.hand.push_back(card);
      }
      if (s_.hand.empty() || s_.hand.size() > 13) return Fail("a hand holds 1 to 13 cards");
      return true;
    }
    if (key == "turn_card") {
      if (words.size() != 2 || !ParseCard(words[1], s_.turn_card)) return Fail("\"turn_card\" takes one card");
      return true;
    }
    if (key == "turn_frames") {
      double value = 0.0;
      if (words.size() != 2 || !tools::ParseSettingsNumber(words[1], 2, 32, value) || value != static_cast<int>(value))
        return Fail("\"turn_frames\" takes a whole number from 2 to 32");
      s_.turn_frames = static_cast<int>(value);
      return true;
    }
    return Fail("unknown setting \"" + key + "\"");
  }

  bool Finish() {
    for (const char* key : {"faces", "title_face", "text_face", "index_face", "suit_face", "title", "mark",
                            "mark_note", "felt", "mark_back", "title_colour", "gold", "shadow", "note_colour",
                            "card_face", "card_outline", "card_back", "suits", "hand", "turn_card", "turn_frames"})
      if (!seen_[key]) return Fail(std::string("missing setting \"") + key + "\"");
    return true;
  }

 private:
  SplashSettings& s_;
  std::map<std::string, bool> seen_;
};

}  // namespace

bool ParseSplashSettings(const std::string& text, SplashSettings& settings, std::string& error) {
  return tools::ParseSettingsText<Parser>(text, settings, error);
}

bool LoadSplashSettings(const std::string& path, SplashSettings& settings, std::string& error) {
  return tools::LoadSettingsText<Parser>(path, settings, error);
}

}  // namespace splashgen
