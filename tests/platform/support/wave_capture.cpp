/*
 * Points OpenAL Soft at a WAV file through environment variables, then parses that file and
 * measures its loudness over time. Construction must come before the library reads its settings,
 * and Read must succeed before any measurement, since rate, channels and samples are zero or empty
 * until then. The loudness queries other than Peak rest on Level and its windows of
 * kWindowSeconds. MixedSeconds and WaitUntilMixed read the live device clock instead.
 */
#include "platform/support/wave_capture.h"

#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace test {

namespace {

// However loaded the machine, the mixer gets this far within this bound.
constexpr double kMixedWaitLimit = 30.0;

// WAV numbers are little-endian, so the last byte is taken first: 44 AC 00 00 gives 0xAC44, or
// 44100. The cast keeps bytes above 127 from sign-extending. The caller must make sure four bytes
// are there.
uint32_t Read32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

uint16_t Read16(const std::string& bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                 (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

}  // namespace

double MixedSeconds(ALCdevice* device) {
    // Looked up once, with the first device passed in. Without the extension the clock reads as 0.
    static const auto getInteger64 = reinterpret_cast<LPALCGETINTEGER64VSOFT>(
        alcGetProcAddress(device, "alcGetInteger64vSOFT"));
    ALCint64SOFT nanoseconds = 0;
    if (device != nullptr && getInteger64 != nullptr)
        getInteger64(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return static_cast<double>(nanoseconds) * 1e-9;
}

double WaitUntilMixed(ALCdevice* device, double seconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(kMixedWaitLimit);
    double mixed = MixedSeconds(device);
    while (mixed < seconds && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mixed = MixedSeconds(device);
    }
    return mixed;
}

WaveCapture::WaveCapture() : wavePath(folder.File("out.wav")) {
    const std::string config = folder.Write(
        "alsoft.conf", "[general]\ndrivers = wave\nsample-type = int16\nchannels = stereo\n"
                       "frequency = 44100\n[wave]\nfile = " + wavePath + "\n");
    setenv("ALSOFT_CONF", config.c_str(), 1);
    // The test script picks the null backend for every other test.
    setenv("ALSOFT_DRIVERS", "wave", 1);
}

bool WaveCapture::Read() {
    const std::string bytes = ReadFileString(wavePath);
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return false;
    int bits = 0;
    // A chunk is a four-byte id, a 32-bit size and a body padded to an even length: a body of 5
    // bytes moves on by 8 + 6. Unknown ids are skipped.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = Read32(bytes, at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            channels = Read16(bytes, body + 2);
            rate = static_cast<int>(Read32(bytes, body + 4));
            bits = Read16(bytes, body + 14);
        } else if (id == "data") {
            // Capped at the bytes present, so a header that claims more than the file holds does
            // not read past its end.
            const size_t count = std::min(size, bytes.size() - body) / 2;
            samples.resize(count);
            std::memcpy(samples.data(), bytes.data() + body, count * 2);
        }
        at = body + size + (size & 1);
    }
    return bits == 16 && channels > 0 && rate > 0 && !samples.empty();
}

double WaveCapture::Length() const {
    return static_cast<double>(samples.size()) / channels / rate;
}

size_t WaveCapture::Windows() const {
    return static_cast<size_t>(Length() / kWindowSeconds);
}

// At 44100 Hz a window is 441 frames, with the channels averaged together. A window cut off by the
// end uses the samples it has; one wholly past the end is 0.0 and so counts as quiet.
double WaveCapture::Level(double seconds) const {
    const auto frames = static_cast<size_t>(kWindowSeconds * rate);
    const auto first = static_cast<size_t>(std::max(seconds, 0.0) * rate);
    double sum = 0;
    size_t count = 0;
    for (size_t f = first; f < first + frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            const size_t i = f * static_cast<size_t>(channels) + static_cast<size_t>(c);
            if (i >= samples.size()) break;
            sum += static_cast<double>(samples[i]) * samples[i];
            ++count;
        }
    }
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

bool WaveCapture::Loud(size_t window) const {
    return Level(static_cast<double>(window) * kWindowSeconds) > kQuiet;
}

double WaveCapture::FirstSound() const {
    for (size_t w = 0; w < Windows(); ++w) {
        if (Loud(w)) return static_cast<double>(w) * kWindowSeconds;
    }
    return -1.0;
}

double WaveCapture::LastSound() const {
    // w is one past the window tested, which gives that window's end and keeps the unsigned
    // counter from wrapping below 0.
    for (size_t w = Windows(); w > 0; --w) {
        if (Loud(w - 1)) return static_cast<double>(w) * kWindowSeconds;
    }
    return -1.0;
}

double WaveCapture::LoudSeconds() const {
    size_t loud = 0;
    for (size_t w = 0; w < Windows(); ++w) {
        if (Loud(w)) ++loud;
    }
    return static_cast<double>(loud) * kWindowSeconds;
}

bool WaveCapture::SoundsThroughout(double from, double to) const {
    // Checks whole windows; a range shorter than one answers true.
    for (double t = from; t + kWindowSeconds <= to; t += kWindowSeconds) {
        if (Level(t) <= kQuiet) return false;
    }
    return true;
}

bool WaveCapture::QuietThroughout(double from, double to) const {
    for (double t = from; t + kWindowSeconds <= to; t += kWindowSeconds) {
        if (Level(t) > kQuiet) return false;
    }
    return true;
}

double WaveCapture::Peak(double from, double to) const {
    if (rate <= 0 || channels <= 0) return 0.0;
    // Rounds down to a whole frame before multiplying by the channels, so the range starts on a
    // frame's first channel.
    const auto first = static_cast<size_t>(std::max(from, 0.0) * rate) * static_cast<size_t>(channels);
    const auto last = std::min(samples.size(), static_cast<size_t>(std::max(to, 0.0) * rate) * static_cast<size_t>(channels));
    double peak = 0.0;
    for (size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(static_cast<double>(samples[i])));
    return peak;
}

}  // namespace test
