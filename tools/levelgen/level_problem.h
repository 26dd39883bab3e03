#pragma once
// What the level checker reports: the file, the rule it breaks and the
// detail that shows where.
#include <string>
#include <vector>

namespace levelgen {

enum class Rule {
  kUnreadable,           // not an XML document, or its root is not "level"
  kCoverMismatch,        // an "over" without the matching "under", or the reverse
  kCoverReference,       // a cover naming a missing card, the card itself, or a card twice
  kCoverCycle,           // cards lying on each other in a circle
  kCoverWithoutOverlap,  // an "over" naming a card that does not overlap it from a higher layer
  kOverlapWithoutCover,  // two overlapping cards with no cover between them
  kIdRange,              // an id outside 1 to 10000
  kIdRepeated,           // two cards with the same id
  kSpecialCount,         // other than 10 special cards
  kFreeCards,            // fewer than 2 free cards
  kValueRange,           // a value outside -1 to 51 (0 to 51 in "deck"), or not a number
  kDeckLength,           // a "deck" neither empty nor as long as the stock
  kBonusCount,           // more bonus cards than plain cards
  kCardMultiple,         // board and stock together not a multiple of 4
  kMixedValues,          // fixed and dealt values in one level
  kOddRank,              // a rank dealt an odd number of times in the pairs mode
  kLevelNumber,          // "levelNumber" other than the level's place in its pack
  kOutOfBounds,          // a card outside the board area
  kMissingLevelFile,     // a description naming a level file that is not there
  kUnlistedLevelFile,    // a level file that no description names
  kBadDescription,       // a pack description that cannot be read
};

// The rule's name as the checker prints it.
const char* RuleName(Rule rule);

struct Problem {
  std::string file;  // relative to the checked folder, such as "Pack03/Level04.xml"
  Rule rule = Rule::kUnreadable;
  std::string detail;
};

// "FILE: RULE: DETAIL".
std::string FormatProblem(const Problem& problem);

// True when some problem of the list breaks the rule.
bool Breaks(const std::vector<Problem>& problems, Rule rule);

}  // namespace levelgen
