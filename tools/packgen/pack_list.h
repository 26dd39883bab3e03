#pragma once
// The pack list of the pack generator: every level pack of the game in play
// order, with its name key, tint and winning score, and the look that every
// pack shares (picture sizes, felt colours, fonts, the level grid).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/pack_names.h"

namespace packgen {

struct PackEntry {
  // Folder of the pack inside the resource folder: Pack01, Pack02, ...
  std::string folder;
  // The pack's name: its string-table key and its key in the progress records.
  std::string name_key;
  // RGB colour the pack's felt leans towards (alpha ignored).
  uint32_t tint = 0;
  // Pack score needed to win the pack ("score_2_win").
  int score_to_win = 0;
};

struct PackList {
  int background_width = 1024;
  int background_height = 768;
  int tile_width = 224;
  int tile_height = 168;
  int level_width = 160;
  int level_height = 144;
  // Levels in every pack, Level01.xml ... LevelNN.xml.
  int levels = 10;
  // The levels grid: columns, rows, gaps, and the grid's centre from the
  // middle of the levels screen.
  int level_cols = 5;
  int level_rows = 2;
  int level_interval_x = 24;
  int level_interval_y = 24;
  int level_pos_x = 0;
  int level_pos_y = 24;
  // Text between the parts of a level's score text.
  std::string level_separator = " ";
  bool show_level_number = true;
  // Felt of the tables at the edge and at the lighter centre (ARGB).
  uint32_t felt_edge = 0xFF1E5A34u;
  uint32_t felt_centre = 0xFF2A7045u;
  // How far, 0 to 1, a pack's tint moves its felt.
  double tint_strength = 0.25;
  // Frame of the pack tiles.
  uint32_t frame = 0xFF6B4423u;
  uint32_t frame_line = 0xFFF2C14Eu;
  uint32_t text_color = 0xFFFFFFFFu;
  uint32_t score_color = 0xFFF2C14Eu;
  // Fonts of the data set (font_small.xml with font_small.png, ...).
  std::string name_font = "font_small_bold";
  std::string score_font = "font_med_bold";
  std::string number_font = "font_big_bold";
  std::string level_score_font = "font_small";
  std::vector<PackEntry> packs;
};

// Reads the pack list text; false with a message naming the line otherwise.
bool ParsePackList(const std::string& text, PackList& list, std::string& error);
bool LoadPackList(const std::string& path, PackList& list, std::string& error);

using tools::LevelFileName;
using tools::PackFolderName;

// The colour channel-wise a fraction `amount` of the way from `from` to `to`,
// with the alpha of `from`.
uint32_t MixColor(uint32_t from, uint32_t to, double amount);

}  // namespace packgen
