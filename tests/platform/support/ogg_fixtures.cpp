/*
 * Renders a single-layer recipe to 16-bit samples, widens them when more than two channels are
 * wanted, and encodes the result as Ogg Vorbis in memory.
 */
#include "platform/support/ogg_fixtures.h"

#include <cstdint>
#include <vector>

#include "tools/soundgen/ogg_encoder.h"
#include "tools/soundgen/sound_recipe.h"
#include "tools/soundgen/synthesizer.h"

namespace test {

namespace {

constexpr int kRate = 44100;

// The synthesiser mixes at most two channels; wider streams repeat its mono
// output on every channel.
std::vector<int16_t> Widen(const std::vector<int16_t>& mono, int channels) {
    std::vector<int16_t> wide;
    wide.reserve(mono.size() * static_cast<size_t>(channels));
    // Writes interleaved frames: mono {5, 9} with 3 channels becomes {5, 5, 5, 9, 9, 9}.
    for (int16_t sample : mono) wide.insert(wide.end(), static_cast<size_t>(channels), sample);
    return wide;
}

}  // namespace

std::string MakeToneOgg(int channels, double seconds, double frequency) {
    soundgen::SoundRecipe recipe;
    recipe.name = "fixture";
    // For 6 channels the recipe is rendered as mono and widened below, so the sample layout agrees
    // with the channel count given to the encoder.
    recipe.channels = channels == 2 ? 2 : 1;
    soundgen::Layer tone;
    tone.length = seconds;
    tone.from = tone.to = frequency;
    tone.gain = 0.5;
    recipe.layers.push_back(tone);
    std::vector<int16_t> samples = soundgen::RenderSound(recipe, kRate);
    if (channels > 2) samples = Widen(samples, channels);
    std::string ogg, error;
    soundgen::EncodeOggVorbis(samples, channels, kRate, 0.3f, ogg, error);
    return ogg;
}

}  // namespace test
