#pragma once
// The rules every shipped level keeps, checked on a level as read from its
// file.
#include <string>
#include <vector>

#include "tools/levelgen/card_geometry.h"
#include "tools/levelgen/level_problem.h"
#include "tools/levelgen/level_record.h"

namespace levelgen {

constexpr int kSpecialCards = 10;
constexpr int kMaxCardId = 10000;
constexpr int kMinFreeCards = 2;
// A stock larger than this is not a level (the game would create that many
// cards); the value check does not walk it.
constexpr int kMaxStockCards = 10000;

struct CheckGeometry {
  CardSize card;
  BoardBounds bounds;
};

// Appends to `problems` every rule the level breaks. `place` is the level's
// 1-based place in its pack; 0 when unknown (its number is then not checked).
void CheckLevel(const LevelRecord& level, int place, const CheckGeometry& geometry,
                const std::string& file, std::vector<Problem>& problems);

}  // namespace levelgen
