/*
 * Paints by working out a colour for each pixel and compositing it over what is already there, so
 * the order of calls is the order of the layers. Flat colours pass through Blend, which applies
 * coverage and premultiplies; gradients and drawn canvases arrive premultiplied and go straight to
 * Over. Over is the one place that changes pixels, and it also does the clipping. At and ToRgba
 * divide the alpha out again for output.
 */
#include "tools/splashgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace splashgen {
namespace {

float Channel(uint32_t argb, int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; }

// Clamping comes first, because a sum slightly above 1 would otherwise wrap round to a dark byte.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Signed distance to the outline: negative inside, zero on the edge, positive outside. For a 10 by
// 10 square at the origin with r = 2, the point (10, 5) gives qx = 2 and qy = -3, hence 2 + 0 - 2
// = 0. The radius must not exceed half the shorter side.
float RoundedDistance(float x, float y, float left, float top, float right, float bottom, float r) {
  const float cx = (left + right) / 2.0f, cy = (top + bottom) / 2.0f;
  const float hx = (right - left) / 2.0f - r, hy = (bottom - top) / 2.0f - r;
  const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

// Takes a premultiplied pixel. Positions off the canvas are dropped here, so callers such as
// BlitCoverage can pass negative coordinates.
void Canvas::Over(int x, int y, const Pixel& p) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || p.a <= 0.0f) return;
  Pixel& to = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  // Half-covering white over opaque black gives 0.5 + 0 * 0.5 = 0.5, and alpha 0.5 + 1 * 0.5 = 1.
  to.r = p.r + to.r * (1.0f - p.a);
  to.g = p.g + to.g * (1.0f - p.a);
  to.b = p.b + to.b * (1.0f - p.a);
  to.a = p.a + to.a * (1.0f - p.a);
}

// Coverage is clamped here, which lets the shape methods pass a raw distance expression that runs
// below 0 or above 1.
void Canvas::Blend(int x, int y, uint32_t argb, float coverage) {
  const float a = Channel(argb, 24) * std::clamp(coverage, 0.0f, 1.0f);
  Over(x, y, Pixel{Channel(argb, 16) * a, Channel(argb, 8) * a, Channel(argb, 0) * a, a});
}

void Canvas::Radial(uint32_t inner, uint32_t outer, float cx, float cy, float rx, float ry) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      const float t = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      const float s = t * t * (3.0f - 2.0f * t);  // smooth, no visible ring
      Pixel p;
      // Colours are mixed in straight form and then multiplied by the mixed alpha, so the RGB of a
      // transparent end still tints the transition. The radii must not be zero.
      const float a = Channel(inner, 24) * (1.0f - s) + Channel(outer, 24) * s;
      p.r = (Channel(inner, 16) * (1.0f - s) + Channel(outer, 16) * s) * a;
      p.g = (Channel(inner, 8) * (1.0f - s) + Channel(outer, 8) * s) * a;
      p.b = (Channel(inner, 0) * (1.0f - s) + Channel(outer, 0) * s) * a;
      p.a = a;
      Over(x, y, p);
    }
  }
}

void Canvas::FillRounded(float left, float top, float right, float bottom, float r, uint32_t argb) {
  const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(right)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(bottom)) + 1);
  // Coverage is 0.5 minus the distance at the pixel centre: a centre on the edge gets half, one
  // half a pixel inside gets all, one half a pixel outside gets none.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      Blend(x, y, argb,
            0.5f - RoundedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, left, top, right,
                                   bottom, r));
}

void Canvas::Lattice(float left, float top, float right, float bottom, float spacing, float line, uint32_t argb) {
  for (int y = std::max(0, static_cast<int>(top)); y < std::min(height_, static_cast<int>(std::ceil(bottom))); ++y) {
    for (int x = std::max(0, static_cast<int>(left)); x < std::min(width_, static_cast<int>(std::ceil(right))); ++x) {
      const float px = static_cast<float>(x) + 0.5f - left, py = static_cast<float>(y) + 0.5f - top;
      float best = 1e9f;
      for (const float u : {px + py, px - py}) {
        // Distance to the nearest multiple of the spacing, on either side: with spacing 10, u = 27
        // leaves m = 7, so the nearest line is 3 away. Dividing by the root of 2 turns this step
        // along an axis into the distance across the diagonal, about 2.12 pixels.
        const float m = std::fmod(std::fabs(u), spacing);
        best = std::min(best, std::min(m, spacing - m) / std::sqrt(2.0f));
      }
      Blend(x, y, argb, line / 2.0f + 0.5f - best);
    }
  }
}

void Canvas::BlitCoverage(const fontgen::GlyphImage& glyph, int x, int y, uint32_t argb) {
  for (int row = 0; row < glyph.height; ++row)
    for (int column = 0; column < glyph.width; ++column) {
      // Coverage rows are read as tightly packed, one byte a pixel.
      const uint8_t c = glyph.coverage[static_cast<size_t>(row) * static_cast<size_t>(glyph.width) +
                                       static_cast<size_t>(column)];
      if (c != 0) Blend(x + column, y + row, argb, static_cast<float>(c) / 255.0f);
    }
}

Canvas::Pixel Canvas::Sample(float x, float y) const {
  // Bilinear between the four nearest pixel centres; outside is transparent.
  const float fx = x - 0.5f, fy = y - 0.5f;
  // Floor, not a plain cast, so that positions left of or above the first centre round down: fx =
  // -0.3 gives ix = -1 and tx = 0.7.
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
  Pixel out;
  for (int k = 0; k < 4; ++k) {
    const int px = ix + (k & 1), py = iy + (k >> 1);
    // A neighbour outside adds nothing and the weights are not rescaled, so the picture fades out
    // across its border.
    if (px < 0 || py < 0 || px >= width_ || py >= height_) continue;
    const float w = ((k & 1) ? tx : 1.0f - tx) * ((k >> 1) ? ty : 1.0f - ty);
    const Pixel& p = pixels_[static_cast<size_t>(py) * static_cast<size_t>(width_) + static_cast<size_t>(px)];
    out.r += p.r * w, out.g += p.g * w, out.b += p.b * w, out.a += p.a * w;
  }
  return out;
}

// Walks the target and looks up each pixel in the source, which leaves no holes when turning or
// enlarging. Neither scale may be zero. The source must be another canvas, or later lookups would
// read pixels already painted over.
void Canvas::Draw(const Canvas& source, float cx, float cy, float angle, float sx, float sy) {
  const float c = std::cos(angle), s = std::sin(angle);
  const float hw = static_cast<float>(source.width_) * sx / 2.0f, hh = static_cast<float>(source.height_) * sy / 2.0f;
  // Half the diagonal covers the source at any angle; the 2 pixels leave room for the soft border.
  const float reach = std::sqrt(hw * hw + hh * hh) + 2.0f;
  for (int y = std::max(0, static_cast<int>(cy - reach)); y < std::min(height_, static_cast<int>(cy + reach)); ++y) {
    for (int x = std::max(0, static_cast<int>(cx - reach)); x < std::min(width_, static_cast<int>(cx + reach)); ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      // Back into the source: turn by -angle, unscale, move to its centre.
      const float u = (dx * c + dy * s) / sx + static_cast<float>(source.width_) / 2.0f;
      const float v = (-dx * s + dy * c) / sy + static_cast<float>(source.height_) / 2.0f;
      if (u < -1.0f || v < -1.0f || u > static_cast<float>(source.width_) + 1.0f ||
          v > static_cast<float>(source.height_) + 1.0f)
        continue;
      Over(x, y, source.Sample(u, v));
    }
  }
}

// Does no bounds check, so the caller must stay inside the canvas. A fully transparent pixel
// returns 0 before the division by alpha.
uint32_t Canvas::At(int x, int y) const {
  const Pixel& p = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  if (p.a <= 0.0f) return 0u;
  return static_cast<uint32_t>(Byte(p.a)) << 24 | static_cast<uint32_t>(Byte(p.r / p.a)) << 16 |
         static_cast<uint32_t>(Byte(p.g / p.a)) << 8 | Byte(p.b / p.a);
}

std::vector<uint8_t> Canvas::ToRgba() const {
  std::vector<uint8_t> rgba(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const uint32_t c = At(x, y);
      uint8_t* out = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
      out[0] = static_cast<uint8_t>(c >> 16);
      out[1] = static_cast<uint8_t>(c >> 8);
      out[2] = static_cast<uint8_t>(c);
      out[3] = static_cast<uint8_t>(c >> 24);
    }
  return rgba;
}

}  // namespace splashgen
