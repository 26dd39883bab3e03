#pragma once
// The settings file of the card-sheet generator: the sheet geometry, the
// colours, the 13 backs and one recipe per sheet.
#include <cstdint>
#include <string>
#include <vector>

namespace cardgen {

// The patterns a back can carry.
enum class BackPattern { Lattice, Checks, Dots, Stripes, Diamonds, Rings, Waves, Scales };

struct BackRecipe {
  BackPattern pattern = BackPattern::Lattice;
  uint32_t base = 0;    // ARGB
  uint32_t accent = 0;  // ARGB
};

// How the value cells are laid out.
enum class FaceLayout { Classic, Large };

struct SheetRecipe {
  std::string name;
  FaceLayout layout = FaceLayout::Classic;
  int index_size = 0;     // pixel size of the rank glyphs
  uint32_t ink[4] = {};   // ARGB per suit: spades, clubs, hearts, diamonds
};

struct CardSettings {
  std::string repository;
  std::string faces_dir;
  std::string index_face;
  std::string suit_face;
  int cell_width = 80;
  int cell_height = 112;
  int inset = 4;
  int radius = 6;
  uint32_t face = 0xFFFCFCF8u;
  uint32_t outline = 0xFF2B2B2Bu;
  uint32_t special_face = 0xFFF8E6A6u;
  uint32_t special_frame = 0xFFC9961Au;
  uint32_t highlight = 0xFFFFD23Cu;
  uint32_t gold = 0xFFF2C14Eu;
  std::vector<BackRecipe> backs;  // exactly 13
  std::vector<SheetRecipe> sheets;
};

// The grid every sheet has.
constexpr int kColumns = 13;
constexpr int kRows = 6;
constexpr int kBackCount = 13;

// Reads the settings text; false with a message naming the line otherwise.
bool ParseCardSettings(const std::string& text, CardSettings& settings, std::string& error);
bool LoadCardSettings(const std::string& path, CardSettings& settings, std::string& error);

}  // namespace cardgen
