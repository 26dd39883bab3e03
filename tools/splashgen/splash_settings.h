#pragma once
// The recipe of the loading screen's pictures (splashes.cfg): fonts, texts,
// colours, the fanned hand and the turning card. The cards themselves come
// from a sheet recipe of the card generator (tools/cardgen/cards.cfg), so
// they are the game's own cards.
#include <cstdint>
#include <string>
#include <vector>

namespace splashgen {

// A card of the pictures, as its cell on a card sheet: suit row (spades,
// clubs, hearts, diamonds) and rank column (two to ace).
struct CardCell {
  int suit = 0;
  int rank = 0;
  int Index() const { return suit * 13 + rank; }
};

struct SplashSettings {
  std::string title_face, text_face;  // file names in the card recipe's faces folder
  std::string title;                  // the game's name, UTF-8
  std::string mark;                   // the engine's mark
  std::string mark_note;              // the line under the mark
  uint32_t felt_edge = 0, felt_centre = 0;
  uint32_t mark_edge = 0, mark_centre = 0;
  uint32_t title_colour = 0, gold = 0, shadow = 0, note_colour = 0;
  std::string sheet;  // the card sheet recipe the cards are cut from
  std::vector<CardCell> hand;
  CardCell turn_card;
  int turn_back = 0;  // back index 0 to 12
  int turn_frames = 0;
};

// "AS", "10H", "QC": false for anything else.
bool ParseCardCell(const std::string& word, CardCell& out);

// UTF-8 to UTF-32; false for malformed bytes.
bool DecodeUtf8(const std::string& text, std::u32string& out);

// Reads the recipe; false with a message naming the file and line.
bool LoadSplashSettings(const std::string& path, SplashSettings& settings, std::string& error);
bool ParseSplashSettings(const std::string& text, SplashSettings& settings, std::string& error);

}  // namespace splashgen
