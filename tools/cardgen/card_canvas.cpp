/*
 * Every painting call ends in Over, which composites a premultiplied source onto one pixel.
 * Distance shapes and glyph bitmaps reach it through Blend, while sampled shapes average their
 * colours and call it directly. Pixels stay premultiplied floats until At divides the alpha out
 * again, and ToRgba reorders those words into bytes. Later paint covers earlier paint, so callers
 * must draw from back to front.
 */
#include "tools/cardgen/card_canvas.h"

#include <algorithm>
#include <cmath>

namespace cardgen {
namespace {

float Channel(uint32_t argb, int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; }

// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
uint8_t Byte(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

CardCanvas::CardCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

// Expects r, g and b already multiplied by a. A source with a = 0.25 keeps three quarters of what
// the pixel held.
void CardCanvas::Over(Pixel& pixel, float r, float g, float b, float a) {
  pixel.r = r + pixel.r * (1.0f - a);
  pixel.g = g + pixel.g * (1.0f - a);
  pixel.b = b + pixel.b * (1.0f - a);
  pixel.a = a + pixel.a * (1.0f - a);
}

void CardCanvas::Blend(int x, int y, uint32_t argb, float coverage) {
  // Shapes and glyphs may hang over the edge; the part outside is dropped here.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = Channel(argb, 24) * std::clamp(coverage, 0.0f, 1.0f);
  if (a <= 0.0f) return;
  Over(pixels_[static_cast<size_t>(y) * width_ + x], Channel(argb, 16) * a, Channel(argb, 8) * a,
       Channel(argb, 0) * a, a);
}

void CardCanvas::FillDistance(int x0, int y0, int x1, int y1,
                              const std::function<float(float, float)>& distance, uint32_t argb) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // The clamp in Blend turns this into a one-pixel ramp: d = -0.5 gives full cover, 0 gives
      // half, 0.5 gives none.
      Blend(x, y, argb, 0.5f - d);
    }
  }
}

void CardCanvas::FillSampled(int x0, int y0, int x1, int y1, int samples,
                             const std::function<uint32_t(float, float)>& colour) {
  samples = std::max(1, samples);
  const float step = 1.0f / static_cast<float>(samples);
  const float count = static_cast<float>(samples * samples);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Over is called directly below, so the bounds test in Blend does not protect this write.
      if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
      float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // Samples sit at the centres of a sub-grid: with samples = 2 they fall at 0.25 and 0.75
          // of the pixel.
          const uint32_t c = colour(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step,
                                    static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step);
          const float ca = Channel(c, 24);
          // Weighting by alpha keeps clear samples from tinting the edge: one opaque red and three
          // clear samples average to red at a quarter alpha.
          r += Channel(c, 16) * ca;
          g += Channel(c, 8) * ca;
          b += Channel(c, 0) * ca;
          a += ca;
        }
      }
      Over(pixels_[static_cast<size_t>(y) * width_ + x], r / count, g / count, b / count, a / count);
    }
  }
}

void CardCanvas::BlitCoverage(const fontgen::GlyphImage& glyph, int x, int y, uint32_t argb, bool turned) {
  for (int row = 0; row < glyph.height; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      const int from_row = turned ? glyph.height - 1 - row : row;
      const int from_column = turned ? glyph.width - 1 - column : column;
      const uint8_t coverage = glyph.coverage[static_cast<size_t>(from_row) * glyph.width + from_column];
      if (coverage != 0) Blend(x + column, y + row, argb, static_cast<float>(coverage) / 255.0f);
    }
  }
}

uint32_t CardCanvas::At(int x, int y) const {
  const Pixel& p = pixels_[static_cast<size_t>(y) * width_ + x];
  // A clear pixel has no colour to recover, and dividing by its alpha would be a division by zero.
  if (p.a <= 0.0f) return 0u;
  return static_cast<uint32_t>(Byte(p.a)) << 24 | static_cast<uint32_t>(Byte(p.r / p.a)) << 16 |
         static_cast<uint32_t>(Byte(p.g / p.a)) << 8 | Byte(p.b / p.a);
}

std::vector<uint8_t> CardCanvas::ToRgba() const {
  std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const uint32_t c = At(x, y);
      uint8_t* out = &rgba[(static_cast<size_t>(y) * width_ + x) * 4];
      out[0] = static_cast<uint8_t>(c >> 16);
      out[1] = static_cast<uint8_t>(c >> 8);
      out[2] = static_cast<uint8_t>(c);
      out[3] = static_cast<uint8_t>(c >> 24);
    }
  }
  return rgba;
}

// Measures to an inner rectangle shrunk by r, then subtracts r. For a 10 by 10 square with r = 2,
// the centre gives -3 - 2 = -5.
float RoundedRectDistance(float x, float y, float left, float top, float right, float bottom, float r) {
  const float cx = (left + right) / 2.0f, cy = (top + bottom) / 2.0f;
  const float hx = (right - left) / 2.0f - r, hy = (bottom - top) / 2.0f - r;
  const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

uint32_t ScaleAlpha(uint32_t argb, float factor) {
  const float a = static_cast<float>(argb >> 24) * std::clamp(factor, 0.0f, 1.0f);
  return (argb & 0x00FFFFFFu) | static_cast<uint32_t>(std::lround(a)) << 24;
}

}  // namespace cardgen
