#pragma once
// The recipe of the loading screen's pictures (splashes.cfg): fonts, texts,
// colours, the fanned hand and the turning card.
#include <cstdint>
#include <string>
#include <vector>

namespace splashgen {

// A card of the pictures: its rank text ("A", "10", "K") and suit.
struct CardName {
  std::string rank;
  char suit = 'S';  // S, H, C or D
};

struct SplashSettings {
  std::string faces;  // folder of the outline fonts
  std::string title_face, text_face, index_face, suit_face;
  std::string title;      // the game's name, UTF-8
  std::string mark;       // the engine's mark
  std::string mark_note;  // the line under the mark
  uint32_t felt_edge = 0, felt_centre = 0;
  uint32_t mark_edge = 0, mark_centre = 0;
  uint32_t title_colour = 0, gold = 0, shadow = 0, note_colour = 0;
  uint32_t card_face = 0, card_outline = 0, back_light = 0, back_dark = 0, red = 0, black = 0;
  std::vector<CardName> hand;
  CardName turn_card;
  int turn_frames = 0;
};

// Reads the recipe; false with a message naming the file and line.
bool LoadSplashSettings(const std::string& path, SplashSettings& settings, std::string& error);
bool ParseSplashSettings(const std::string& text, SplashSettings& settings, std::string& error);

}  // namespace splashgen
