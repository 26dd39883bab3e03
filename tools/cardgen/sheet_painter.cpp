/*
 * PaintSheet walks the grid cell by cell, making a CellPainter for each that shifts cell
 * coordinates to the sheet. The paint functions draw in those local coordinates, back to front,
 * with shapes going to the canvas and lettering coming from the glyph book. Value, joker, bonus
 * and mark cells get no card background, so they stay clear around their artwork; the plain and
 * special faces have cells of their own. A glyph that cannot be had surfaces as a GlyphError,
 * which PaintSheet turns into an error message.
 */
#include "tools/cardgen/sheet_painter.h"

#include <cmath>
#include <string>
#include <vector>

namespace cardgen {
namespace {

// Indexed by suit number, so the order must match SheetRecipe::ink.
constexpr char32_t kSuitSymbols[4] = {U'\u2660', U'\u2663', U'\u2665', U'\u2666'};
constexpr char32_t kStar = U'\u2605';
// Rank 0 is the two, rank 8 the ten and rank 12 the ace; the rank tests further down depend on
// this order.
const char32_t* const kRankTexts[13] = {U"2", U"3", U"4", U"5", U"6",  U"7", U"8",
                                        U"9", U"10", U"J", U"Q", U"K", U"A"};

// Never negative: -0.25 gives 0.75. Patterns therefore repeat evenly across the card's centre,
// where their coordinates change sign.
float Fraction(float v) { return v - std::floor(v); }

// Drawing inside one cell: coordinates are pixels from the cell's upper-left
// corner; a turned glyph is placed where half a turn about the cell's centre
// takes the unturned one, as the lower indices and pips of a card are.
class CellPainter {
 public:
  // Cells are numbered row by row. With 13 columns and 80 by 112 cells, cell 15 is column 2 of row
  // 1 and starts at (160, 112).
  CellPainter(const CardSettings& settings, GlyphBook& glyphs, CardCanvas& canvas, int cell)
      : s_(settings),
        glyphs_(glyphs),
        canvas_(canvas),
        ox_((cell % kColumns) * settings.cell_width),
        oy_((cell / kColumns) * settings.cell_height),
        w_(settings.cell_width),
        h_(settings.cell_height) {}

  float W() const { return static_cast<float>(w_); }
  float H() const { return static_cast<float>(h_); }
  float Inset() const { return static_cast<float>(s_.inset); }
  // A negative grow shrinks the card on all sides and its corner radius with it, so that inner and
  // outer corners stay concentric. With inset 4 and radius 6, a grow of -1 puts the edge at 5 with
  // radius 5.
  float CardDistance(float x, float y, float grow = 0.0f) const {
    return RoundedRectDistance(x, y, Inset() - grow, Inset() - grow, W() - Inset() + grow, H() - Inset() + grow,
                               std::max(0.0f, static_cast<float>(s_.radius) + grow));
  }

  // A shape from a distance in cell coordinates.
  void Fill(const std::function<float(float, float)>& distance, uint32_t argb) {
    // Only this cell's rectangle is scanned, so a shape that reaches too far is cut off at the
    // cell's edge.
    canvas_.FillDistance(ox_, oy_, ox_ + w_, oy_ + h_,
                         [&](float x, float y) { return distance(x - static_cast<float>(ox_), y - static_cast<float>(oy_)); },
                         argb);
  }
  void Sample(int samples, const std::function<uint32_t(float, float)>& colour) {
    canvas_.FillSampled(ox_, oy_, ox_ + w_, oy_ + h_, samples,
                        [&](float x, float y) { return colour(x - static_cast<float>(ox_), y - static_cast<float>(oy_)); });
  }
  void Circle(float cx, float cy, float r, uint32_t argb) {
    Fill([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, argb);
  }

  // The bitmap centred horizontally on cx with its top at `top`.
  void Image(const fontgen::GlyphImage& image, float cx, float top, uint32_t argb, bool turned) {
    int x = static_cast<int>(std::lround(cx - static_cast<float>(image.width) / 2.0f));
    int y = static_cast<int>(std::lround(top));
    if (turned) {
      // Rounding came first, so both copies lie equally far from their edges. In a cell 80 wide, a
      // bitmap 10 wide at x = 6 moves to 80 - 16 = 64, leaving 6 pixels on the right.
      x = w_ - (x + image.width);
      y = h_ - (y + image.height);
    }
    canvas_.BlitCoverage(image, ox_ + x, oy_ + y, argb, turned);
  }
  // The bitmap centred on (cx, cy).
  void Centred(const fontgen::GlyphImage& image, float cx, float cy, uint32_t argb, bool turned) {
    Image(image, cx, cy - static_cast<float>(image.height) / 2.0f, argb, turned);
  }

  const fontgen::GlyphImage& Suit(int suit, int size) { return glyphs_.Get(s_.suit_face, size, kSuitSymbols[suit]); }
  const fontgen::GlyphImage& Star(int size) { return glyphs_.Get(s_.suit_face, size, kStar); }
  fontgen::GlyphImage Rank(int rank, int size) {
    // The two digits of the ten are drawn closer together: by 3 pixels at size 24, and by the
    // minimum of 2 at size 12.
    return glyphs_.Text(s_.index_face, size, kRankTexts[rank], rank == 8 ? -std::max(2, size / 8) : 0);
  }
  fontgen::GlyphImage Word(const std::u32string& text, int size, int tracking) {
    return glyphs_.Text(s_.index_face, size, text, tracking);
  }

 private:
  const CardSettings& s_;
  GlyphBook& glyphs_;
  CardCanvas& canvas_;
  int ox_, oy_, w_, h_;
};

// --- the overlays -----------------------------------------------------------

void PaintFaceBackground(CellPainter& p, uint32_t outline, uint32_t face, float frame) {
  // The smaller card covers all but a rim of the larger one, and that rim, `frame` pixels wide, is
  // the outline.
  p.Fill([&](float x, float y) { return p.CardDistance(x, y); }, outline);
  p.Fill([&](float x, float y) { return p.CardDistance(x, y, -frame); }, face);
}

void PaintHighlight(CellPainter& p, uint32_t glow) {
  // Solid under the card, fading out over the margin; the cell's outer
  // pixels stay clear so that neighbouring cells never bleed in.
  const float reach = p.Inset() - 0.5f;
  // The inset is at least 1, so reach is at least 0.5 and the division below is sound. With inset
  // 4 reach is 3.5, which is also the distance of the outermost pixel centres, so they come out
  // clear. One sample is enough for so smooth a fade.
  p.Sample(1, [&](float x, float y) {
    const float d = p.CardDistance(x, y);
    if (d <= 0.0f) return glow;
    const float t = 1.0f - d / reach;
    // The square root holds the glow up near the card: halfway out, t = 0.5 still gives about 0.71
    // of the alpha.
    return t > 0.0f ? ScaleAlpha(glow, std::sqrt(t)) : 0u;
  });
}

// u and v are pixels from the card's centre and may be negative. Each pattern returns one of the
// two colours with a hard edge, so the smoothing has to come from the caller's sampling.
uint32_t PatternColour(BackPattern pattern, float u, float v, uint32_t base, uint32_t accent) {
  switch (pattern) {
    case BackPattern::Lattice:
      // Two sets of diagonal lines cross here, each repeating every 8 units of u + v or u - v.
      return Fraction((u + v) / 8.0f) < 0.22f || Fraction((u - v) / 8.0f) < 0.22f ? accent : base;
    case BackPattern::Checks:
      // The lowest bit tells odd from even for negative sums too: u = -1, v = 1 gives -1 + 0,
      // which is odd and takes the accent.
      return (static_cast<int>(std::floor(u / 6.0f) + std::floor(v / 6.0f)) & 1) ? accent : base;
    case BackPattern::Dots: {
      const float row = std::floor(v / 7.0f);
      // Odd rows shift by half a period, so the dots are staggered. The limit 0.09 is 0.3 squared,
      // a radius of 2.1 pixels at a spacing of 7.
      const float du = Fraction(u / 7.0f + (static_cast<int>(row) & 1) * 0.5f) - 0.5f;
      const float dv = Fraction(v / 7.0f) - 0.5f;
      return du * du + dv * dv < 0.09f ? accent : base;
    }
    case BackPattern::Stripes: return Fraction((u + v) / 7.0f) < 0.45f ? accent : base;
    case BackPattern::Diamonds: {
      const float du = std::fabs(Fraction(u / 10.0f) - 0.5f), dv = std::fabs(Fraction(v / 14.0f) - 0.5f);
      // The sum of the two offsets grows in diamond-shaped steps from the middle of a 10 by 14
      // tile: a solid core, a gap, a thin ring, then the base colour.
      const float d = du + dv;
      return d < 0.3f ? accent : (d < 0.38f ? base : (d < 0.46f ? accent : base));
    }
    case BackPattern::Rings: {
      // Scaling v by 0.75 stretches the rings upright: a ring 6 pixels out sideways is 8 pixels
      // out vertically.
      const float r = std::hypot(u, v * 0.75f);
      return Fraction(r / 6.0f) < 0.4f ? accent : base;
    }
    case BackPattern::Waves: {
      // Bends bands 6 pixels high by up to 2.5 pixels either way, one full wave every 12 pixels.
      const float w = v + 2.5f * std::sin(u * 6.2831853f / 12.0f);
      return Fraction(w / 6.0f) < 0.45f ? accent : base;
    }
    case BackPattern::Scales: {
      const float row = std::floor(v / 6.0f);
      const float lu = (Fraction(u / 10.0f + (static_cast<int>(row) & 1) * 0.5f) - 0.5f) * 10.0f;
      const float lv = Fraction(v / 6.0f) * 6.0f;
      // Distance from the middle of the tile's top edge. The line follows radius 5, half the
      // tile's width of 10, so neighbouring arcs meet, and shifting every other row sets them in
      // overlapping rows.
      const float d = std::hypot(lu, lv);
      return std::fabs(d - 5.0f) < 1.1f ? accent : base;
    }
  }
  return base;
}

void PaintBack(CellPainter& p, const CardSettings& s, const BackRecipe& back) {
  PaintFaceBackground(p, s.outline, s.face, 1.0f);
  const float border = 5.0f;
  const float cx = p.W() / 2.0f, cy = p.H() / 2.0f;
  const float l = p.Inset() + border, t = p.Inset() + border, r = p.W() - p.Inset() - border,
              b = p.H() - p.Inset() - border;
  // The colours below switch abruptly, so 4 by 4 samples are averaged to smooth the edges.
  p.Sample(4, [&](float x, float y) -> uint32_t {
    const float d = RoundedRectDistance(x, y, l, t, r, b, 3.0f);
    // A clear colour leaves the border painted above as it is.
    if (d > 0.0f) return 0u;
    if (d > -1.5f) return back.accent;  // the pattern's frame
    // A medallion in the middle: a ring of the card's white around the base.
    const float e = std::hypot((x - cx) / 14.0f, (y - cy) / 20.0f);
    // e is 1 on an ellipse 14 pixels wide and 20 high from its centre. The tests run from the
    // inside out and each relies on the ones before it having failed, so e = 0.7 gives the base
    // colour and the medallion ends at 1.05.
    if (e < 0.62f) return back.accent;
    if (e < 0.8f) return back.base;
    if (e < 0.92f) return s.face;
    if (e < 1.05f) return back.accent;
    return PatternColour(back.pattern, x - cx, y - cy, back.base, back.accent);
  });
}

void PaintSpecialBackMark(CellPainter& p, const CardSettings& s) {
  const float cx = p.W() / 2.0f, cy = p.H() / 2.0f;
  // Discs are stacked from large to small, and each leaves a ring of the one beneath: 1 pixel of
  // outline, 2.5 of gold, 1 of frame colour, then the gold centre.
  p.Circle(cx, cy, 14.0f, s.outline);
  p.Circle(cx, cy, 13.0f, s.gold);
  p.Circle(cx, cy, 10.5f, s.special_frame);
  p.Circle(cx, cy, 9.5f, s.gold);
  p.Centred(p.Star(18), cx, cy, s.outline, false);
}

void PaintJoker(CellPainter& p, const CardSettings& s, uint32_t red) {
  const float cx = p.W() / 2.0f, cy = p.H() / 2.0f;
  // The larger star goes first and shows as a rim around the gold one.
  p.Centred(p.Star(58), cx, cy, red, false);
  p.Centred(p.Star(48), cx, cy, s.gold, false);
  const fontgen::GlyphImage word = p.Word(U"JOKER", 11, 0);
  p.Image(word, cx, p.Inset() + 5.0f, red, false);
  p.Image(word, cx, p.Inset() + 5.0f, red, true);
}

void PaintBonus(CellPainter& p, const CardSettings& s, FaceLayout layout) {
  // A gold band just inside the card's outline and a gold coin.
  p.Sample(2, [&](float x, float y) -> uint32_t {
    const float d = p.CardDistance(x, y);
    // The band is 2.5 pixels wide and starts 1 pixel inside the card's edge, clear of the outline
    // that PaintFaceBackground draws there.
    return d < -1.0f && d > -3.5f ? s.gold : 0u;
  });
  // The classic layout puts the coin in the upper-right corner, at (66, 15) in an 80 pixel cell
  // with inset 4; the large layout puts it in the centre.
  const float cx = layout == FaceLayout::Classic ? p.W() - p.Inset() - 10.0f : p.W() / 2.0f;
  const float cy = layout == FaceLayout::Classic ? p.Inset() + 11.0f : p.H() / 2.0f;
  const float r = layout == FaceLayout::Classic ? 7.5f : 11.0f;
  p.Circle(cx, cy, r + 1.0f, s.special_frame);
  p.Circle(cx, cy, r, s.gold);
  p.Circle(cx, cy, r - 2.0f, s.special_frame);
  p.Circle(cx, cy, r - 3.0f, s.gold);
  p.Centred(p.Star(layout == FaceLayout::Classic ? 9 : 14), cx, cy, s.special_frame, false);
}

// --- the value cells --------------------------------------------------------

struct Pip {
  float column;  // 0 left, 1 middle, 2 right
  float row;     // 0 top to 1 bottom
};

// The pips of the ranks two to ten, as on real cards.
std::vector<Pip> PipLayout(int rank) {
  const float third = 1.0f / 3.0f;
  // Rank 0 is the two, so adding 2 gives the number of pips. Courts and the ace fall to the
  // default and get none.
  switch (rank + 2) {
    case 2: return {{1, 0}, {1, 1}};
    case 3: return {{1, 0}, {1, 0.5f}, {1, 1}};
    case 4: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5: return {{0, 0}, {2, 0}, {1, 0.5f}, {0, 1}, {2, 1}};
    case 6: return {{0, 0}, {2, 0}, {0, 0.5f}, {2, 0.5f}, {0, 1}, {2, 1}};
    case 7: return {{0, 0}, {2, 0}, {1, 0.25f}, {0, 0.5f}, {2, 0.5f}, {0, 1}, {2, 1}};
    case 8: return {{0, 0}, {2, 0}, {1, 0.25f}, {0, 0.5f}, {2, 0.5f}, {1, 0.75f}, {0, 1}, {2, 1}};
    case 9:
      return {{0, 0}, {2, 0}, {0, third}, {2, third}, {1, 0.5f}, {0, 2 * third}, {2, 2 * third}, {0, 1}, {2, 1}};
    // The single pips sit at 1/6 and 5/6, halfway between the outer two rows at either end.
    case 10:
      return {{0, 0},         {2, 0},         {1, 1.0f / 6.0f}, {0, third}, {2, third},
              {0, 2 * third}, {2, 2 * third}, {1, 5.0f / 6.0f}, {0, 1},     {2, 1}};
    default: return {};
  }
}

// Rank over suit, at the upper-left corner and turned at the lower right.
void PaintIndices(CellPainter& p, int rank, int suit, uint32_t ink, int rank_size, int suit_size, float cx,
                  float top) {
  const fontgen::GlyphImage rank_image = p.Rank(rank, rank_size);
  // Ranks share one baseline, the digits' top at `top`; the suit sits under
  // the baseline, or under a descender (J, Q) where the rank has one.
  const fontgen::GlyphImage digit = p.Rank(6, rank_size);
  // Rank 6 is the "8", used as the measure for all ranks so that a letter of another height still
  // stands on the same line.
  const float baseline = top + static_cast<float>(digit.top);
  // Rows below the baseline: a bitmap 20 high whose top is 17 above the baseline reaches 3 below
  // it.
  const float descender = static_cast<float>(std::max(0, rank_image.height - rank_image.top));
  const fontgen::GlyphImage& suit_image = p.Suit(suit, suit_size);
  const float gap = std::max(2.0f, static_cast<float>(rank_size) / 7.0f);
  // A wide rank (10) keeps clear of the card's outline.
  const float rank_cx = std::max(cx, p.Inset() + 2.0f + static_cast<float>(rank_image.width) / 2.0f);
  for (bool turned : {false, true}) {
    p.Image(rank_image, rank_cx, baseline - static_cast<float>(rank_image.top), ink, turned);
    // The suit clears a descender by one pixel when that is more than the usual gap: with a gap of
    // 3 and a descender of 4 it starts 5 below the baseline.
    p.Image(suit_image, cx, baseline + std::max(gap, descender + 1.0f), ink, turned);
  }
}

void PaintCourt(CellPainter& p, int rank, int suit, uint32_t ink, float left, float top, float right,
                float bottom) {
  p.Fill([&](float x, float y) { return RoundedRectDistance(x, y, left, top, right, bottom, 2.0f); }, ink);
  // Opaque white comes before the tint, so the panel looks the same whatever lies under it. The
  // inner shape is one pixel smaller on each side, which leaves the ink as a border.
  p.Fill([&](float x, float y) { return RoundedRectDistance(x, y, left + 1, top + 1, right - 1, bottom - 1, 1.5f); },
         0xFFFFFFFFu);
  p.Fill([&](float x, float y) { return RoundedRectDistance(x, y, left + 1, top + 1, right - 1, bottom - 1, 1.5f); },
         ScaleAlpha(ink, 0.12f));
  p.Sample(2, [&](float x, float y) -> uint32_t {
    const float d = RoundedRectDistance(x, y, left + 3, top + 3, right - 3, bottom - 3, 1.0f);
    return d < 0.0f && d > -0.8f ? ScaleAlpha(ink, 0.6f) : 0u;
  });
  const float cx = (left + right) / 2.0f, cy = (top + bottom) / 2.0f;
  // A diagonal band of the suit's ink, as the two halves of a court card.
  p.Sample(2, [&](float x, float y) -> uint32_t {
    const float d = RoundedRectDistance(x, y, left + 3, top + 3, right - 3, bottom - 3, 1.0f);
    if (d > -1.0f) return 0u;
    // The two factors form a vector of nearly unit length, so `along` is close to a pixel distance
    // from the slanted line through the centre, and the band is about 2 pixels wide.
    const float along = (x - cx) * 0.45f + (y - cy) * 0.9f;
    return std::fabs(along) < 1.0f ? ScaleAlpha(ink, 0.45f) : 0u;
  });
  const fontgen::GlyphImage letter = p.Rank(rank, 28);
  const fontgen::GlyphImage& pip = p.Suit(suit, 15);
  // The second copy is turned about the cell's centre. That is also the panel's centre because the
  // caller gives it equal margins on opposite sides, so the letter at cy - 14 reappears at cy +
  // 14.
  for (bool turned : {false, true}) {
    p.Centred(letter, cx, cy - 14.0f, ink, turned);
    p.Centred(pip, left + 8.0f, top + 9.0f, ink, turned);
  }
}

void PaintClassicValue(CellPainter& p, int value, uint32_t ink, int index_size) {
  // Values run suit by suit: 47 is rank 8 of suit 3, the ten of diamonds.
  const int rank = value % 13, suit = value / 13;
  PaintIndices(p, rank, suit, ink, index_size, std::max(8, index_size * 3 / 4), p.Inset() + 7.0f, p.Inset() + 4.0f);
  const float left = p.Inset() + 23.0f, right = p.W() - p.Inset() - 23.0f;
  const float top = p.Inset() + 18.0f, bottom = p.H() - p.Inset() - 18.0f;
  // The ace is tested before the courts, since its rank of 12 would also pass the test for 9 and
  // above. Suit 0, the spade, gets a larger pip.
  if (rank == 12) {
    p.Centred(p.Suit(suit, suit == 0 ? 50 : 42), p.W() / 2.0f, p.H() / 2.0f, ink, false);
    return;
  }
  if (rank >= 9) {
    PaintCourt(p, rank, suit, ink, p.Inset() + 15.0f, p.Inset() + 10.0f, p.W() - p.Inset() - 15.0f, p.H() - p.Inset() - 10.0f);
    return;
  }
  const fontgen::GlyphImage& pip = p.Suit(suit, 17);
  const float cy_mid = (top + bottom) / 2.0f;
  for (const Pip& at : PipLayout(rank)) {
    // Columns 0, 1 and 2 map to left, middle and right: 27, 40 and 53 in an 80 pixel cell with
    // inset 4.
    const float cx = left + (right - left) * at.column / 2.0f;
    const float cy = top + (bottom - top) * at.row;
    // Pips below the middle are turned, as on printed cards.
    const bool turned = cy > cy_mid + 0.5f;
    // Image takes the unturned position and turns it itself, so a turned pip is passed its
    // mirrored place. In a cell 112 high, a pip meant for cy = 90 is passed 22 and lands back at
    // 90. The half-pixel margin above keeps middle pips upright despite float rounding.
    p.Centred(pip, turned ? p.W() - cx : cx, turned ? p.H() - cy : cy, ink, turned);
  }
}

void PaintLargeValue(CellPainter& p, int value, uint32_t ink, int index_size) {
  const int rank = value % 13, suit = value / 13;
  // A faint large suit in the middle, under the indices.
  p.Centred(p.Suit(suit, 56), p.W() / 2.0f, p.H() / 2.0f, ScaleAlpha(ink, 0.16f), false);
  // The suit is two thirds of the rank's size, and the corner suit below five sixths: 24 and 30
  // for an index size of 36.
  PaintIndices(p, rank, suit, ink, index_size, index_size * 2 / 3, p.Inset() + 17.0f, p.Inset() + 4.0f);
  const fontgen::GlyphImage& corner = p.Suit(suit, index_size * 5 / 6);
  for (bool turned : {false, true}) p.Centred(corner, p.W() - p.Inset() - 17.0f, p.Inset() + 20.0f, ink, turned);
}

}  // namespace

// Replaces whatever the canvas held. When it returns false, the canvas may be partly painted and
// should not be used.
bool PaintSheet(const CardSettings& s, const SheetRecipe& sheet, GlyphBook& glyphs, CardCanvas& canvas,
                std::string& error) {
  canvas = CardCanvas(s.cell_width * kColumns, s.cell_height * kRows);
  try {
    // With 13 columns each suit fills one row, so the values take the first four rows.
    for (int value = 0; value < 52; ++value) {
      CellPainter p(s, glyphs, canvas, value);
      if (sheet.layout == FaceLayout::Classic) PaintClassicValue(p, value, sheet.ink[value / 13], sheet.index_size);
      else PaintLargeValue(p, value, sheet.ink[value / 13], sheet.index_size);
    }
    for (int back = 0; back < kBackCount; ++back) {
      CellPainter p(s, glyphs, canvas, kFirstBackCell + back);
      // Relies on the settings holding exactly kBackCount backs, which Finish enforces.
      PaintBack(p, s, s.backs[static_cast<size_t>(back)]);
    }
    {
      CellPainter p(s, glyphs, canvas, kFaceCell);
      PaintFaceBackground(p, s.outline, s.face, 1.0f);
    }
    {
      CellPainter p(s, glyphs, canvas, kSpecialFaceCell);
      PaintFaceBackground(p, s.special_frame, s.special_face, 2.0f);
      // A fainter line one pixel wide, 4 pixels inside the edge, separated from the 2 pixel frame
      // by a strip of the face colour.
      p.Sample(2, [&](float x, float y) -> uint32_t {
        const float d = p.CardDistance(x, y);
        return d < -3.5f && d > -4.5f ? ScaleAlpha(s.special_frame, 0.7f) : 0u;
      });
    }
    {
      CellPainter p(s, glyphs, canvas, kSpecialBackMarkCell);
      PaintSpecialBackMark(p, s);
    }
    {
      CellPainter p(s, glyphs, canvas, kHighlightCell);
      PaintHighlight(p, s.highlight);
    }
    {
      CellPainter p(s, glyphs, canvas, kJokerCell);
      // The joker takes the ink of suit 2, the hearts, so it follows the colours of each sheet.
      PaintJoker(p, s, sheet.ink[2]);
    }
    {
      CellPainter p(s, glyphs, canvas, kBonusCell);
      PaintBonus(p, s, sheet.layout);
    }
  } catch (const GlyphError& e) {
    // Names the sheet, as the glyph's own message cannot. Only GlyphError is handled here; other
    // exceptions pass on to the caller.
    error = "sheet " + sheet.name + ": " + e.what();
    return false;
  }
  return true;
}

}  // namespace cardgen
