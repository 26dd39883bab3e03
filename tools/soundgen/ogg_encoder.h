#pragma once
// Encodes 16-bit PCM as an Ogg Vorbis file in memory.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Interleaved samples, `channels` per frame, at `rate` Hz; quality from -0.1
// to 1 (Vorbis VBR). False with a message when the encoder refuses the
// settings.
bool EncodeOggVorbis(const std::vector<int16_t>& samples, int channels, int rate, float quality,
                     std::string& out, std::string& error);

}  // namespace soundgen
