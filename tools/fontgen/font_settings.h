#pragma once
// The settings file of the font generator: where the outline fonts are, which
// code points every font covers, and the list of fonts to make.
#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

// One font of the set: its name for lookups (also the base of its file
// names), the outline font file inside the faces folder and the pixel size.
struct FontEntry {
  std::string name;
  std::string face_file;
  int pixel_size = 0;
  // Also write a glyph-font description (NAME_glyph.xml) for the edit widgets.
  bool glyph_description = false;
};

struct FontSettings {
  // Repository name under which the game mounts the font folder; the font
  // list names every file as "<repository> <file>".
  std::string repository;
  // Folder holding the outline font files.
  std::string faces_dir;
  // Transparent pixels between glyph boxes and along the atlas edges, so
  // that filtered sampling never picks up a neighbour.
  int spacing = 2;
  // Every font covers these code points, ascending and without repeats.
  std::vector<uint32_t> code_points;
  std::vector<FontEntry> fonts;
};

// Reads the settings text. On failure returns false and sets error to a
// message naming the offending line.
bool ParseFontSettings(const std::string& text, FontSettings& settings, std::string& error);

// Reads the settings from a file; false with a message when it cannot be read
// or parsed.
bool LoadFontSettings(const std::string& path, FontSettings& settings, std::string& error);

}  // namespace fontgen
