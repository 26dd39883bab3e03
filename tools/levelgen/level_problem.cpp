/*
 * Turns checker problems into printable lines and answers whether a given rule appears among them.
 */
#include "tools/levelgen/level_problem.h"

#include <algorithm>

namespace levelgen {

const char* RuleName(Rule rule) {
  // The switch has no default, so compilers that warn about unhandled enumerators can point out a
  // new rule that lacks a name here. The return after it serves only values outside the
  // enumeration.
  switch (rule) {
    case Rule::kUnreadable: return "not a level document";
    case Rule::kCoverMismatch: return "covers not consistent both ways";
    case Rule::kCoverReference: return "bad cover reference";
    case Rule::kCoverCycle: return "cover cycle";
    case Rule::kCoverWithoutOverlap: return "cover without overlap";
    case Rule::kOverlapWithoutCover: return "overlap without cover";
    case Rule::kIdRange: return "id out of range";
    case Rule::kIdRepeated: return "id repeated";
    case Rule::kSpecialCount: return "special count";
    case Rule::kFreeCards: return "too few free cards";
    case Rule::kValueRange: return "value out of range";
    case Rule::kDeckLength: return "deck length";
    case Rule::kBonusCount: return "too many bonus cards";
    case Rule::kCardMultiple: return "card count not a multiple of 4";
    case Rule::kMixedValues: return "fixed and dealt values mixed";
    case Rule::kOddRank: return "odd rank count";
    case Rule::kLevelNumber: return "level number";
    case Rule::kOutOfBounds: return "card outside the board";
    case Rule::kMissingLevelFile: return "missing level file";
    case Rule::kUnlistedLevelFile: return "level file not in the description";
    case Rule::kBadDescription: return "unreadable pack description";
  }
  return "unknown rule";
}

// The detail and its separator are left out when empty. With the file "Pack03/Level04.xml", the
// rule kIdRepeated and the detail "id 7", the result is "Pack03/Level04.xml: id repeated: id 7".
std::string FormatProblem(const Problem& problem) {
  std::string text = problem.file + ": " + RuleName(problem.rule);
  if (!problem.detail.empty()) text += ": " + problem.detail;
  return text;
}

// An empty list gives false, since no problem can match.
bool Breaks(const std::vector<Problem>& problems, Rule rule) {
  return std::any_of(problems.begin(), problems.end(),
                     [rule](const Problem& p) { return p.rule == rule; });
}

}  // namespace levelgen
