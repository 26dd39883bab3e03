#pragma once
// The settings file of the sound generator: the data set's short sounds and
// music, each written as a few synthesised layers (tones, filtered noise,
// note sequences) mixed together.
#include <string>
#include <vector>

namespace soundgen {

enum class Wave { kSine, kSquare, kTriangle, kSaw };

// One layer of a sound. Times are seconds from the sound's start; gains are
// linear (1 is full scale); pan runs from -1 (left) to 1 (right) and only
// matters for stereo sounds.
struct Layer {
  enum class Kind { kTone, kNoise, kMelody };
  Kind kind = Kind::kTone;
  double start = 0.0;
  // Tone and noise: the layer's length. Melody: the length of one note.
  double length = 0.0;
  // Tone: frequency in Hz gliding from `from` to `to`. Noise: the low-pass
  // cut-off in Hz gliding likewise.
  double from = 0.0;
  double to = 0.0;
  double gain = 0.0;
  Wave wave = Wave::kSine;
  // Seconds for the level to fall to a third; 0 keeps it level, with short
  // fades at both ends so that no layer clicks.
  double decay = 0.0;
  double pan = 0.0;
  // Melody: MIDI note numbers, one a note length; -1 is a rest.
  std::vector<int> notes;
};

struct SoundRecipe {
  std::string name;
  int channels = 1;
  std::vector<Layer> layers;
};

struct SoundSettings {
  // Repository name under which the game mounts the sound folder.
  std::string repository;
  int rate = 44100;
  // Vorbis quality, -0.1 to 1.
  float quality = 0.3f;
  std::vector<SoundRecipe> sounds;
};

// Reads the settings text; false with a message naming the line otherwise.
bool ParseSoundSettings(const std::string& text, SoundSettings& settings, std::string& error);
bool LoadSoundSettings(const std::string& path, SoundSettings& settings, std::string& error);

// The length of the sound in seconds: where its last layer ends.
double RecipeLength(const SoundRecipe& recipe);

}  // namespace soundgen
