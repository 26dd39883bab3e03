#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace test {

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
    // Whether every window between the two times is louder / quieter than
    // kQuiet.
    bool SoundsThroughout(double from, double to) const;
    bool QuietThroughout(double from, double to) const;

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
