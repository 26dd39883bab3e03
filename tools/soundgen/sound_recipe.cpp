/*
 * Parses sound settings into SoundSettings and works out how long a recipe lasts. The first word
 * of a line picks the handler. A "sound" line appends a recipe, and the tone, noise and melody
 * lines after it add layers to that latest recipe, so the order of lines carries meaning. Finish
 * then checks what can be judged only once all lines are read.
 */
#include "tools/soundgen/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/common/settings_file.h"

namespace soundgen {
namespace {

using Words = std::vector<std::string>;

bool ParseNumber(const std::string& text, double min, double max, double& value) {
  return tools::ParseSettingsNumber(text, min, max, value);
}

// Matches the exact lower-case word and leaves wave untouched when it returns false.
bool ParseWave(const std::string& text, Wave& wave) {
  if (text == "sine") wave = Wave::kSine;
  else if (text == "square") wave = Wave::kSquare;
  else if (text == "triangle") wave = Wave::kTriangle;
  else if (text == "saw") wave = Wave::kSaw;
  else return false;
  return true;
}

// A sound name becomes a file name: no blanks, no folder separators.
bool IsValidName(const std::string& name) {
  // A leading digit is allowed. Refusing capitals also means no two names differ only by case,
  // which would collide on file systems that ignore case.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Upper limit for a layer's start, length and decay, and for all notes of a melody together.
constexpr double kLongest = 600.0;

class SettingsParser : public tools::SettingsParserBase {
 public:
  explicit SettingsParser(SoundSettings& settings) : settings_(settings) {}

  bool ParseLine(const Words& words) {
    const std::string& key = words[0];
    if (key == "repository") return TakeOneValue(words, settings_.repository);
    if (key == "rate") return ParseRate(words);
    if (key == "quality") return ParseQuality(words);
    if (key == "sound") return ParseSound(words);
    if (key == "tone" || key == "noise" || key == "melody") return ParseLayer(words);
    return Fail("unknown setting \"" + key + "\"");
  }

  bool Finish() {
    if (settings_.repository.empty()) return Fail("no \"repository\" setting");
    if (settings_.sounds.empty()) return Fail("no \"sound\" entries");
    // A sound's layers come on later lines, so an empty sound can be detected only here.
    for (const SoundRecipe& sound : settings_.sounds) {
      if (sound.layers.empty()) return Fail("sound \"" + sound.name + "\" has no layers");
    }
    return true;
  }

 private:
  bool ParseRate(const Words& words) {
    double rate = 0;
    // Parsed as a double, so the floor test is what refuses 44100.5; the cast below then loses
    // nothing.
    if (words.size() != 2 || !ParseNumber(words[1], 8000, 96000, rate) || rate != std::floor(rate))
      return Fail("\"rate\" takes a whole number of Hz from 8000 to 96000");
    settings_.rate = static_cast<int>(rate);
    return true;
  }

  bool ParseQuality(const Words& words) {
    double quality = 0;
    if (words.size() != 2 || !ParseNumber(words[1], -0.1, 1.0, quality))
      return Fail("\"quality\" takes a number from -0.1 to 1");
    settings_.quality = static_cast<float>(quality);
    return true;
  }

  bool ParseSound(const Words& words) {
    if (words.size() != 3 || (words[2] != "mono" && words[2] != "stereo"))
      return Fail("usage: sound NAME mono|stereo");
    if (!IsValidName(words[1])) return Fail("sound names use a-z, 0-9 and _");
    // The name becomes the output file's name, so a second sound with the same name would
    // overwrite the first.
    for (const SoundRecipe& sound : settings_.sounds) {
      if (sound.name == words[1]) return Fail("sound \"" + words[1] + "\" given twice");
    }
    SoundRecipe sound;
    sound.name = words[1];
    sound.channels = words[2] == "mono" ? 1 : 2;
    // The new entry is now the last one, which is where ParseLayer puts the layers that follow.
    settings_.sounds.push_back(sound);
    return true;
  }

  // tone  START LENGTH FREQ FREQ-END GAIN WAVE DECAY PAN
  // noise START LENGTH CUTOFF CUTOFF-END GAIN DECAY PAN
  // melody START NOTE-LENGTH GAIN WAVE DECAY PAN NOTE...
  bool ParseLayer(const Words& words) {
    // Also protects the back() call below, which is undefined on an empty vector.
    if (settings_.sounds.empty()) return Fail("a layer must follow a \"sound\" line");
    Layer layer;
    const std::string& kind = words[0];
    bool ok = false;
    if (kind == "tone") {
      layer.kind = Layer::Kind::kTone;
      // The keyword plus eight fields. The count comes first in the chain, so no word is read that
      // is not there.
      ok = words.size() == 9 && ParseTimes(words, layer) &&
           ParseNumber(words[3], 1, 20000, layer.from) &&
           ParseNumber(words[4], 1, 20000, layer.to) && ParseNumber(words[5], 0, 1, layer.gain) &&
           ParseWave(words[6], layer.wave) && ParseNumber(words[7], 0, kLongest, layer.decay) &&
           ParseNumber(words[8], -1, 1, layer.pan);
    } else if (kind == "noise") {
      layer.kind = Layer::Kind::kNoise;
      // One word fewer than a tone, as noise has no wave; from and to hold the cutoff here instead
      // of a frequency.
      ok = words.size() == 8 && ParseTimes(words, layer) &&
           ParseNumber(words[3], 1, 20000, layer.from) &&
           ParseNumber(words[4], 1, 20000, layer.to) && ParseNumber(words[5], 0, 1, layer.gain) &&
           ParseNumber(words[6], 0, kLongest, layer.decay) &&
           ParseNumber(words[7], -1, 1, layer.pan);
    } else {
      // ParseLine lets only three kinds through, so what remains is a melody. A new kind needs its
      // own branch, or it would be read as one.
      layer.kind = Layer::Kind::kMelody;
      // The keyword, six fields and at least one note. The length is that of a single note, and
      // the notes run to the end of the line.
      ok = words.size() >= 8 && ParseTimes(words, layer) &&
           ParseNumber(words[3], 0, 1, layer.gain) && ParseWave(words[4], layer.wave) &&
           ParseNumber(words[5], 0, kLongest, layer.decay) &&
           ParseNumber(words[6], -1, 1, layer.pan) && ParseNotes(words, 7, layer);
    }
    if (!ok) return Fail("\"" + kind + "\": wrong count or value of fields");
    // The layer is added only when every field passed, so a bad line leaves the sound as it was.
    settings_.sounds.back().layers.push_back(layer);
    return true;
  }

  static bool ParseTimes(const Words& words, Layer& layer) {
    // A layer may start at 0, but its length must be at least 0.001, so no layer or note is empty.
    return ParseNumber(words[1], 0, kLongest, layer.start) &&
           ParseNumber(words[2], 0.001, kLongest, layer.length);
  }

  static bool ParseNotes(const Words& words, size_t first, Layer& layer) {
    for (size_t i = first; i < words.size(); ++i) {
      double note = 0;
      if (words[i] == "-") {
        // -1 lies outside the 0 to 127 of real notes, so it cannot be mistaken for one.
        layer.notes.push_back(-1);
      } else if (ParseNumber(words[i], 0, 127, note) && note == std::floor(note)) {
        layer.notes.push_back(static_cast<int>(note));
      } else {
        return false;
      }
    }
    // Limits the melody as a whole, not counting its start: 2400 notes of 0.25 make exactly 600
    // and pass, one more fails.
    return layer.length * static_cast<double>(layer.notes.size()) <= kLongest;
  }

  SoundSettings& settings_;
};

}  // namespace

bool ParseSoundSettings(const std::string& text, SoundSettings& settings, std::string& error) {
  return tools::ParseSettingsText<SettingsParser>(text, settings, error);
}

bool LoadSoundSettings(const std::string& path, SoundSettings& settings, std::string& error) {
  return tools::LoadSettingsText<SettingsParser>(path, settings, error);
}

// Layers may overlap, so the result is the latest end, not the sum. A tone from 0 lasting 1.5 and
// a melody from 1 with eight notes of 0.25 end at 1.5 and 3, giving 3. A recipe without layers
// gives 0.
double RecipeLength(const SoundRecipe& recipe) {
  double end = 0.0;
  for (const Layer& layer : recipe.layers) {
    // Only a melody repeats its length, once per entry in notes, the -1 entries included.
    const double count = layer.kind == Layer::Kind::kMelody ? layer.notes.size() : 1.0;
    end = std::max(end, layer.start + layer.length * count);
  }
  return end;
}

}  // namespace soundgen
