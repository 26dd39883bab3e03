/*
 * Tests one level record against the rules of a shipped level and appends a problem for each
 * breach it reports, leaving the level unchanged. CheckLevel builds a LevelChecker for a single
 * run of six passes. The first pass fills an index from id to card, which the cover, geometry and
 * cycle passes then use to follow references, so it has to stay first. A breach does not stop the
 * later passes; they step over references to missing cards, which the cover pass has already
 * reported. The last pass works on the starting values that DealtValues computes.
 */
#include "tools/levelgen/level_rules.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/levelgen/pairs_deal.h"

namespace levelgen {

namespace {

// Gives the wording for a card in problem texts, so each message names cards the same way.
std::string Id(int id) { return "card " + std::to_string(id); }

bool Contains(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Keeps references to the caller's level, geometry, file name and problem list, plus pointers into
// the level's cards, so all of these must outlive the checker. CheckLevel uses it as a temporary
// within one call.
class LevelChecker {
 public:
  LevelChecker(const LevelRecord& level, const CheckGeometry& geometry, const std::string& file,
               std::vector<Problem>& problems)
      : level_(level), geometry_(geometry), file_(file), problems_(problems) {}

  void Run(int place) {
    CheckIds();
    CheckCovers();
    CheckGeometryOfCovers();
    CheckCycles();
    CheckCounts(place);
    CheckValues();
  }

 private:
  void Report(Rule rule, const std::string& detail) { problems_.push_back({file_, rule, detail}); }

  void CheckIds() {
    std::set<int> seen;
    for (const LevelCard& card : level_.cards) {
      if (card.id < 1 || card.id > kMaxCardId)
        Report(Rule::kIdRange, Id(card.id) + " is outside 1 to " + std::to_string(kMaxCardId));
      // The first card with an id wins the index entry. An id outside the range is indexed too, so
      // references to it still resolve and are not reported as missing as well.
      if (!seen.insert(card.id).second) Report(Rule::kIdRepeated, Id(card.id) + " appears twice");
      else by_id_[card.id] = &card;
    }
  }

  // Checks one of a card's two cover lists; `over` tells which one and so which list of the other
  // card must answer it. Each entry gets at most one report, because a self-reference, a repeat or
  // a missing card skips the remaining tests.
  void CheckList(const LevelCard& card, const std::vector<int>& list, const char* tag,
                 bool over) {
    std::set<int> seen;
    for (int id : list) {
      if (id == card.id) {
        Report(Rule::kCoverReference, Id(card.id) + " names itself in \"" + tag + "\"");
        continue;
      }
      if (!seen.insert(id).second) {
        Report(Rule::kCoverReference, Id(card.id) + " names " + Id(id) + " twice in \"" + tag + "\"");
        continue;
      }
      const auto other = by_id_.find(id);
      if (other == by_id_.end()) {
        Report(Rule::kCoverReference, Id(card.id) + " names missing " + Id(id) + " in \"" + tag + "\"");
        continue;
      }
      // The lists mirror each other: if card 3 has 7 in "over", card 7 needs 3 in "under". As
      // CheckCovers walks both lists of each card, a half missing on either side is found from the
      // other side.
      const std::vector<int>& back = over ? other->second->under : other->second->over;
      if (!Contains(back, card.id))
        Report(Rule::kCoverMismatch, Id(card.id) + " has " + Id(id) + " in \"" + tag + "\" but " +
                                         Id(id) + " lacks " + Id(card.id) + " in \"" +
                                         (over ? "under" : "over") + "\"");
    }
  }

  void CheckCovers() {
    for (const LevelCard& card : level_.cards) {
      CheckList(card, card.over, "over", true);
      CheckList(card, card.under, "under", false);
    }
  }

  // Compares the cover lists with the actual positions in both directions: first that each listed
  // cover overlaps its card from a higher layer, then that each overlap is listed.
  void CheckGeometryOfCovers() {
    const CardSize& size = geometry_.card;
    for (const LevelCard& card : level_.cards) {
      if (!CardInside(card.place, size, geometry_.bounds))
        Report(Rule::kOutOfBounds, Id(card.id) + " at (" + std::to_string(card.place.x) + ", " +
                                       std::to_string(card.place.y) + ") leaves the board area");
      for (int id : card.over) {
        const auto other = by_id_.find(id);
        // CheckList has already reported missing cards and self-references.
        if (other == by_id_.end() || id == card.id) continue;
        const LevelCard& top = *other->second;
        if (!CardsOverlap(card.place, top.place, size))
          Report(Rule::kCoverWithoutOverlap, Id(id) + " is over " + Id(card.id) + " but does not overlap it");
        else if (top.z <= card.z)
          Report(Rule::kCoverWithoutOverlap, Id(id) + " is over " + Id(card.id) +
                                                 " from a layer not above it");
      }
    }
    // Starting j after i visits each pair once and never compares a card with itself. The work
    // grows with the square of the card count.
    for (size_t i = 0; i < level_.cards.size(); ++i) {
      for (size_t j = i + 1; j < level_.cards.size(); ++j) {
        const LevelCard& a = level_.cards[i];
        const LevelCard& b = level_.cards[j];
        if (!CardsOverlap(a.place, b.place, size)) continue;
        if (a.z == b.z) {
          Report(Rule::kOverlapWithoutCover, Id(a.id) + " and " + Id(b.id) +
                                                 " overlap in the same layer");
          continue;
        }
        // The layers differ here, so one card is clearly lower. Each higher card that overlaps it
        // must be listed, not just the nearest: with three stacked cards at z 0, 1 and 2, the
        // lowest lists both others.
        const LevelCard& low = a.z < b.z ? a : b;
        const LevelCard& high = a.z < b.z ? b : a;
        if (!Contains(low.over, high.id))
          Report(Rule::kOverlapWithoutCover, Id(high.id) + " overlaps " + Id(low.id) +
                                                 " from above but is not in its \"over\"");
      }
    }
  }

  // Depth-first walk along "over": meeting a card still on the path closes a cycle.
  void CheckCycles() {
    // Keyed by id, so a second card with a repeated id is not walked. Done cards are not entered
    // again, which keeps the walk short when many cards share covers.
    std::map<int, int> state;  // 0 unseen, 1 on the path, 2 done
    bool reported = false;
    for (const LevelCard& card : level_.cards) {
      if (reported) return;
      if (state[card.id] != 0) continue;
      // An explicit stack of cards, each with the index of its next "over" entry, takes the place
      // of recursion, so long cover chains do not deepen the call stack.
      std::vector<std::pair<const LevelCard*, size_t>> path{{&card, 0}};
      state[card.id] = 1;
      while (!path.empty() && !reported) {
        auto& [node, next] = path.back();
        if (next == node->over.size()) {
          state[node->id] = 2;
          path.pop_back();
          continue;
        }
        // The index must advance before the push below: `node` and `next` refer into `path`, and
        // push_back may move its elements, so neither may be used after it.
        const int id = node->over[next++];
        const auto other = by_id_.find(id);
        if (other == by_id_.end() || id == node->id) continue;
        // With 1 under 2, 2 under 3 and 3 under 1, the walk from 1 reaches 3, meets 1 still on the
        // path and reports card 1 through card 3. The walk ends at this first cycle.
        if (state[id] == 1) {
          Report(Rule::kCoverCycle, Id(id) + " lies on itself through " + Id(node->id));
          reported = true;
        } else if (state[id] == 0) {
          state[id] = 1;
          path.push_back({other->second, 0});
        }
      }
    }
  }

  void CheckCounts(int place) {
    int specials = 0;
    int free_cards = 0;
    for (const LevelCard& card : level_.cards) {
      if (card.special) ++specials;
      // A card counts as free when nothing is listed as lying on it; the positions are not
      // consulted.
      if (card.over.empty()) ++free_cards;
    }
    if (specials != kSpecialCards)
      Report(Rule::kSpecialCount, std::to_string(specials) + " special cards, not " +
                                      std::to_string(kSpecialCards));
    if (free_cards < kMinFreeCards)
      Report(Rule::kFreeCards, std::to_string(free_cards) + " free cards");
    // Bonus cards must fit among the cards that are not special: 30 cards with 10 specials leave
    // room for 20.
    const int plain = static_cast<int>(level_.cards.size()) - specials;
    if (level_.bonus_cards > plain)
      Report(Rule::kBonusCount, std::to_string(level_.bonus_cards) + " bonus cards but " +
                                    std::to_string(plain) + " plain cards");
    if (level_.bonus_cards < 0)
      Report(Rule::kBonusCount, "negative bonus count " + std::to_string(level_.bonus_cards));
    // Board and stock count together: 30 board cards pass with 22 in stock (52) but not with 21
    // (51). A stock size out of range is reported alone, without the multiple-of-4 test.
    const long total = static_cast<long>(level_.cards.size()) + level_.stock_cards;
    if (level_.stock_cards < 0 || level_.stock_cards > kMaxStockCards)
      Report(Rule::kDeckLength, "stock of " + std::to_string(level_.stock_cards) + " cards");
    else if (total % 4 != 0)
      Report(Rule::kCardMultiple, std::to_string(level_.cards.size()) + " board and " +
                                      std::to_string(level_.stock_cards) + " stock cards");
    if (place > 0 && level_.level_number != place)
      Report(Rule::kLevelNumber, "\"levelNumber\" " + std::to_string(level_.level_number) +
                                     " at place " + std::to_string(place));
  }

  void CheckValues() {
    int fixed = 0;
    int dealt = 0;
    for (const LevelCard& card : level_.cards) {
      // A value out of range is reported but still counts as fixed below, since only -1 marks a
      // dealt card.
      if (card.assigned_value < -1 || card.assigned_value > 51)
        Report(Rule::kValueRange, Id(card.id) + " \"assignedValue\" " +
                                      std::to_string(card.assigned_value));
      (card.assigned_value == -1 ? dealt : fixed) += 1;
    }
    for (size_t k = 0; k < level_.deck.size(); ++k) {
      if (level_.deck[k] < 0 || level_.deck[k] > 51)
        Report(Rule::kValueRange, "\"deck\" value " + std::to_string(k + 1) + " is " +
                                      std::to_string(level_.deck[k]));
    }
    const bool stock_ok = level_.stock_cards >= 0 && level_.stock_cards <= kMaxStockCards;
    // An empty deck means a dealt stock and is valid for any stock size; a listed deck must have
    // one value per stock card.
    if (!level_.deck.empty() && static_cast<long>(level_.deck.size()) != level_.stock_cards)
      Report(Rule::kDeckLength, std::to_string(level_.deck.size()) + " \"deck\" values for a stock of " +
                                    std::to_string(level_.stock_cards));
    // The load's shuffle hands the values of fixed cards to dealt ones, so a
    // level mixing both can start with odd ranks.
    const bool stock_fixed = !level_.deck.empty();
    // An empty stock is neither fixed nor dealt, so a fully fixed board with no stock is not
    // mixed, while the same board with 12 dealt stock cards is.
    const bool stock_dealt = level_.deck.empty() && level_.stock_cards > 0;
    if ((fixed > 0 && (dealt > 0 || stock_dealt)) || (dealt > 0 && stock_fixed))
      Report(Rule::kMixedValues, std::to_string(fixed) + " fixed and " + std::to_string(dealt) +
                                     " dealt board cards, " +
                                     (stock_fixed ? "fixed" : "dealt") + " stock");
    if (!stock_ok) return;
    // Counts cards per rank, value modulo 13: 12, 25, 38 and 51 are all aces. Each count must be
    // even so that the rank splits into pairs. Deck values out of range never arrive here, because
    // DealtValues puts the drawn value in their place.
    std::map<int, int> ranks;
    for (int value : DealtValues(level_)) {
      if (value < 0 || value > 51) continue;  // reported above
      ranks[value % 13] += 1;
    }
    static const char* const kRankNames[13] = {"two", "three", "four", "five", "six", "seven", "eight",
                                               "nine", "ten", "jack", "queen", "king", "ace"};
    for (const auto& [rank, count] : ranks) {
      if (count % 2 != 0)
        Report(Rule::kOddRank, std::to_string(count) + " cards of rank " + kRankNames[rank]);
    }
  }

  const LevelRecord& level_;
  const CheckGeometry& geometry_;
  const std::string& file_;
  std::vector<Problem>& problems_;
  std::map<int, const LevelCard*> by_id_;
};

}  // namespace

void CheckLevel(const LevelRecord& level, int place, const CheckGeometry& geometry,
                const std::string& file, std::vector<Problem>& problems) {
  LevelChecker(level, geometry, file, problems).Run(place);
}

}  // namespace levelgen
