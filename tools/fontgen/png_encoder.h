#pragma once
// PNG encoding of an RGBA image into memory.
#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

// The PNG file bytes of `rgba` (rows top down, 4 bytes a pixel); empty when
// encoding fails.
std::string EncodePng(const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace fontgen
