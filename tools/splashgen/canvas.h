#pragma once
// An RGBA painting surface for the loading screen's pictures: gradients,
// rounded rectangles with smooth edges, glyph coverage, and other canvases
// drawn turned and scaled. Colours are ARGB words; pixels are kept
// premultiplied so that compositing and resampling stay correct at edges.
#include <cstdint>
#include <vector>

#include "tools/fontgen/face_rasterizer.h"

namespace splashgen {

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Every pixel: `inner` at (cx, cy) blending into `outer` at the ellipse of
  // the radii and beyond (over what is there).
  void Radial(uint32_t inner, uint32_t outer, float cx, float cy, float rx, float ry);
  // A rectangle with rounded corners of radius r, edges smoothed over one pixel.
  void FillRounded(float left, float top, float right, float bottom, float r, uint32_t argb);
  // Diagonal lines crossing into diamonds `spacing` apart inside the rectangle.
  void Lattice(float left, float top, float right, float bottom, float spacing, float line, uint32_t argb);
  // A coverage bitmap in the colour with its upper-left pixel at (x, y).
  void BlitCoverage(const fontgen::GlyphImage& glyph, int x, int y, uint32_t argb);
  // The source with its centre at (cx, cy), turned by `angle` radians
  // (clockwise on screen) and scaled; sampled bilinearly.
  void Draw(const Canvas& source, float cx, float cy, float angle, float sx, float sy);

  // Pixel (x, y) as an ARGB word (straight alpha).
  uint32_t At(int x, int y) const;
  // RGBA bytes, rows top down, for the PNG encoder.
  std::vector<uint8_t> ToRgba() const;

 private:
  struct Pixel {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
  };
  void Over(int x, int y, const Pixel& p);
  void Blend(int x, int y, uint32_t argb, float coverage);
  Pixel Sample(float x, float y) const;

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace splashgen
