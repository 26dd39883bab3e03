#include "tools/splashgen/splash_painter.h"

#include <algorithm>
#include <cmath>

#include "tools/fontgen/text_line.h"

namespace splashgen {
namespace {

constexpr float kPi = 3.14159265358979f;

std::string SuitText(char suit) {
  switch (suit) {
    case 'S': return "\xE2\x99\xA0";  // U+2660
    case 'H': return "\xE2\x99\xA5";  // U+2665
    case 'C': return "\xE2\x99\xA3";  // U+2663
    default: return "\xE2\x99\xA6";   // U+2666
  }
}

void Put(Canvas& canvas, const fontgen::GlyphImage& glyph, float penX, float baseline, uint32_t argb) {
  canvas.BlitCoverage(glyph, static_cast<int>(std::lround(penX)) + glyph.left,
                      static_cast<int>(std::lround(baseline)) - glyph.top, argb);
}

uint32_t WithAlpha(uint32_t argb, float factor) {
  const float a = static_cast<float>(argb >> 24) * std::clamp(factor, 0.0f, 1.0f);
  return (argb & 0x00FFFFFFu) | static_cast<uint32_t>(std::lround(a)) << 24;
}

}  // namespace

fontgen::GlyphImage SplashPainter::Text(const std::string& face, int size, const std::string& utf8) {
  std::u32string text;
  if (!fontgen::DecodeUtf8(utf8, text)) throw PaintError("not UTF-8: " + utf8);
  fontgen::GlyphImage out;
  std::string error;
  if (!fontgen::SetTextLine(rasterizer_, settings_.faces + "/" + face, size, text, 0, out, error))
    throw PaintError(error);
  return out;
}

void SplashPainter::CentredText(Canvas& canvas, const std::string& face, int size, const std::string& utf8, float x,
                                float y, uint32_t argb, float shadowOffset) {
  const fontgen::GlyphImage glyph = Text(face, size, utf8);
  const float pen = x - static_cast<float>(glyph.left) - static_cast<float>(glyph.width) / 2.0f;
  if (shadowOffset > 0.0f) Put(canvas, glyph, pen + shadowOffset, y + shadowOffset, settings_.shadow);
  Put(canvas, glyph, pen, y, argb);
}

Canvas SplashPainter::CardFace(const CardName& card, float scale) {
  const int w = static_cast<int>(std::lround(kCardWidth * scale)), h = static_cast<int>(std::lround(kCardHeight * scale));
  Canvas canvas(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  canvas.FillRounded(0.0f, 0.0f, fw, fh, 6.0f * scale, settings_.card_outline);
  canvas.FillRounded(scale, scale, fw - scale, fh - scale, 5.0f * scale, settings_.card_face);
  const bool red = card.suit == 'H' || card.suit == 'D';
  const uint32_t ink = red ? settings_.red : settings_.black;
  const int indexSize = static_cast<int>(std::lround(18.0f * scale));
  const int smallSuit = static_cast<int>(std::lround(14.0f * scale));
  // The index in the upper-left corner and, turned, in the lower-right one
  // would need a turned blit; the centre pip stands in for the second index.
  const fontgen::GlyphImage rank = Text(settings_.index_face, indexSize, card.rank);
  const float rankX = 13.0f * scale;
  Put(canvas, rank, rankX - static_cast<float>(rank.left) - static_cast<float>(rank.width) / 2.0f,
      6.0f * scale + static_cast<float>(rank.top), ink);
  const fontgen::GlyphImage pip = Text(settings_.suit_face, smallSuit, SuitText(card.suit));
  Put(canvas, pip, rankX - static_cast<float>(pip.left) - static_cast<float>(pip.width) / 2.0f,
      10.0f * scale + static_cast<float>(rank.height + pip.top), ink);
  const fontgen::GlyphImage big = Text(settings_.suit_face, static_cast<int>(std::lround(48.0f * scale)),
                                       SuitText(card.suit));
  Put(canvas, big, fw / 2.0f + 4.0f * scale - static_cast<float>(big.left) - static_cast<float>(big.width) / 2.0f,
      fh / 2.0f + 6.0f * scale + static_cast<float>(big.top) / 2.0f, ink);
  return canvas;
}

Canvas SplashPainter::CardBack(float scale) {
  const int w = static_cast<int>(std::lround(kCardWidth * scale)), h = static_cast<int>(std::lround(kCardHeight * scale));
  Canvas canvas(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  canvas.FillRounded(0.0f, 0.0f, fw, fh, 6.0f * scale, settings_.card_outline);
  canvas.FillRounded(scale, scale, fw - scale, fh - scale, 5.0f * scale, settings_.card_face);
  const float inset = 5.0f * scale;
  canvas.FillRounded(inset, inset, fw - inset, fh - inset, 3.0f * scale, settings_.back_light);
  canvas.Lattice(inset, inset, fw - inset, fh - inset, 9.0f * scale, 1.6f * scale, settings_.back_dark);
  return canvas;
}

void SplashPainter::Hand(Canvas& canvas, float cx, float cy, float scale, float spread) {
  const size_t n = settings_.hand.size();
  const float radius = 150.0f * scale;
  const float pivotY = cy + radius;
  Canvas shadow(static_cast<int>(std::lround(kCardWidth * scale)), static_cast<int>(std::lround(kCardHeight * scale)));
  shadow.FillRounded(0.0f, 0.0f, static_cast<float>(shadow.width()), static_cast<float>(shadow.height()),
                     6.0f * scale, settings_.shadow);
  for (size_t i = 0; i < n; ++i) {
    const float t = n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1) * 2.0f - 1.0f;
    const float angle = t * spread;
    const float x = cx + radius * std::sin(angle), y = pivotY - radius * std::cos(angle);
    canvas.Draw(shadow, x + 3.0f * scale, y + 4.0f * scale, angle, 1.0f, 1.0f);
    canvas.Draw(CardFace(settings_.hand[i], scale), x, y, angle, 1.0f, 1.0f);
  }
}

Canvas SplashPainter::Background() {
  Canvas canvas(kScreenWidth, kScreenHeight);
  canvas.Radial(settings_.felt_centre, settings_.felt_edge, kScreenWidth / 2.0f, kScreenHeight / 2.0f, 720.0f, 560.0f);
  return canvas;
}

Canvas SplashPainter::Logo() {
  Canvas canvas(kLogoWidth, kLogoHeight);
  Hand(canvas, kLogoWidth / 2.0f, 84.0f, 1.0f, 0.42f);
  CentredText(canvas, settings_.title_face, 56, settings_.title, kLogoWidth / 2.0f, 236.0f, settings_.title_colour,
              3.0f);
  return canvas;
}

Canvas SplashPainter::TurningCard() {
  const int frames = settings_.turn_frames;
  Canvas sheet(kCardWidth * frames, kCardHeight);
  const Canvas back = CardBack(1.0f);
  const Canvas face = CardFace(settings_.turn_card, 1.0f);
  for (int i = 0; i < frames; ++i) {
    // A whole turn about the upright axis: back, edge, face, edge.
    const float theta = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(frames);
    const float c = std::cos(theta);
    const float width = std::max(0.06f, std::fabs(c));
    sheet.Draw(c >= 0.0f ? back : face, static_cast<float>(kCardWidth * i) + kCardWidth / 2.0f, kCardHeight / 2.0f,
               0.0f, width, 1.0f);
  }
  return sheet;
}

Canvas SplashPainter::EngineSplash() {
  Canvas canvas(kScreenWidth, kScreenHeight);
  canvas.Radial(settings_.mark_centre, settings_.mark_edge, kScreenWidth / 2.0f, kScreenHeight / 2.0f, 640.0f, 480.0f);
  CentredText(canvas, settings_.suit_face, 72, SuitText('D'), kScreenWidth / 2.0f, 290.0f, settings_.gold, 0.0f);
  CentredText(canvas, settings_.title_face, 120, settings_.mark, kScreenWidth / 2.0f, 440.0f, settings_.title_colour,
              4.0f);
  canvas.FillRounded(kScreenWidth / 2.0f - 160.0f, 468.0f, kScreenWidth / 2.0f + 160.0f, 471.0f, 1.5f,
                     WithAlpha(settings_.gold, 0.9f));
  CentredText(canvas, settings_.text_face, 28, settings_.mark_note, kScreenWidth / 2.0f, 516.0f,
              settings_.note_colour, 0.0f);
  return canvas;
}

Canvas SplashPainter::GameSplash() {
  Canvas canvas = Background();
  Hand(canvas, kScreenWidth / 2.0f, 300.0f, 1.8f, 0.5f);
  CentredText(canvas, settings_.title_face, 72, settings_.title, kScreenWidth / 2.0f, 620.0f, settings_.title_colour,
              4.0f);
  return canvas;
}

}  // namespace splashgen
