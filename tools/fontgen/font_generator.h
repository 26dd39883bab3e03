#pragma once
// Makes the whole font set of the settings: per font an atlas image, its
// description, optionally a glyph-font description, and the font list.
#include <string>
#include <vector>

#include "tools/fontgen/font_settings.h"

namespace fontgen {

// One output file: its name inside the font folder and its bytes.
struct GeneratedFile {
  std::string name;
  std::string bytes;
};

// The font list's file name, as the game's data loading asks for it.
constexpr const char* kFontListFile = "fonts.xml";

// Renders and describes every font of `settings`. The output depends only on
// the settings and the face files, so two runs give the same bytes.
bool GenerateFontSet(const FontSettings& settings, std::vector<GeneratedFile>& files,
                     std::string& error);

// Writes the files into `folder`, creating it when missing.
bool WriteFontSet(const std::vector<GeneratedFile>& files, const std::string& folder,
                  std::string& error);

}  // namespace fontgen
