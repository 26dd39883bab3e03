// Decoding a minute of stereo Ogg Vorbis from memory, whole (as at load time)
// and streamed (48000-byte buffers, as while playing), against oggdec
// decoding the same file to /dev/null. No audio device is opened: the sounds
// decode into their PCM buffers only.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/sound/sound.h"
#include "tools/soundgen/ogg_encoder.h"
#include "tools/soundgen/sound_recipe.h"
#include "tools/soundgen/synthesizer.h"

extern char** environ;

namespace {

constexpr double kSeconds = 60.0;

// Music-like content: a melody, a bass line and a noise bed, so that the
// encoder spends bits the way it does on the game's music.
std::string MakeMinuteOfMusic() {
    soundgen::SoundSettings settings;
    std::string text = "repository data/b\nsound minute stereo\n  noise 0 60 4000 1000 0.05 0 0\n";
    text += "  melody 0 0.25 0.25 triangle 0.3 -0.3";
    const int melody[] = {64, 67, 72, 67, 64, 67, 72, 74, 72, 69, 64, 69, 72, 76, 74, 72};
    for (int i = 0; i < 240; ++i) text += " " + std::to_string(melody[i % 16]);
    text += "\n  melody 0 1 0.3 sine 0.8 0.3";
    const int bass[] = {48, 45, 41, 43};
    for (int i = 0; i < 60; ++i) text += " " + std::to_string(bass[i % 4]);
    text += "\n";
    std::string error, ogg;
    if (!soundgen::ParseSoundSettings(text, settings, error)) return {};
    const auto samples = soundgen::RenderSound(settings.sounds[0], settings.rate);
    soundgen::EncodeOggVorbis(samples, 2, settings.rate, settings.quality, ogg, error);
    return ogg;
}

const std::string& Ogg() {
    static const std::string ogg = MakeMinuteOfMusic();
    return ogg;
}

const std::string& OggPath() {
    static const std::string path = [] {
        char pattern[] = "/tmp/zor-bench-XXXXXX.ogg";
        const int fd = mkstemps(pattern, 4);
        if (fd >= 0) close(fd);
        std::ofstream(pattern, std::ios::binary) << Ogg();
        return std::string(pattern);
    }();
    return path;
}

// Seconds of audio decoded per second of wall time.
void CountAudioSeconds(benchmark::State& state) {
    state.counters["audio_s_per_s"] =
        benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void DecodeWhole(benchmark::State& state) {
    const std::string& ogg = Ogg();
    for (auto _ : state) {
        ZCSound sound;
        if (sound.Setup(ogg.data(), static_cast<int>(ogg.size()), 1, true) != 1) {
            state.SkipWithError("the file does not decode");
            return;
        }
        benchmark::DoNotOptimize(sound.pcm.data());
    }
    CountAudioSeconds(state);
}

void DecodeStreamed(benchmark::State& state) {
    const std::string& ogg = Ogg();
    for (auto _ : state) {
        ZCSound sound;
        if (sound.Setup(ogg.data(), static_cast<int>(ogg.size()), 1, false) != 1) {
            state.SkipWithError("the file does not decode");
            return;
        }
        while (sound.FillBuffer(0) > 0) benchmark::DoNotOptimize(sound.pcm.data());
    }
    CountAudioSeconds(state);
}

// oggdec (vorbis-tools) on the same bytes, from a file to /dev/null; the
// process start is part of its time.
void Oggdec(benchmark::State& state) {
    const std::string& path = OggPath();
    std::vector<std::string> arguments = {"oggdec", "-Q", "-o", "/dev/null", path};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawnp(&pid, "oggdec", nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("oggdec is not installed (vorbis-tools)");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("oggdec failed");
            return;
        }
    }
    CountAudioSeconds(state);
}

BENCHMARK(DecodeWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DecodeStreamed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Oggdec)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (Ogg().empty()) {
        std::fprintf(stderr, "bench_sound_decode: could not make the test file\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(OggPath().c_str());
    return 0;
}
