#pragma once
// The level file: an XML document whose root "level" carries the header
// attributes and holds the board cards.
//
//   <level levelNumber="N" numberOfBonusCards="B" numberOfCardsInStockPile="S" deck="V V ...">
//     <card id="I" zLayer="Z" x="X" y="Y" angle="DEG" assignedValue="V" isSpecial="true|false">
//       <under>ID</under> ...   cards this card lies on
//       <over>ID</over> ...     cards lying on this card
//     </card>
//   </level>
#include <string>
#include <vector>

#include "tools/levelgen/level_problem.h"
#include "tools/levelgen/level_record.h"

namespace levelgen {

// The document text of the level. Numbers are written in the C locale,
// positions and angles with at most one decimal, so the same record always
// gives the same bytes.
std::string WriteLevelText(const LevelRecord& level);

// Reads a level document the way the game does (every element from the first
// "card" on is a card). What the game would read silently as 0 (a missing
// "assignedValue", a "deck" part that is not a number, an id text that is not
// one) is reported as a problem naming `file`. False when the text is not a
// level document at all.
bool ReadLevelText(const std::string& text, const std::string& file, LevelRecord& level,
                   std::vector<Problem>& problems);

// A number in the level file's form: whole numbers without a point, others
// with one decimal.
std::string FormatNumber(double value);

}  // namespace levelgen
