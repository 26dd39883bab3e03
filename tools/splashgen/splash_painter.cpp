/*
 * Composes the loading screen's pictures from the cells of one card sheet, gradients and text. The
 * constructor paints that sheet once; Cell and Face then cut cards out of it, and Hand and
 * TurningCard place them through DrawTurned. Each picture method returns a fresh canvas painted
 * from back to front. A missing sheet, a failed sheet painting or badly encoded text throws, so
 * the picture methods return no error flag.
 */
#include "tools/splashgen/splash_painter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/cardgen/sheet_painter.h"

namespace splashgen {
namespace {

constexpr float kPi = 3.14159265358979f;

float Channel(uint32_t argb, int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; }

// Expects straight colour. Values are clamped before rounding, so no channel can spill into its
// neighbour in the word.
uint32_t Pack(float a, float r, float g, float b) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// Bilinear between the four nearest pixel centres, in premultiplied form;
// outside the canvas is transparent.
uint32_t SampleBilinear(const cardgen::CardCanvas& canvas, float x, float y) {
  // Pixel centres lie at half coordinates, so x = 0.5 falls exactly on column 0 with tx = 0.
  const float fx = x - 0.5f, fy = y - 0.5f;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
  for (int k = 0; k < 4; ++k) {
    const int px = ix + (k & 1), py = iy + (k >> 1);
    if (px < 0 || py < 0 || px >= canvas.width() || py >= canvas.height()) continue;
    const float w = ((k & 1) ? tx : 1.0f - tx) * ((k >> 1) ? ty : 1.0f - ty);
    const uint32_t c = canvas.At(px, py);
    // Weighting colour by alpha keeps transparent neighbours from darkening an edge. Halfway
    // between opaque red and transparent black, r and a both sum to 0.5, and dividing gives full
    // red at half alpha.
    const float ca = Channel(c, 24) * w;
    r += Channel(c, 16) * ca, g += Channel(c, 8) * ca, b += Channel(c, 0) * ca, a += ca;
  }
  // Nothing was covered, and the division below needs an alpha above zero.
  if (a <= 0.0f) return 0u;
  return Pack(a, r / a, g / a, b / a);
}

uint32_t Mix(uint32_t from, uint32_t to, float t) {
  return Pack(Channel(from, 24) + (Channel(to, 24) - Channel(from, 24)) * t,
              Channel(from, 16) + (Channel(to, 16) - Channel(from, 16)) * t,
              Channel(from, 8) + (Channel(to, 8) - Channel(from, 8)) * t,
              Channel(from, 0) + (Channel(to, 0) - Channel(from, 0)) * t);
}

// Every pixel: `inner` at (cx, cy), blending smoothly into `outer` at the
// ellipse of the radii and beyond.
void Radial(cardgen::CardCanvas& canvas, uint32_t inner, uint32_t outer, float cx, float cy, float rx, float ry) {
  canvas.FillSampled(0, 0, canvas.width(), canvas.height(), 1, [=](float x, float y) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    const float t = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
    // The curve is flat at both ends, so no ring shows at the centre or the rim: t = 0.25 gives
    // about 0.16, t = 0.5 gives 0.5.
    return Mix(inner, outer, t * t * (3.0f - 2.0f * t));
  });
}

// Throws on malformed text, which main reports before exiting with 1.
std::u32string Decoded(const std::string& utf8) {
  std::u32string text;
  if (!DecodeUtf8(utf8, text)) throw std::runtime_error("not UTF-8: " + utf8);
  return text;
}

}  // namespace

// For each sampled position in the target it finds the matching source point, undoing the turn and
// then the scale. Both scales must be non-zero because they are divisors.
void DrawTurned(cardgen::CardCanvas& target, const cardgen::CardCanvas& source, float cx, float cy, float angle,
                float sx, float sy) {
  const float c = std::cos(angle), s = std::sin(angle);
  const float hw = static_cast<float>(source.width()) * std::fabs(sx) / 2.0f;
  const float hh = static_cast<float>(source.height()) * std::fabs(sy) / 2.0f;
  // The half diagonal bounds the turned picture at any angle: half sides of 30 and 40 reach 50,
  // plus 2 for the soft border.
  const float reach = std::sqrt(hw * hw + hh * hh) + 2.0f;
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - reach)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - reach)));
  const int x1 = std::min(target.width(), static_cast<int>(std::ceil(cx + reach)));
  const int y1 = std::min(target.height(), static_cast<int>(std::ceil(cy + reach)));
  const float halfW = static_cast<float>(source.width()) / 2.0f, halfH = static_cast<float>(source.height()) / 2.0f;
  target.FillSampled(x0, y0, x1, y1, 3, [&](float x, float y) {
    // Back into the source: turn by -angle, unscale, from its centre.
    const float dx = x - cx, dy = y - cy;
    return SampleBilinear(source, (dx * c + dy * s) / sx + halfW, (-dx * s + dy * c) / sy + halfH);
  });
}

// The sheet canvas starts at one pixel and gets its contents from PaintSheet in the body. Cell
// depends on that, so a failure has to throw rather than leave a painter without cards.
SplashPainter::SplashPainter(const SplashSettings& settings, const cardgen::CardSettings& cards)
    : settings_(settings), cards_(cards), glyphs_(cards.faces_dir), sheet_(1, 1) {
  const auto sheet = std::find_if(cards.sheets.begin(), cards.sheets.end(),
                                  [&](const cardgen::SheetRecipe& r) { return r.name == settings.sheet; });
  if (sheet == cards.sheets.end()) throw std::runtime_error("the card recipe has no sheet \"" + settings.sheet + "\"");
  std::string error;
  if (!cardgen::PaintSheet(cards, *sheet, glyphs_, sheet_, error)) throw std::runtime_error(error);
}

cardgen::CardCanvas SplashPainter::Cell(int index) const {
  const int w = cards_.cell_width, h = cards_.cell_height;
  // Cells run row by row: index kColumns is the first cell of the second row.
  const int ox = (index % cardgen::kColumns) * w, oy = (index / cardgen::kColumns) * h;
  cardgen::CardCanvas cell(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) cell.Blend(x, y, sheet_.At(ox + x, oy + y), 1.0f);
  return cell;
}

cardgen::CardCanvas SplashPainter::Face(const CardCell& card) const {
  cardgen::CardCanvas face = Cell(cardgen::kFaceCell);
  // The blank face goes down first and the card's own cell is blended over it, so the face shows
  // wherever that cell is transparent. Index must count cells the same way as Cell does.
  const cardgen::CardCanvas value = Cell(card.Index());
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x) face.Blend(x, y, value.At(x, y), 1.0f);
  return face;
}

void SplashPainter::CentredText(cardgen::CardCanvas& canvas, const std::string& face, int size,
                                const std::string& utf8, float x, float baseline, uint32_t argb, int shadowOffset) {
  const fontgen::GlyphImage text = glyphs_.Text(face, size, Decoded(utf8), 0);
  // Centres on the width of the rendered bitmap.
  const int left = static_cast<int>(std::lround(x - static_cast<float>(text.width) / 2.0f));
  // The bitmap's top value is its height above the baseline: baseline 236 with a top of 40 starts
  // at row 196.
  const int top = static_cast<int>(std::lround(baseline)) - text.top;
  // The shadow has to be drawn before the text to lie beneath it; an offset of 0 leaves it out.
  if (shadowOffset > 0) canvas.BlitCoverage(text, left + shadowOffset, top + shadowOffset, settings_.shadow, false);
  canvas.BlitCoverage(text, left, top, argb, false);
}

void SplashPainter::Hand(cardgen::CardCanvas& canvas, float cx, float cy, float scale, float spread) {
  const size_t n = settings_.hand.size();
  const float radius = 150.0f * scale;
  // The cards sit on a circle whose centre lies one radius below (cx, cy), so the middle of the
  // fan is at (cx, cy) itself.
  const float pivotY = cy + radius;
  // A soft shadow under each card: the card's shape in the shadow colour.
  const float inset = static_cast<float>(cards_.inset);
  // One unscaled shadow serves the whole hand, as DrawTurned turns and scales it for each card.
  // The inset and radius are the card recipe's, measured within a cell.
  cardgen::CardCanvas shadow(cards_.cell_width, cards_.cell_height);
  const float w = static_cast<float>(cards_.cell_width), h = static_cast<float>(cards_.cell_height);
  shadow.FillDistance(0, 0, cards_.cell_width, cards_.cell_height,
                      [&](float x, float y) {
                        return cardgen::RoundedRectDistance(x, y, inset, inset, w - inset, h - inset,
                                                            static_cast<float>(cards_.radius));
                      },
                      settings_.shadow);
  for (size_t i = 0; i < n; ++i) {
    // Spreads the cards evenly from -1 to 1: five cards get -1, -0.5, 0, 0.5 and 1. A single card
    // takes 0, which avoids dividing by zero, and an empty hand never gets here.
    const float t = n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1) * 2.0f - 1.0f;
    const float angle = t * spread;
    // At scale 1 an angle of 0.42 moves a card about 61 pixels sideways and 13 down from the top
    // of the arc.
    const float x = cx + radius * std::sin(angle), y = pivotY - radius * std::cos(angle);
    // Shadow and card are drawn in pairs, so each shadow falls on the cards before it. The offset
    // is not turned with the card, so all shadows fall to the lower right.
    DrawTurned(canvas, shadow, x + 3.0f * scale, y + 4.0f * scale, angle, scale, scale);
    DrawTurned(canvas, Face(settings_.hand[i]), x, y, angle, scale, scale);
  }
}

cardgen::CardCanvas SplashPainter::Background() {
  cardgen::CardCanvas canvas(kScreenWidth, kScreenHeight);
  Radial(canvas, settings_.felt_centre, settings_.felt_edge, kScreenWidth / 2.0f, kScreenHeight / 2.0f, 720.0f,
         560.0f);
  return canvas;
}

cardgen::CardCanvas SplashPainter::Logo() {
  cardgen::CardCanvas canvas(kLogoWidth, kLogoHeight);
  // The hand is painted first, so the title lies over any card it meets.
  Hand(canvas, kLogoWidth / 2.0f, 84.0f, 1.0f, 0.42f);
  CentredText(canvas, settings_.title_face, 56, settings_.title, kLogoWidth / 2.0f, 236.0f, settings_.title_colour,
              3);
  return canvas;
}

cardgen::CardCanvas SplashPainter::TurningCard() {
  const int frames = settings_.turn_frames;
  const int w = cards_.cell_width, h = cards_.cell_height;
  // Frames stand side by side, each one cell wide, so whatever cuts up this strip must use the
  // same frame count and cell width.
  cardgen::CardCanvas sheet(w * frames, h);
  const cardgen::CardCanvas back = Cell(cardgen::kFirstBackCell + settings_.turn_back);
  const cardgen::CardCanvas face = Face(settings_.turn_card);
  for (int i = 0; i < frames; ++i) {
    // A whole turn about the upright axis: back, edge, face, edge.
    const float theta = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(frames);
    const float c = std::cos(theta);
    // The width follows the cosine and its sign picks the side. With 8 frames, frame 0 is the full
    // back, frame 1 the back at 0.71, and frame 4 the full face. The absolute value keeps the face
    // from being mirrored, and the 0.06 floor keeps edge-on frames visible and DrawTurned's
    // divisor above zero.
    DrawTurned(sheet, c >= 0.0f ? back : face, static_cast<float>(w * i) + static_cast<float>(w) / 2.0f,
               static_cast<float>(h) / 2.0f, 0.0f, std::max(0.06f, std::fabs(c)), 1.0f);
  }
  return sheet;
}

cardgen::CardCanvas SplashPainter::EngineSplash() {
  cardgen::CardCanvas canvas(kScreenWidth, kScreenHeight);
  Radial(canvas, settings_.mark_centre, settings_.mark_edge, kScreenWidth / 2.0f, kScreenHeight / 2.0f, 640.0f,
         480.0f);
  // The text argument is UTF-8, here written as bytes, and the suit face has to contain its glyph.
  CentredText(canvas, cards_.suit_face, 72, "\xE2\x99\xA6", kScreenWidth / 2.0f, 290.0f, settings_.gold, 0);
  CentredText(canvas, settings_.title_face, 120, settings_.mark, kScreenWidth / 2.0f, 440.0f,
              settings_.title_colour, 4);
  const float cx = kScreenWidth / 2.0f;
  canvas.FillDistance(0, 460, kScreenWidth, 480,
                      [&](float x, float y) {
                        return cardgen::RoundedRectDistance(x, y, cx - 160.0f, 468.0f, cx + 160.0f, 471.0f, 1.5f);
                      },
                      cardgen::ScaleAlpha(settings_.gold, 0.9f));
  CentredText(canvas, settings_.text_face, 28, settings_.mark_note, cx, 516.0f, settings_.note_colour, 0);
  return canvas;
}

cardgen::CardCanvas SplashPainter::GameSplash() {
  // Starts from the same gradient as the separate background picture, so a change to Background
  // alters both.
  cardgen::CardCanvas canvas = Background();
  // At scale 1.8 the fan's radius is 270, so the outer cards at 0.5 radians sit about 129 pixels
  // to each side and 33 lower than the middle.
  Hand(canvas, kScreenWidth / 2.0f, 300.0f, 1.8f, 0.5f);
  CentredText(canvas, settings_.title_face, 72, settings_.title, kScreenWidth / 2.0f, 620.0f,
              settings_.title_colour, 4);
  return canvas;
}

}  // namespace splashgen
