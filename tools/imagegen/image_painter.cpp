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

// The pixels a polygon and its outline can touch, clamped to the image:
// columns [x0, x1) and rows [y0, y1).
struct PixelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
};

PixelBox ShapeBox(const Shape& shape, int width, int height) {
  double left = shape.corners[0].x, right = left, top = shape.corners[0].y, bottom = top;
  for (const Point& corner : shape.corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    top = std::min(top, corner.y);
    bottom = std::max(bottom, corner.y);
  }
  const double margin = shape.outline_width + 1.0;
  PixelBox box;
  box.x0 = static_cast<int>(std::clamp(std::floor(left - margin), 0.0, static_cast<double>(width)));
  box.x1 = static_cast<int>(std::clamp(std::ceil(right + margin), 0.0, static_cast<double>(width)));
  box.y0 = static_cast<int>(std::clamp(std::floor(top - margin), 0.0, static_cast<double>(height)));
  box.y1 = static_cast<int>(std::clamp(std::ceil(bottom + margin), 0.0, static_cast<double>(height)));
  return box;
}

// Cubic ease from 0 at 0 to 1 at 1, flat at both ends.
double SmoothStep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// The radial blend at the centre of pixel (px, py): the blend is smooth, so
// one point a pixel is exact enough.
Premultiplied RadialColor(const RadialFill& radial, int px, int py) {
  const double dx = (px + 0.5 - radial.centre.x) / radial.radius_x;
  const double dy = (py + 0.5 - radial.centre.y) / radial.radius_y;
  const double t = SmoothStep(std::sqrt(dx * dx + dy * dy));
  const Premultiplied inner = FromArgb(radial.inner);
  const Premultiplied outer = FromArgb(radial.outer);
  return {inner.r + (outer.r - inner.r) * t, inner.g + (outer.g - inner.g) * t, inner.b + (outer.b - inner.b) * t,
          inner.a + (outer.a - inner.a) * t};
}

// The lattice's colour at pixel (px, py), its coverage worked out from the
// distance of the pixel's centre to the nearest line of either set, so the
// lines come out smooth without sampling.
Premultiplied LatticeColor(const Lattice& lattice, int px, int py) {
  const double x = px + 0.5;
  const double y = py + 0.5;
  // Distance along the diagonal to the nearest line of one set: lines run
  // where (x + y) or (x - y) is a whole multiple of spacing.
  auto distance = [&lattice](double along) {
    const double offset = along - lattice.spacing * std::floor(along / lattice.spacing);
    return std::min(offset, lattice.spacing - offset) / std::sqrt(2.0);
  };
  const double nearest = std::min(distance(x + y), distance(x - y));
  const double coverage = std::clamp(lattice.line_width / 2.0 + 0.5 - nearest, 0.0, 1.0);
  const Premultiplied color = FromArgb(lattice.color);
  return {color.r * coverage, color.g * coverage, color.b * coverage, color.a * coverage};
}

uint8_t ToByte(double value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

}  // namespace

std::vector<uint8_t> PaintImage(const ImageRecipe& recipe, int samples) {
  samples = std::max(samples, 1);
  const int width = recipe.width;
  const int height = recipe.height;
  std::vector<Premultiplied> canvas(static_cast<size_t>(width) * height);
  auto at = [&canvas, width](int x, int y) -> Premultiplied& {
    return canvas[static_cast<size_t>(y) * width + x];
  };
  for (const Layer& layer : recipe.layers) {
    switch (layer.kind) {
      case Layer::Kind::kPolygon: {
        const Shape& shape = layer.polygon;
        if (shape.corners.size() < 3) break;
        const PixelBox box = ShapeBox(shape, width, height);
        for (int y = box.y0; y < box.y1; ++y) {
          for (int x = box.x0; x < box.x1; ++x) Over(at(x, y), ShapeCoverage(shape, x, y, samples));
        }
        break;
      }
      case Layer::Kind::kRadial:
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) Over(at(x, y), RadialColor(layer.radial, x, y));
        }
        break;
      case Layer::Kind::kLattice:
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) Over(at(x, y), LatticeColor(layer.lattice, x, y));
        }
        break;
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
