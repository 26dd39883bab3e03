// Every shipped level loads, deals and lands; levels played headless to their
// end through real pointer moves and presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/result_codes.h"
#include "game/gameplay/cards/card.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/board_fixture.h"

namespace {

using boardtest::BoardTest;

// Tries all 99 by 99 names instead of reading the folder, so the order is fixed and a gap in the
// numbers does not end the search. A name such as Pack01/Level01.xml takes 18 characters and its
// end mark, well within the buffer.
std::vector<std::string> ListShippedLevels() {
    std::vector<std::string> levels;
    for (int pack = 1; pack <= 99; ++pack) {
        for (int level = 1; level <= 99; ++level) {
            char name[32];
            std::snprintf(name, sizeof name, "Pack%02d/Level%02d.xml", pack, level);
            if (std::filesystem::exists(boardtest::StagedLevelPath(name))) levels.push_back(name);
        }
    }
    return levels;
}

// Finds stock cards as well as board cards, by ids such as 10001.
gcCard* ById(gcBoard& board, int id) { return board.GetDeck().FindCard(id); }

// Adds a simple player to the board fixture. It acts through presses, as a user would, so the
// input path is tested along with the rules.
class ShippedLevels : public BoardTest {
protected:
    // Free board cards at rest, in drawing order.
    std::vector<gcCard*> FreeBoardCards() {
        std::vector<gcCard*> free;
        for (gcCard* card : board->GetDrawList()) {
            if (!card->IsRemoved() && card->IsFree() && card->IsFaceShown()) free.push_back(card);
        }
        return free;
    }
    // One move of a simple player: a pair (pairs mode) or a chain move, else
    // a press on the stock. False when no move is left.
    bool PlayOneMove() {
        // The first move found is taken with no look ahead, so the player can get stuck on a level
        // that has a solution.
        gcDeck& deck = board->GetDeck();
        std::vector<gcCard*> candidates = FreeBoardCards();
        const std::vector<gcCard*> tops = board->GetPileSet().CollectSlotTops();
        if (deck.GetMode() == gcDeck::MODE_CHAIN) {
            for (gcCard* card : candidates) {
                // One press is enough here, because the chain card is the other half of the match.
                if (deck.IsMatch(deck.GetChainCard(), card)) {
                    Press(card);
                    return true;
                }
            }
        } else {
            // The slot tops join the free board cards, so a pair may lie on the board, in the
            // slots or across both.
            candidates.insert(candidates.end(), tops.begin(), tops.end());
            for (size_t i = 0; i < candidates.size(); ++i) {
                // Starting at i + 1 tries each pair once and keeps a card from being matched with
                // itself.
                for (size_t j = i + 1; j < candidates.size(); ++j) {
                    if (deck.IsMatch(candidates[i], candidates[j])) {
                        Press(candidates[i]);
                        Press(candidates[j]);
                        return true;
                    }
                }
            }
        }
        gcPileSet& piles = board->GetPileSet();
        // An empty stock ends the chain mode at once. In the pairs mode a press on it can still
        // redeal while passes remain: with a limit of 3 and 2 used, play goes on.
        if (piles.GetStock().GetCount() == 0 &&
            (deck.GetMode() == gcDeck::MODE_CHAIN || static_cast<int>(piles.GetTriesUsed()) >= piles.GetTryLimit())) {
            return false;
        }
        PressStock();
        return true;
    }
    // Plays until the level is cleared or no move is left; checks the table
    // after every move. Answers whether the level was cleared.
    bool PlayToTheEnd() {
        // The cap of 400 moves keeps a board that stops making progress from hanging the test;
        // reaching it counts as not cleared.
        for (int move = 0; move < 400 && !board->IsCleared(); ++move) {
            if (!PlayOneMove()) break;
            // An ASSERT macro returns no value and cannot stand in a function that answers bool,
            // so EXPECT is used and HasFailure ends the play below. Cards must be at rest before
            // the table is checked.
            EXPECT_TRUE(Settle()) << "move " << move;
            ExpectConsistent();
            if (HasFailure()) return false;
        }
        return board->IsCleared();
    }
};

TEST_F(ShippedLevels, EveryLevelLoadsDealsAndLands) {
    const std::vector<std::string> levels = ListShippedLevels();
    // Without this count a missing data folder would give an empty list, and the loop would pass
    // without testing anything.
    ASSERT_EQ(levels.size(), 120u);
    for (const std::string& level : levels) {
        ASSERT_TRUE(LoadStaged(level)) << level;
        ASSERT_TRUE(Settle()) << level;
        EXPECT_EQ(board->GetSpecialCount(), 10) << level;
        EXPECT_EQ(board->GetPileSet().GetStock().GetCount(), static_cast<size_t>(board->GetStockSize())) << level;
        for (gcCard* card : board->GetAllCards()) {
            // Freshly dealt, a card is free exactly when its list of covering cards is empty.
            EXPECT_EQ(card->IsFree(), card->GetInfo().over.empty()) << level << " card " << card->GetId();
            EXPECT_FALSE(card->IsFlying()) << level;
            const ZS_TRANSFORM home = card->GetHomeTransform();
            EXPECT_FLOAT_EQ(card->GetTransform().position.x, home.position.x) << level;
            EXPECT_FLOAT_EQ(card->GetTransform().position.y, home.position.y) << level;
            EXPECT_GE(card->GetTransform().position.y, 72.0f) << level;
            EXPECT_LE(card->GetTransform().position.y, 600.0f) << level;
        }
        ExpectConsistent();
        // Stops at the first bad level, since the same board goes on to load the next one.
        if (HasFailure()) return;
    }
}

TEST_F(ShippedLevels, TheFirstLevelIsClearedByHand) {
    ASSERT_TRUE(LoadStaged("Pack01/Level01.xml"));
    ASSERT_TRUE(Settle());
    // The recipe's own solution: board pairs, then deals that pair with the board.
    const int pairs[][2] = {{9, 10}, {11, 12}, {0, 0}, {6, 10001}, {8, 10002}, {0, 0},
                            {7, 10003}, {4, 10004}, {3, 5}, {1, 2}};
    for (const auto& pair : pairs) {
        if (pair[0] == 0) {
            EXPECT_EQ(PressStock(), ZOR::RESULT_CONSUMED);
        } else {
            gcCard* a = ById(*board, pair[0]);
            gcCard* b = ById(*board, pair[1]);
            // Checked before the presses, so a wrong step in the list is reported with its ids and
            // not as a failed removal.
            ASSERT_TRUE(a->IsFree() && b->IsFree()) << pair[0] << " " << pair[1];
            EXPECT_EQ(Press(a), ZOR::RESULT_CONSUMED);
            EXPECT_EQ(Press(b), ZOR::RESULT_CONSUMED);
            EXPECT_TRUE(a->IsRemoved()) << pair[0];
        }
        ASSERT_TRUE(Settle());
        ExpectConsistent();
    }
    EXPECT_TRUE(board->IsCleared());
    EXPECT_EQ(log.Count("15"), 1);
    EXPECT_EQ(board->CountRemovedSpecial(), 10);
}

TEST_F(ShippedLevels, AGeneratedLevelIsPlayedToItsEnd) {
    ASSERT_TRUE(LoadStaged("Pack03/Level04.xml"));
    ASSERT_TRUE(Settle());
    const bool cleared = PlayToTheEnd();
    // PlayToTheEnd answers false both for a failed check and for a lost game; this separates the
    // two.
    ASSERT_FALSE(HasFailure());
    // Both outcomes are accepted, as the simple player may miss a solution; at least one special
    // card must have gone either way.
    if (!cleared) {
        // Out of moves: the stock is spent and every pass used.
        EXPECT_EQ(board->GetPileSet().GetStock().GetCount(), 0u);
    }
    EXPECT_GT(board->CountRemovedSpecial(), 0);
}

// Repeats the play in the chain mode, where PlayOneMove takes its other branch.
class ChainShippedLevels : public ShippedLevels {
protected:
    bool Chain() const override { return true; }
};

TEST_F(ChainShippedLevels, TheFirstLevelIsClearedByHand) {
    ASSERT_TRUE(LoadStaged("Pack01/Level01.xml"));
    ASSERT_TRUE(Settle());
    // The deal has already turned up the first stock card as the start of the chain, so no press
    // on the stock is needed.
    ASSERT_EQ(board->GetDeck().GetChainCard(), ById(*board, 10001));
    // The order is the solution: each card taken becomes the chain card that the next must match.
    // Cards 1 and 3 are left out, yet the level counts as cleared.
    for (int id : {9, 11, 10, 6, 5, 2, 8, 12, 4, 7}) {
        gcCard* card = ById(*board, id);
        EXPECT_EQ(Press(card), ZOR::RESULT_CONSUMED) << id;
        EXPECT_TRUE(card->IsRemoved()) << id;
        ASSERT_TRUE(Settle());
        EXPECT_EQ(board->GetDeck().GetChainCard(), card);
        ExpectConsistent();
    }
    EXPECT_TRUE(board->IsCleared());
    EXPECT_EQ(log.Count("15"), 1);
}

TEST_F(ChainShippedLevels, AGeneratedLevelIsPlayedToItsEnd) {
    ASSERT_TRUE(LoadStaged("Pack03/Level04.xml"));
    ASSERT_TRUE(Settle());
    const bool cleared = PlayToTheEnd();
    ASSERT_FALSE(HasFailure());
    if (!cleared) {
        EXPECT_EQ(board->GetPileSet().GetStock().GetCount(), 0u);
    }
    // Slot 0 holds one card before the first move, so a sum above 1 shows that something was
    // played or dealt since.
    EXPECT_GT(board->CountRemovedSpecial() + static_cast<int>(board->GetPileSet().GetSlot(0).GetCount()), 1);
}

}  // namespace
