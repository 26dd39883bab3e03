/*
 * Renders a recipe by adding each of its layers into one buffer of doubles and turning the sum
 * into 16-bit samples at the end. RenderSound sizes the Mixer, hands each layer to the method for
 * its kind, and calls Samples last. The layer methods write through Mixer::Add, so layers can
 * overlap in any order and pass full scale in between; clipping waits for the finished sum.
 */
#include "tools/soundgen/synthesizer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFade = 0.005;

// Equal-power pan: the level of each channel for a pan position.
void PanGains(double pan, double& left, double& right) {
  // Maps pan -1 to 1 onto 0 to a quarter turn, so the squares of both gains add up to 1. Centre
  // gives about 0.707 on each side.
  const double angle = (pan + 1.0) * kPi / 4.0;
  left = std::cos(angle);
  right = std::sin(angle);
}

// Phase counts cycles, not radians, and just its fraction matters. Square peaks at 0.6 and saw at
// 0.7 against 1 for the others, so equal gains do not mean equal peaks.
double WaveValue(Wave wave, double phase) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::kSine: return std::sin(2.0 * kPi * cycle);
    case Wave::kSquare: return cycle < 0.5 ? 0.6 : -0.6;
    case Wave::kTriangle: return cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle;
    case Wave::kSaw: return 0.7 * (2.0 * cycle - 1.0);
  }
  return 0.0;
}

// Level at time t of a piece `length` long: short fades at both ends, and a
// fall to a third every `decay` seconds when decay is set.
double Envelope(double t, double length, double decay) {
  // The quarter limit keeps the two fades apart in very short pieces: 0.01 s gets fades of 0.0025
  // s.
  const double fade = std::min(kFade, length / 4.0);
  double level = 1.0;
  if (t < fade) level = t / fade;
  if (length - t < fade) level = std::min(level, (length - t) / fade);
  if (decay > 0.0) level *= std::exp(-t * std::log(3.0) / decay);
  return std::max(level, 0.0);
}

// A small fixed-seed generator: the data set comes out the same on every build.
class Noise {
 public:
  // The state must not be zero, because the shifts and xors would then give zero for ever.
  explicit Noise(uint32_t seed) : state_(seed | 1u) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

class Mixer {
 public:
  Mixer(int channels, int rate, double seconds)
      : channels_(channels), rate_(rate),
        frames_(static_cast<size_t>(std::ceil(seconds * rate))),
        mix_(frames_ * static_cast<size_t>(channels), 0.0) {}

  // Adds one sample value at a frame, spread over the channels by pan.
  void Add(size_t frame, double value, double pan) {
    // Start and length are rounded separately, so a layer can overrun the buffer: 10.5 and 10.5
    // frames become 11 and 11, one past the 21 allocated.
    if (frame >= frames_) return;
    double* out = &mix_[frame * static_cast<size_t>(channels_)];
    if (channels_ == 1) {
      out[0] += value;
      return;
    }
    double left = 0.0, right = 0.0;
    PanGains(pan, left, right);
    out[0] += value * left;
    out[1] += value * right;
  }

  void AddTone(double start, double length, double from, double to, double gain, Wave wave,
               double decay, double pan) {
    const size_t first = static_cast<size_t>(std::llround(start * rate_));
    const size_t count = static_cast<size_t>(std::llround(length * rate_));
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / rate_;
      // Exponential glide: equal musical steps per second.
      const double frequency = from * std::pow(to / from, t / length);
      Add(first + i, gain * Envelope(t, length, decay) * WaveValue(wave, phase), pan);
      // Adding up the phase keeps the wave continuous while the frequency glides.
      phase += frequency / rate_;
    }
  }

  void AddNoise(const Layer& layer, uint32_t seed) {
    Noise noise(seed);
    const size_t first = static_cast<size_t>(std::llround(layer.start * rate_));
    const size_t count = static_cast<size_t>(std::llround(layer.length * rate_));
    double low = 0.0;
    for (size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / rate_;
      const double cutoff = layer.from * std::pow(layer.to / layer.from, t / layer.length);
      // One-pole low-pass: the cut-off shapes the burst from hiss to thud.
      const double alpha = 1.0 - std::exp(-2.0 * kPi * cutoff / rate_);
      low += alpha * (noise.Next() - low);
      Add(first + i, layer.gain * Envelope(t, layer.length, layer.decay) * low, layer.pan);
    }
  }

  void AddMelody(const Layer& layer) {
    for (size_t n = 0; n < layer.notes.size(); ++n) {
      // A rest still uses up its slot, since each note's start comes from its index.
      if (layer.notes[n] < 0) continue;
      // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
      const double frequency = 440.0 * std::pow(2.0, (layer.notes[n] - 69) / 12.0);
      AddTone(layer.start + static_cast<double>(n) * layer.length, layer.length, frequency,
              frequency, layer.gain, layer.wave, layer.decay, layer.pan);
    }
  }

  std::vector<int16_t> Samples() const {
    std::vector<int16_t> samples(mix_.size());
    for (size_t i = 0; i < mix_.size(); ++i) {
      const double value = std::clamp(mix_[i], -1.0, 1.0);
      samples[i] = static_cast<int16_t>(std::lround(value * 32767.0));
    }
    return samples;
  }

 private:
  int channels_;
  int rate_;
  size_t frames_;
  std::vector<double> mix_;
};

// Mixes the sound's name with the layer index, so renaming a sound or reordering its layers
// changes its noise.
uint32_t NameSeed(const std::string& name, size_t layer) {
  uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash ^ static_cast<uint32_t>(layer * 0x9E3779B9u);
}

}  // namespace

std::vector<int16_t> RenderSound(const SoundRecipe& recipe, int rate) {
  Mixer mixer(recipe.channels, rate, RecipeLength(recipe));
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    const Layer& layer = recipe.layers[i];
    switch (layer.kind) {
      case Layer::Kind::kTone:
        mixer.AddTone(layer.start, layer.length, layer.from, layer.to, layer.gain, layer.wave,
                      layer.decay, layer.pan);
        break;
      case Layer::Kind::kNoise: mixer.AddNoise(layer, NameSeed(recipe.name, i)); break;
      case Layer::Kind::kMelody: mixer.AddMelody(layer); break;
    }
  }
  return mixer.Samples();
}

}  // namespace soundgen
