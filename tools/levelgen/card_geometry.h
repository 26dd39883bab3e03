#pragma once
// The footprint of a card on the table: an upright rectangle of the card
// size turned about its centre. Angles are degrees, positive turning
// clockwise on the y-down screen, as the renderer turns a card.
#include <array>

namespace levelgen {

struct CardSize {
  double width = 80.0;
  double height = 112.0;
};

// The area every card of a level must lie in whole: left, top, right, bottom.
struct BoardBounds {
  double left = 24.0;
  double top = 72.0;
  double right = 1000.0;
  double bottom = 600.0;
};

struct Placement {
  double x = 0.0;
  double y = 0.0;
  double angle = 0.0;
};

struct Corner {
  double x = 0.0;
  double y = 0.0;
};

std::array<Corner, 4> CardCorners(const Placement& card, const CardSize& size);

// Overlaps shallower than this many units (cards that touch, or meet by a
// rounding hair) are not a cover.
constexpr double kOverlapTolerance = 1.0;

// True when the two turned rectangles share more than a hairline.
bool CardsOverlap(const Placement& a, const Placement& b, const CardSize& size);

// True when all four corners lie inside the bounds (edges included).
bool CardInside(const Placement& card, const CardSize& size, const BoardBounds& bounds);

}  // namespace levelgen
