#include "tools/levelgen/level_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>

#include "tools/levelgen/level_rules.h"

namespace levelgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Round1(double v) {
  const double r = std::round(v * 10.0) / 10.0;
  return r == 0.0 ? 0.0 : r;  // no "-0"
}

int LayerAlong(LayerOrder order, int i, int count) {
  const int from_end = std::min(i, count - 1 - i);
  const int middle = (count - 1) / 2;
  switch (order) {
    case LayerOrder::kUp: return i;
    case LayerOrder::kDown: return count - 1 - i;
    case LayerOrder::kMid: return from_end;
    case LayerOrder::kEnds: return middle - from_end;
  }
  return i;
}

void Add(std::vector<PlacedCard>& out, double x, double y, double angle, double z) {
  out.push_back({{Round1(x), Round1(y), Round1(angle)}, static_cast<int>(std::lround(z))});
}

void PlaceRows(const std::vector<double>& n, const std::vector<int>& counts, std::vector<PlacedCard>& out) {
  // CX CY DX DY SHIFT Z0: rows centred on CX, DY apart and centred on CY;
  // odd rows moved SHIFT sideways; each row one layer above the last.
  const double cx = n[0], cy = n[1], dx = n[2], dy = n[3], shift = n[4], z0 = n[5];
  const int rows = static_cast<int>(counts.size());
  for (int r = 0; r < rows; ++r) {
    const double y = cy + (r - (rows - 1) / 2.0) * dy;
    const int count = counts[static_cast<size_t>(r)];
    for (int j = 0; j < count; ++j)
      Add(out, cx + (j - (count - 1) / 2.0) * dx + (r % 2 == 1 ? shift : 0.0), y, 0.0, z0 + r);
  }
}

void PlaceArc(double cx, double cy, double rx, double ry, int count, double from, double to,
              double tilt, double z0, LayerOrder order, std::vector<PlacedCard>& out) {
  // Angles in degrees from straight up, clockwise; each card turned by its
  // angle on the arc times the tilt.
  for (int i = 0; i < count; ++i) {
    const double t = count == 1 ? (from + to) / 2.0 : from + (to - from) * i / (count - 1);
    const double radians = t * kPi / 180.0;
    Add(out, cx + rx * std::sin(radians), cy - ry * std::cos(radians), t * tilt,
        z0 + LayerAlong(order, i, count));
  }
}

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

std::vector<PlacedCard> PlaceLayout(const Layout& layout) {
  std::vector<PlacedCard> out;
  for (const Shape& shape : layout.shapes) {
    const std::vector<double>& n = shape.numbers;
    switch (shape.kind) {
      case ShapeKind::kRows: {
        std::vector<int> counts;
        for (size_t i = 6; i < n.size(); ++i) counts.push_back(static_cast<int>(n[i]));
        PlaceRows(n, counts, out);
        break;
      }
      case ShapeKind::kDiamond: {
        // CX CY DX DY Z0 N: rows of 1, 2, ... N, ... 2, 1 cards, each row
        // lying on the row further out, so the widest row is on top; a row
        // of the lower half lies on the row of the same width above.
        const int widest = static_cast<int>(n[5]);
        const int rows = 2 * widest - 1;
        for (int r = 0; r < rows; ++r) {
          const int count = r < widest ? r + 1 : rows - r;
          const int layer = 2 * (count - 1) - (r < widest ? 0 : 1);
          const double y = n[1] + (r - (rows - 1) / 2.0) * n[3];
          for (int j = 0; j < count; ++j)
            Add(out, n[0] + (j - (count - 1) / 2.0) * n[2], y, 0.0, n[4] + layer);
        }
        break;
      }
      case ShapeKind::kArch:
        // CX CY RX RY COUNT FROM TO TILT Z0 ORDER
        PlaceArc(n[0], n[1], n[2], n[3], static_cast<int>(n[4]), n[5], n[6], n[7], n[8], shape.order, out);
        break;
      case ShapeKind::kFan:
        // CX CY R COUNT SPREAD Z0 ORDER: a hand of cards about the hinge (CX, CY).
        PlaceArc(n[0], n[1], n[2], n[2], static_cast<int>(n[3]), -n[4] / 2.0, n[4] / 2.0, 1.0, n[5],
                 shape.order, out);
        break;
      case ShapeKind::kTower: {
        // CX CY DX DY Z0 COLUMNS HEIGHT: columns DX apart, each a stack of
        // cards DY apart, every lower card on the one above it.
        const int columns = static_cast<int>(n[5]);
        const int height = static_cast<int>(n[6]);
        for (int c = 0; c < columns; ++c)
          for (int k = 0; k < height; ++k)
            Add(out, n[0] + (c - (columns - 1) / 2.0) * n[2], n[1] + (k - (height - 1) / 2.0) * n[3], 0.0,
                n[4] + k);
        break;
      }
      case ShapeKind::kCard:
        // X Y ANGLE Z
        Add(out, n[0], n[1], n[2], n[3]);
        break;
    }
  }
  return out;
}

bool BuildLevel(const LevelSettings& settings, const LevelRecipe& recipe, LevelRecord& level,
                std::string& error) {
  const std::string name = "level " + std::to_string(recipe.pack) + " " + std::to_string(recipe.level);
  auto fail = [&](const std::string& message) {
    error = name + ": " + message;
    return false;
  };
  const Layout* layout = settings.FindLayout(recipe.layout);
  if (layout == nullptr) return fail("unknown layout \"" + recipe.layout + "\"");
  std::vector<PlacedCard> placed = PlaceLayout(*layout);
  if (placed.size() < static_cast<size_t>(kSpecialCards))
    return fail(std::to_string(placed.size()) + " cards, fewer than the special cards");
  if (placed.size() > static_cast<size_t>(kMaxCardId)) return fail("too many cards");
  for (const PlacedCard& card : placed) {
    if (!CardInside(card.place, settings.card, settings.bounds))
      return fail("a card at (" + std::to_string(card.place.x) + ", " + std::to_string(card.place.y) +
                  ") leaves the board area");
  }
  // Document order: by layer, then top to bottom, then left to right; ids follow it.
  std::stable_sort(placed.begin(), placed.end(), [](const PlacedCard& a, const PlacedCard& b) {
    if (a.z != b.z) return a.z < b.z;
    if (a.place.y != b.place.y) return a.place.y < b.place.y;
    return a.place.x < b.place.x;
  });

  level = LevelRecord{};
  level.level_number = recipe.level;
  const size_t count = placed.size();
  for (size_t i = 0; i < count; ++i) {
    LevelCard card;
    card.id = static_cast<int>(i) + 1;
    card.z = placed[i].z;
    card.place = placed[i].place;
    level.cards.push_back(card);
  }
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) {
      LevelCard& a = level.cards[i];
      LevelCard& b = level.cards[j];
      if (!CardsOverlap(a.place, b.place, settings.card)) continue;
      if (a.z == b.z)
        return fail("cards " + std::to_string(a.id) + " and " + std::to_string(b.id) +
                    " overlap in layer " + std::to_string(a.z));
      // j comes later in document order, so with a different layer it is higher.
      a.over.push_back(b.id);
      b.under.push_back(a.id);
    }
  }
  int free_cards = 0;
  for (const LevelCard& card : level.cards) free_cards += card.over.empty() ? 1 : 0;
  if (free_cards < kMinFreeCards) return fail(std::to_string(free_cards) + " free cards");

  // Cover depth: the longest chain of cards lying on a card (0 when free).
  // Cards later in document order lie higher, so walk from the last one.
  std::vector<int> depth(count, 0);
  for (size_t i = count; i-- > 0;) {
    for (int id : level.cards[i].over)
      depth[i] = std::max(depth[i], depth[static_cast<size_t>(id - 1)] + 1);
  }
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  const uint64_t seed = static_cast<uint64_t>(recipe.pack) * 1000u + static_cast<uint64_t>(recipe.level);
  auto key = [&](size_t i) {
    const int64_t noise = static_cast<int64_t>(Mix(seed * 10007u + i) % 1000u);
    switch (recipe.specials) {
      case SpecialDepth::kShallow: return depth[i] * 1000 + noise;
      case SpecialDepth::kDeep: return -depth[i] * 1000 + noise;
      case SpecialDepth::kMixed: break;
    }
    return noise;
  };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
  if (!recipe.special_ids.empty()) {
    if (recipe.special_ids.size() != static_cast<size_t>(kSpecialCards))
      return fail(std::to_string(recipe.special_ids.size()) + " special ids, not " +
                  std::to_string(kSpecialCards));
    for (int id : recipe.special_ids) {
      if (id < 1 || static_cast<size_t>(id) > count || level.cards[static_cast<size_t>(id - 1)].special)
        return fail("special id " + std::to_string(id) + " is not a card of the level, or repeated");
      level.cards[static_cast<size_t>(id - 1)].special = true;
    }
  } else {
    for (int k = 0; k < kSpecialCards; ++k) level.cards[order[static_cast<size_t>(k)]].special = true;
  }

  const int plain = static_cast<int>(count) - kSpecialCards;
  if (recipe.bonus > plain)
    return fail(std::to_string(recipe.bonus) + " bonus cards but " + std::to_string(plain) + " plain cards");
  level.bonus_cards = recipe.bonus;

  if (!recipe.values.empty()) {
    if (recipe.values.size() != count)
      return fail(std::to_string(recipe.values.size()) + " values for " + std::to_string(count) + " cards");
    if (recipe.stock != 0 && static_cast<size_t>(recipe.stock) != recipe.deck.size())
      return fail("a stock of " + std::to_string(recipe.stock) + " with " +
                  std::to_string(recipe.deck.size()) + " \"deck\" values");
    for (size_t i = 0; i < count; ++i) level.cards[i].assigned_value = recipe.values[i];
    level.deck = recipe.deck;
    level.stock_cards = static_cast<int>(recipe.deck.size());
    if ((count + recipe.deck.size()) % 4 != 0) return fail("board and stock not a multiple of 4");
    std::map<int, int> ranks;
    for (int v : recipe.values) ranks[v % 13] += 1;
    for (int v : recipe.deck) ranks[v % 13] += 1;
    for (const auto& [rank, n] : ranks) {
      if (n % 2 != 0) return fail("an odd number of cards of rank " + std::to_string(rank));
    }
  } else {
    int stock = recipe.stock;
    while ((static_cast<int>(count) + stock) % 4 != 0) ++stock;
    level.stock_cards = stock;
  }
  return true;
}

}  // namespace levelgen
