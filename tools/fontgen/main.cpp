// fontgen: makes the game's bitmap fonts from outline fonts.
// Usage: fontgen SETTINGS-FILE OUTPUT-FOLDER
#include <cstdio>
#include <string>
#include <vector>

#include "tools/fontgen/font_generator.h"
#include "tools/fontgen/font_settings.h"

// Exits with 2 for a wrong argument count, 1 when a step fails and 0 on success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SETTINGS-FILE OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  fontgen::FontSettings settings;
  std::vector<fontgen::GeneratedFile> files;
  std::string error;
  // The steps short-circuit: the first failure skips the rest, so error is that step's message and
  // WriteFontSet runs only on a generated set.
  if (!fontgen::LoadFontSettings(argv[1], settings, error) ||
      !fontgen::GenerateFontSet(settings, files, error) ||
      !fontgen::WriteFontSet(files, argv[2], error)) {
    std::fprintf(stderr, "fontgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
