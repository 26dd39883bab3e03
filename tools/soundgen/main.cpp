// soundgen: makes the data set's sounds and music from their recipes.
// Usage: soundgen SETTINGS-FILE OUTPUT-FOLDER
#include <cstdio>
#include <string>

#include "tools/common/output_file.h"
#include "tools/soundgen/ogg_encoder.h"
#include "tools/soundgen/sound_recipe.h"
#include "tools/soundgen/synthesizer.h"

// Returns 2 for a wrong call and 1 for any failure. The first failing sound ends the run; files
// written before it stay in the folder.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SETTINGS-FILE OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  soundgen::SoundSettings settings;
  std::string error;
  if (!soundgen::LoadSoundSettings(argv[1], settings, error)) {
    std::fprintf(stderr, "soundgen: %s\n", error.c_str());
    return 1;
  }
  for (const soundgen::SoundRecipe& recipe : settings.sounds) {
    std::string ogg;
    // The same rate goes to the renderer and the encoder; if they differed, the sound would play
    // at the wrong speed and pitch.
    const auto samples = soundgen::RenderSound(recipe, settings.rate);
    const std::string path = std::string(argv[2]) + "/" + recipe.name + ".ogg";
    // The whole file is built in memory first, so a sound the encoder refuses never reaches
    // WriteOutputFile.
    if (!soundgen::EncodeOggVorbis(samples, recipe.channels, settings.rate, settings.quality, ogg,
                                   error)) {
      std::fprintf(stderr, "soundgen: %s: %s\n", recipe.name.c_str(), error.c_str());
      return 1;
    }
    if (!tools::WriteOutputFile(path, ogg)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
