#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace test {

// Seconds of output the device has mixed since it opened, by its own sample
// clock. The wave and null backends mix in real time but catch up after a
// stall, so on a loaded machine this clock, not the wall clock, tells where
// in the captured output an action lands: a change made between two
// readings takes effect between the two positions.
double MixedSeconds(ALCdevice* device);

// Waits until the device has mixed up to `seconds` by its clock, or until a
// generous wall-clock bound has passed; answers the clock reached.
double WaitUntilMixed(ALCdevice* device, double seconds);

// The device clock read just before and just after an action: the action's
// effect lands between the two in the captured output.
struct MixedSpan {
    double before = 0.0;
    double after = 0.0;
};

template <typename Action>
MixedSpan MixedAround(ALCdevice* device, Action action) {
    MixedSpan span;
    span.before = MixedSeconds(device);
    action();
    span.after = MixedSeconds(device);
    return span;
}

// Sends OpenAL Soft's mixed output into a WAV file of its own (the wave
// backend, 16-bit stereo at 44.1 kHz, mixing in real time). Construct it
// before the first OpenAL call of the process: the library reads its
// settings only once. The file is complete once the device has closed.
class WaveCapture {
public:
    WaveCapture();
    WaveCapture(const WaveCapture&) = delete;
    WaveCapture& operator=(const WaveCapture&) = delete;

    // Reads the finished file; false when it is missing or not 16-bit PCM.
    bool Read();

    // Seconds of captured output.
    double Length() const;
    // Root-mean-square level (full scale 32768) of the window of
    // `kWindowSeconds` that starts at `seconds`.
    double Level(double seconds) const;
    // Start of the first and end of the last window louder than kQuiet;
    // both -1 when everything is quiet.
    double FirstSound() const;
    double LastSound() const;
    // Seconds of all windows louder than kQuiet, wherever they lie: how
    // long something was heard, pauses left out.
    double LoudSeconds() const;
    // Whether every window between the two times is louder / quieter than
    // kQuiet.
    bool SoundsThroughout(double from, double to) const;
    bool QuietThroughout(double from, double to) const;
    // The largest sample magnitude (full scale 32768) of any channel between
    // the two times.
    double Peak(double from, double to) const;

    static constexpr double kWindowSeconds = 0.01;
    static constexpr double kQuiet = 30.0;

    ::TempFolder folder;
    std::string wavePath;
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;

private:
    size_t Windows() const;
    bool Loud(size_t window) const;
};

}  // namespace test
