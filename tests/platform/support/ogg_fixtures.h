#pragma once

#include <string>

namespace test {

// An Ogg Vorbis file in memory holding a steady sine tone: `channels` of it
// (1 to 8), `seconds` long, at 44.1 kHz.
std::string MakeToneOgg(int channels, double seconds, double frequency = 440.0);

}  // namespace test
