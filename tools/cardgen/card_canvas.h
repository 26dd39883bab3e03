#pragma once
// An RGBA painting surface for the card sheets: shapes given by a signed
// distance (smooth edges from the distance itself), shapes given by a colour
// function (supersampled), and glyph coverage bitmaps, all composited over
// what is there. Colours are ARGB words.
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/fontgen/face_rasterizer.h"

namespace cardgen {

class CardCanvas {
 public:
  CardCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Composites colour at coverage (0 to 1) over the pixel; outside pixels
  // are ignored.
  void Blend(int x, int y, uint32_t argb, float coverage);

  // Paints colour over the pixels of [x0, x1) x [y0, y1) where `distance`
  // (pixels, negative inside, taken at the pixel centre) says the shape is.
  void FillDistance(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& distance,
                    uint32_t argb);

  // Paints the average of samples x samples colours of `colour` per pixel of
  // the rectangle, composited over the pixel.
  void FillSampled(int x0, int y0, int x1, int y1, int samples,
                   const std::function<uint32_t(float, float)>& colour);

  // Paints a coverage bitmap in colour with its upper-left pixel at (x, y);
  // turned by half a turn (rows and columns reversed) when `turned`.
  void BlitCoverage(const fontgen::GlyphImage& glyph, int x, int y, uint32_t argb, bool turned);

  // Pixel (x, y) as an ARGB word.
  uint32_t At(int x, int y) const;

  // RGBA bytes, rows top down, for the PNG encoder.
  std::vector<uint8_t> ToRgba() const;

 private:
  // Premultiplied red, green, blue, alpha, 0 to 1.
  struct Pixel {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
  };
  void Over(Pixel& pixel, float r, float g, float b, float a);

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

// The signed distance from (x, y) to a rectangle with rounded corners of
// radius r spanning [left, right] x [top, bottom]; negative inside.
float RoundedRectDistance(float x, float y, float left, float top, float right, float bottom, float r);

// The ARGB word with its alpha scaled by `factor`.
uint32_t ScaleAlpha(uint32_t argb, float factor);

}  // namespace cardgen
