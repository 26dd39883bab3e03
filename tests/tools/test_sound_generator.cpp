// The sound generator: its recipe file, the synthesiser and the encoder, read
// back through the same decoder the engine uses.
#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tools/soundgen/ogg_encoder.h"
#include "tools/soundgen/sound_recipe.h"
#include "tools/soundgen/synthesizer.h"

namespace {

using soundgen::SoundRecipe;
using soundgen::SoundSettings;

// ZOR_SOURCE_DIR has to be a string literal set by the build. Wrapping it in std::string turns the
// + into concatenation.
const std::string kSettingsPath = std::string(ZOR_SOURCE_DIR) + "/tools/soundgen/sounds.cfg";

// What Decode returns. The samples are interleaved, one 16-bit value per channel in turn, so
// samples.size() is frames times channels.
struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<int16_t> samples;
};

// Decodes an Ogg Vorbis file from memory with the standard file reads.
bool Decode(const std::string& ogg, Decoded& out) {
    // The stream reads straight from the string's memory, so ogg must stay alive and unchanged
    // until the file is closed. The const_cast only satisfies fmemopen's signature; mode "rb" does
    // not write.
    FILE* file = fmemopen(const_cast<char*>(ogg.data()), ogg.size(), "rb");
    if (file == nullptr) return false;
    // The order is fixed by ov_callbacks: read, seek, close, tell. The close callback hands the
    // FILE over to vorbisfile, which is why ov_clear is enough at the end.
    const ov_callbacks callbacks{
        [](void* p, size_t size, size_t n, void* f) { return std::fread(p, size, n, static_cast<FILE*>(f)); },
        [](void* f, ogg_int64_t offset, int whence) { return std::fseek(static_cast<FILE*>(f), offset, whence); },
        [](void* f) { return std::fclose(static_cast<FILE*>(f)); },
        [](void* f) { return std::ftell(static_cast<FILE*>(f)); }};
    OggVorbis_File vf;
    // When opening fails, vorbisfile has not taken over the file, so it is closed by hand here.
    // After a successful open it must not be, or it would be closed twice.
    if (ov_open_callbacks(file, &vf, nullptr, 0, callbacks) < 0) {
        std::fclose(file);
        return false;
    }
    out.channels = ov_info(&vf, -1)->channels;
    out.rate = ov_info(&vf, -1)->rate;
    char buffer[4096];
    int link = 0;
    // ov_read returns a count of bytes, not samples, and 0 at the end of the stream. The arguments
    // 0, 2, 1 ask for little-endian, 16-bit, signed output, which the memcpy below can take over
    // unchanged on a little-endian host.
    for (long n; (n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &link)) > 0;) {
        const size_t at = out.samples.size();
        // Two bytes make one sample, so a full buffer of 4096 bytes adds 2048 samples.
        out.samples.resize(at + static_cast<size_t>(n) / 2);
        std::memcpy(out.samples.data() + at, buffer, static_cast<size_t>(n));
    }
    ov_clear(&vf);  // closes the file
    return true;
}

// Root mean square of one channel: starts at that channel's first sample and steps over the
// others. For {3, 0, 4, 0} with two channels, channel 0 gives sqrt((9 + 16) / 2), about 3.54, and
// channel 1 gives 0. No samples give 0 instead of a division by zero.
double Rms(const std::vector<int16_t>& samples, int channels, int channel) {
    double sum = 0;
    size_t count = 0;
    for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += channels, ++count) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

TEST(SoundGenerator, TheDataSetsRecipesParseIntoUniqueAudibleSounds) {
    SoundSettings settings;
    std::string error;
    ASSERT_TRUE(soundgen::LoadSoundSettings(kSettingsPath, settings, error)) << error;
    // rfind with position 0 can only match at the start, so this is a "starts with" check.
    EXPECT_EQ(settings.repository.rfind("data/", 0), 0u);
    std::set<std::string> names;
    for (const SoundRecipe& recipe : settings.sounds) {
        // insert reports false in second when the name is already in the set, which catches a
        // repeated sound.
        EXPECT_TRUE(names.insert(recipe.name).second) << recipe.name;
        EXPECT_GT(soundgen::RecipeLength(recipe), 0.02) << recipe.name;
    }
    // The game's own sound names and its music must be among them.
    for (const char* needed : {"btnclick", "card_fly", "joker_use", "multiplier", "music_1"}) {
        EXPECT_TRUE(names.count(needed)) << needed;
    }
}

// Takes each short recipe through RenderSound, EncodeOggVorbis and Decode, then compares the
// result with what went in. Vorbis is lossy, so the samples are checked by count and loudness and
// not by value.
TEST(SoundGenerator, EncodedSoundsDecodeToTheirLengthAndChannels) {
    SoundSettings settings;
    std::string error;
    ASSERT_TRUE(soundgen::LoadSoundSettings(kSettingsPath, settings, error)) << error;
    for (const SoundRecipe& recipe : settings.sounds) {
        // The music takes long to encode under the sanitizers; the build
        // makes it anyway.
        if (soundgen::RecipeLength(recipe) > 3.0) continue;
        const auto samples = soundgen::RenderSound(recipe, settings.rate);
        std::string ogg;
        ASSERT_TRUE(soundgen::EncodeOggVorbis(samples, recipe.channels, settings.rate,
                                              settings.quality, ogg, error))
            << error;
        Decoded decoded;
        ASSERT_TRUE(Decode(ogg, decoded)) << recipe.name;
        EXPECT_EQ(decoded.channels, recipe.channels) << recipe.name;
        EXPECT_EQ(decoded.rate, settings.rate) << recipe.name;
        // Both sizes count the samples of all channels together, so a lost or added frame shows up
        // here.
        EXPECT_EQ(decoded.samples.size(), samples.size()) << recipe.name;
        // 300 is under one percent of the 16-bit full scale of 32767: enough to tell a sound from
        // silence without pinning its loudness.
        EXPECT_GT(Rms(decoded.samples, recipe.channels, 0), 300.0) << recipe.name;
    }
}

// The noise fills the first half second at pan -1 and the tone the second half at pan 1, so each
// half must be heard in one channel only. Noise is the layer that would differ between two
// renderings if its random numbers were not repeatable.
TEST(SoundGenerator, RenderingIsRepeatableAndPanned) {
    std::string error;
    SoundSettings settings;
    ASSERT_TRUE(soundgen::ParseSoundSettings("repository data/s\n"
                                             "sound left stereo\n"
                                             "  noise 0 0.5 3000 3000 0.5 0 -1\n"
                                             "  tone 0.5 0.5 440 440 0.5 sine 0 1\n",
                                             settings, error))
        << error;
    const SoundRecipe& recipe = settings.sounds[0];
    EXPECT_DOUBLE_EQ(soundgen::RecipeLength(recipe), 1.0);
    const auto first = soundgen::RenderSound(recipe, 8000);
    EXPECT_EQ(first, soundgen::RenderSound(recipe, 8000));
    // One second at 8000 frames with two channels gives 16000 samples. The slices below rely on
    // this size, hence ASSERT.
    ASSERT_EQ(first.size(), 2u * 8000u);
    // 8000 samples are 4000 stereo frames, half a second. The cut is at an even index, so both
    // slices start with a sample of channel 0.
    const std::vector<int16_t> noise(first.begin(), first.begin() + 8000);
    const std::vector<int16_t> tone(first.begin() + 8000, first.end());
    EXPECT_GT(Rms(noise, 2, 0), 100.0);
    EXPECT_LT(Rms(noise, 2, 1), 1.0);
    EXPECT_LT(Rms(tone, 2, 0), 1.0);
    EXPECT_GT(Rms(tone, 2, 1), 100.0);
}

TEST(SoundGenerator, BadRecipesAreRefusedWithTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"sound a mono\n  tone 0 1 440 440 0.5 sine 0 0\n", "repository"},
        {"repository data/s\n", "no \"sound\""},
        {"repository data/s\nsound a mono\n", "no layers"},
        {"repository data/s\n  tone 0 1 440 440 0.5 sine 0 0\n", "line 2"},
        {"repository data/s\nsound a mono\n  tone 0 1 440 440 0.5 buzz 0 0\n", "line 3"},
        {"repository data/s\nsound a mono\n  tone 0 1 440 0.5 sine 0 0\n", "line 3"},
        {"repository data/s\nsound a mono\n  noise 0 1 440 440 2 0 0\n", "line 3"},
        {"repository data/s\nsound a mono\n  melody 0 0.1 0.5 sine 0 0 60 x\n", "line 3"},
        {"repository data/s\nsound A mono\n", "line 2"},
        {"repository data/s\nsound a quad\n", "line 2"},
        {"repository data/s\nsound a mono\nsound a mono\n", "twice"},
        {"repository data/s\nrate 100\n", "line 2"},
        {"repository data/s\nvolume 3\n", "unknown"},
    };
    for (const auto& c : cases) {
        // Fresh settings and error for every case, so that an earlier message cannot satisfy a
        // later check.
        SoundSettings settings;
        std::string error;
        EXPECT_FALSE(soundgen::ParseSoundSettings(c.text, settings, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

}  // namespace
