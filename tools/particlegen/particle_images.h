#pragma once
// The particle textures of the data set, drawn in white so that each
// particle's own colour tints them.
#include <cstdint>
#include <string>
#include <vector>

namespace particlegen {

struct ParticleImage {
  std::string name;  // file name in the effects' folder
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows top down, 4 bytes a pixel

  uint8_t Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

// A round glow: opaque in the middle, fading to nothing at the edge.
ParticleImage MakeGlowDot(const std::string& name, int side);

// A four-pointed star: a small glowing core with two thin crossed rays that
// reach the edge.
ParticleImage MakeStar(const std::string& name, int side);

// Every image the effects description names.
std::vector<ParticleImage> DataSetImages();

}  // namespace particlegen
