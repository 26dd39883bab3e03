#include "tools/imagegen/image_painter.h"

#include <algorithm>
#include <cmath>

namespace imagegen {
namespace {

// A colour with its channels multiplied by its alpha, each 0 to 1.
struct Premultiplied {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  double a = 0.0;
};

Premultiplied FromArgb(uint32_t argb) {
  const double a = ((argb >> 24) & 0xFF) / 255.0;
  return {a * ((argb >> 16) & 0xFF) / 255.0, a * ((argb >> 8) & 0xFF) / 255.0,
          a * (argb & 0xFF) / 255.0, a};
}

// Even-odd rule: a point is inside when a ray to its right crosses the
// edges an odd number of times.
bool Inside(const std::vector<Point>& corners, double x, double y) {
  bool inside = false;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Point& a = corners[i];
    const Point& b = corners[j];
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

double SegmentDistance(const Point& a, const Point& b, double x, double y) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0.0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

bool NearEdge(const std::vector<Point>& corners, double width, double x, double y) {
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    if (SegmentDistance(corners[j], corners[i], x, y) <= width) return true;
  }
  return false;
}

// The shape's colour averaged over the sample points of pixel (px, py).
Premultiplied ShapeCoverage(const Shape& shape, int px, int py, int samples) {
  const Premultiplied fill = FromArgb(shape.fill);
  const Premultiplied outline = FromArgb(shape.outline);
  Premultiplied sum;
  for (int sy = 0; sy < samples; ++sy) {
    for (int sx = 0; sx < samples; ++sx) {
      const double x = px + (sx + 0.5) / samples;
      const double y = py + (sy + 0.5) / samples;
      const Premultiplied* color = nullptr;
      if (Inside(shape.corners, x, y)) {
        color = &fill;
      } else if (shape.outline_width > 0.0 && NearEdge(shape.corners, shape.outline_width, x, y)) {
        color = &outline;
      }
      if (!color) continue;
      sum.r += color->r;
      sum.g += color->g;
      sum.b += color->b;
      sum.a += color->a;
    }
  }
  const double count = static_cast<double>(samples) * samples;
  return {sum.r / count, sum.g / count, sum.b / count, sum.a / count};
}

// Source over destination.
void Over(Premultiplied& destination, const Premultiplied& source) {
  const double keep = 1.0 - source.a;
  destination.r = source.r + destination.r * keep;
  destination.g = source.g + destination.g * keep;
  destination.b = source.b + destination.b * keep;
  destination.a = source.a + destination.a * keep;
}

uint8_t ToByte(double value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

}  // namespace

std::vector<uint8_t> PaintImage(const ImageRecipe& recipe, int samples) {
  samples = std::max(samples, 1);
  std::vector<Premultiplied> canvas(static_cast<size_t>(recipe.width) * recipe.height);
  for (const Shape& shape : recipe.shapes) {
    if (shape.corners.size() < 3) continue;
    for (int y = 0; y < recipe.height; ++y) {
      for (int x = 0; x < recipe.width; ++x) {
        Over(canvas[static_cast<size_t>(y) * recipe.width + x], ShapeCoverage(shape, x, y, samples));
      }
    }
  }
  std::vector<uint8_t> rgba;
  rgba.reserve(canvas.size() * 4);
  for (const Premultiplied& pixel : canvas) {
    // Straight alpha for the file; a transparent pixel stays black.
    const double unmultiply = pixel.a > 0.0 ? 1.0 / pixel.a : 0.0;
    rgba.push_back(ToByte(pixel.r * unmultiply));
    rgba.push_back(ToByte(pixel.g * unmultiply));
    rgba.push_back(ToByte(pixel.b * unmultiply));
    rgba.push_back(ToByte(pixel.a));
  }
  return rgba;
}

}  // namespace imagegen
