#include "tools/levelgen/card_geometry.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Projects the corners onto the axis and answers the covered interval.
void Project(const std::array<Corner, 4>& corners, double ax, double ay, double& low, double& high) {
  low = high = corners[0].x * ax + corners[0].y * ay;
  for (const Corner& c : corners) {
    const double d = c.x * ax + c.y * ay;
    low = std::min(low, d);
    high = std::max(high, d);
  }
}

}  // namespace

std::array<Corner, 4> CardCorners(const Placement& card, const CardSize& size) {
  const double radians = card.angle * kPi / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const double hw = size.width / 2.0;
  const double hh = size.height / 2.0;
  const double local[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  std::array<Corner, 4> corners;
  for (int i = 0; i < 4; ++i) {
    const double u = local[i][0];
    const double v = local[i][1];
    corners[i] = {card.x + u * c - v * s, card.y + u * s + v * c};
  }
  return corners;
}

bool CardsOverlap(const Placement& a, const Placement& b, const CardSize& size) {
  const std::array<Corner, 4> ca = CardCorners(a, size);
  const std::array<Corner, 4> cb = CardCorners(b, size);
  // Separating axes: the edge normals of both rectangles. The overlap is the
  // smallest interval shared along any of them.
  const std::array<Corner, 4>* sets[2] = {&ca, &cb};
  for (const std::array<Corner, 4>* set : sets) {
    for (int i = 0; i < 2; ++i) {
      const Corner& p = (*set)[i];
      const Corner& q = (*set)[i + 1];
      double ax = q.x - p.x;
      double ay = q.y - p.y;
      const double length = std::hypot(ax, ay);
      ax /= length;
      ay /= length;
      double low_a, high_a, low_b, high_b;
      Project(ca, ax, ay, low_a, high_a);
      Project(cb, ax, ay, low_b, high_b);
      const double shared = std::min(high_a, high_b) - std::max(low_a, low_b);
      if (shared <= kOverlapTolerance) return false;
    }
  }
  return true;
}

bool CardInside(const Placement& card, const CardSize& size, const BoardBounds& bounds) {
  // A hair of slack so that a card whose edge lies on the bound after the
  // trigonometry's rounding still counts as inside.
  constexpr double kSlack = 1e-6;
  for (const Corner& c : CardCorners(card, size)) {
    if (c.x < bounds.left - kSlack || c.x > bounds.right + kSlack || c.y < bounds.top - kSlack ||
        c.y > bounds.bottom + kSlack)
      return false;
  }
  return true;
}

}  // namespace levelgen
