#include "tools/particlegen/particle_images.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace particlegen {
namespace {

// Fills a white image whose alpha is coverage(dx, dy) in 0..1, with (dx, dy)
// the pixel centre's offset from the image centre in units of half the side.
ParticleImage WhiteImage(const std::string& name, int side, const std::function<float(float, float)>& coverage) {
  ParticleImage image{name, side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4, 255)};
  const float half = side * 0.5f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float dx = (x + 0.5f - half) / half;
      const float dy = (y + 0.5f - half) / half;
      const float a = std::clamp(coverage(dx, dy), 0.0f, 1.0f);
      image.rgba[(static_cast<size_t>(y) * side + x) * 4 + 3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
    }
  }
  return image;
}

float Glow(float distance) {
  const float t = std::max(0.0f, 1.0f - distance);
  return t * t;
}

}  // namespace

ParticleImage MakeGlowDot(const std::string& name, int side) {
  return WhiteImage(name, side, [](float dx, float dy) { return Glow(std::sqrt(dx * dx + dy * dy)); });
}

ParticleImage MakeStar(const std::string& name, int side) {
  return WhiteImage(name, side, [](float dx, float dy) {
    const float core = Glow(std::sqrt(dx * dx + dy * dy) * 2.5f);
    // Each ray is thin across and tapers along its length.
    const float across = 0.08f;
    const float rayX = std::exp(-std::fabs(dy) / across) * std::max(0.0f, 1.0f - std::fabs(dx));
    const float rayY = std::exp(-std::fabs(dx) / across) * std::max(0.0f, 1.0f - std::fabs(dy));
    return std::max(core, std::max(rayX, rayY));
  });
}

std::vector<ParticleImage> DataSetImages() {
  return {MakeGlowDot("particle_dot.png", 32), MakeStar("particle_star.png", 32)};
}

}  // namespace particlegen
