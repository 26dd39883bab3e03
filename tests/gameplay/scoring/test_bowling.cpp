// Bowling frames: the score texts of rolls, another roll, and a frame's
// result kind, with levels of no special cards among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/board/board.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/gameplay/score_text/level_score_text.h"
#include "game/services/catalogue/level_file.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/progress/level_info.h"
#include "gameplay/support/board_fixture.h"
#include "gameplay/support/gameplay_fixture.h"
#include "services/support/edition_scope.h"

namespace {

using Rolls = std::vector<int32_t>;

// The bowling flag picks between two formats. With it, the separator joins one mark per roll and
// the number is left out: 10 and 0 give the same kind of text. Without it, the rolls are added up
// and the number follows the separator, so {4, 3} with 10 gives 7/10.
TEST(Bowling, ScoreTexts) {
    struct Row {
        Rolls rolls;
        int32_t number;
        const wchar_t* separator;
        bool bowling;
        const wchar_t* text;
    };
    // A strike closes its pair, so the 3 and 7 after the first 10 in {10, 3, 7} form a fresh pair
    // and read as "3 /". The place of a roll matters as well as its size: in {0, 10} the 10 is the
    // second roll of a pair, so it is written as a spare and not as X.
    const Row rows[] = {
        {{10}, 10, L" ", true, L"X"},
        {{3, 7}, 10, L" ", true, L"3 /"},
        {{2, 5}, 10, L" ", true, L"2 5"},
        {{10, 3, 7}, 10, L" ", true, L"X 3 /"},
        {{10, 10, 10}, 10, L" ", true, L"X X X"},
        {{0, 0}, 0, L" ", true, L"0 0"},
        {{0, 10}, 0, L" ", true, L"0 /"},
        {{}, 10, L" ", true, L""},
        {{4, 3}, 10, L"/", true, L"4/3"},
        {{4, 3}, 10, L"/", false, L"7/10"},
        {{}, 0, L"/", false, L"0/0"},
        {{5}, 0, L" of ", false, L"5 of 0"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatLevelScoreText(row.rolls, row.number, row.separator, row.bowling), row.text)
            << row.text << (row.bowling ? " bowling" : "");
    }
}

TEST(Bowling, ScoreTextsFollowTheEdition) {
    {
        // These calls leave out the bowling argument, so the edition in force decides. The braces
        // end one edition scope before the next begins, which keeps the two settings from
        // overlapping.
        test::EditionScope bowling(true);
        EXPECT_EQ(FormatLevelScoreText({3, 7}, 10, L" "), L"3 /");
    }
    {
        test::EditionScope plain(false);
        EXPECT_EQ(FormatLevelScoreText({3, 7}, 10, L"/"), L"10/10");
        // A level file of no special cards: the number is 0.
        gLevelInfo record;
        // GetProgress gives access to the record's own rolls, so this assignment changes what the
        // formatter reads. Their sum, 4 + 3 = 7, becomes the part before the separator.
        record.GetProgress() = {4, 3};
        EXPECT_EQ(FormatLevelInfoScoreText(record, gLevelFile(), L"/"), L"7/0");
    }
}

TEST(Bowling, SumRolls) {
    // The last row fixes the upper limit: INT32_MAX plus 1 stays at INT32_MAX. A plain signed
    // addition would overflow there, which is undefined in C++.
    const std::pair<Rolls, int32_t> rows[] = {{{}, 0}, {{4, 3}, 7}, {{10, 10, 10}, 30}, {{INT32_MAX, 1}, INT32_MAX}};
    for (const auto& row : rows) EXPECT_EQ(SumRolls(row.first), row.second);
}

// The level index counts from 0, so 8 is the ninth frame and 9 the tenth. Up to the ninth, a 10 or
// a second roll ends the frame. In the tenth, a third roll is granted when the first is 10 or the
// first two add up to 10: {4, 6} goes on, {4, 5} stops at 9, and three rolls end it in every case.
TEST(Bowling, AnotherRoll) {
    struct Row {
        Rolls rolls;
        int32_t levelIndex;
        bool again;
    };
    const Row rows[] = {
        // Frames 1-9.
        {{}, 0, true},
        {{10}, 0, false},
        {{6}, 0, true},
        {{6, 3}, 4, false},
        {{0, 0}, 8, false},
        // Frame 10.
        {{}, 9, true},
        {{10}, 9, true},
        {{4, 6}, 9, true},
        {{4, 5}, 9, false},
        {{10, 3}, 9, true},
        {{10, 10, 10}, 9, false},
        {{0}, 9, true},
        {{0, 0}, 9, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.levelIndex << ", " << row.rolls.size() << " rolls");
        EXPECT_EQ(gcGameplay::CanRollAgainWith(row.rolls, row.levelIndex), row.again);
    }
}

// Kind 0 is a strike, 1 a spare and 2 neither. When the specials are cleared, the tries tell 0
// from 1: {10} with one try gives 0, {6, 4} with two gives 1. Having more pins than specials is
// not enough, as 13 against 10 gives 2 while 20 against 10 gives 0.
TEST(Bowling, ResultKinds) {
    struct Row {
        Rolls rolls;
        int specialCount;
        uint32_t tries;
        bool tenth;
        int kind;
    };
    const Row rows[] = {
        {{10}, 10, 1, false, 0},        // cleared in the first pass: strike
        {{6, 4}, 10, 2, false, 1},      // cleared in a later pass: spare
        {{6, 3}, 10, 2, false, 2},      // not cleared
        {{0}, 10, 1, false, 2},         // nothing removed
        {{0}, 0, 1, false, 2},          // no special cards: no division
        {{}, 0, 1, false, 2},
        {{3}, 0, 1, true, 2},
        {{10, 10, 10}, 10, 1, true, 2}, // three rolls in the tenth frame
        {{4, 6, 5}, 10, 3, true, 2},
        {{10, 3}, 10, 1, true, 2},      // the tenth frame counts anew after 10
        {{10, 3, 7}, 10, 1, true, 2},
        {{10, 10}, 10, 2, true, 1},
        {{10}, 10, 1, true, 0},
        {{4, 6}, 10, 2, true, 1},
        {{10, 3}, 10, 1, false, 2},     // outside the tenth frame: 13 pins
        {{20}, 10, 1, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.rolls.size() << " rolls, " << row.specialCount << " specials, tries "
                                        << row.tries << (row.tenth ? ", tenth" : ""));
        EXPECT_EQ(gcBoard::FrameResultFor(row.rolls, row.specialCount, row.tries, row.tenth), row.kind);
    }
}

// On a real board: the rolls a level's passes record give the result kind.
class BowlingBoard : public boardtest::BoardTest {};

// Values 0 and 13 share a rank, so the two special cards match and one move can clear the level.
// The stock is empty, and the number lets a test choose the frame.
std::string TwoSpecials(int number) {
    return "<level levelNumber='" + std::to_string(number) +
           "' numberOfBonusCards='0' numberOfCardsInStockPile='0' deck=''>" + gameplaytest::Card(1, 300, 0, true) +
           gameplaytest::Card(2, 420, 13, true) + "</level>";
}

// The result is worked out from the board's present state at each call. The same rolls give 2
// before the removal, 0 after it and 1 once the tries are changed, with no further roll between
// the last two.
TEST_F(BowlingBoard, ClearedInTheFirstPassIsAStrikeLaterASpare) {
    test::EditionScope bowling(true);
    ASSERT_TRUE(LoadLevelText(TwoSpecials(3)));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->FrameResult(), 2);
    ASSERT_TRUE(board->GetDeck().RemovePair(board->GetDeck().FindCard(1), board->GetDeck().FindCard(2)));
    ASSERT_TRUE(Settle());
    // Nothing here records the roll by hand: removing the pair and settling does it. Both special
    // cards fall in one move, so they make a single roll of 2, equal to the level's special count.
    ASSERT_EQ(board->GetRolls(), (std::vector<int>{2}));
    EXPECT_EQ(board->FrameResult(), 0);
    board->GetPileSet().SetTriesUsed(2);
    EXPECT_EQ(board->FrameResult(), 1);
}

TEST_F(BowlingBoard, ALevelWithoutSpecialCardsIsNeverAStrike) {
    test::EditionScope bowling(true);
    ASSERT_TRUE(LoadLevelText("<level levelNumber='10' numberOfBonusCards='0' numberOfCardsInStockPile='0' deck=''>" +
                              gameplaytest::Card(1, 300, 0, false) + gameplaytest::Card(2, 420, 13, false) +
                              "</level>"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->GetSpecialCount(), 0);
    // With no special card to remove, the recorded roll brings no pins. The result must stay 2
    // although nothing is left to clear, since zero out of zero does not count as cleared.
    board->RecordRoll();
    EXPECT_EQ(board->FrameResult(), 2);
}

// The controller's rule reads the edition, the board's rolls and the level index.
class BowlingGameplay : public gameplaytest::GameplayTest {};

TEST_F(BowlingGameplay, AnotherRollOnlyInTheBowlingEdition) {
    gLevelManager levels;
    gcAppServices services = gcApp::Instance().GetServices();
    // The services object is a local copy, so the new level manager takes effect only when the
    // copy is handed back with SetServices.
    services.levelManager = &levels;
    gcApp::Instance().SetServices(services);
    ASSERT_TRUE(LoadLevelText(TwoSpecials(10)));
    ASSERT_TRUE(Settle());
    {
        test::EditionScope plain(false);
        EXPECT_FALSE(gameplay->CanRollAgain());
    }
    // This scope lasts to the end of the test because every later CanRollAgain call depends on the
    // edition. The rolls build up on the board from here: none, then {0}, then {0, 0}.
    test::EditionScope bowling(true);
    levels.SetCurrentLevel(0);
    EXPECT_TRUE(gameplay->CanRollAgain());
    gameplay->GetBoard().RecordRoll();  // a roll of 0
    EXPECT_TRUE(gameplay->CanRollAgain());
    gameplay->GetBoard().RecordRoll();
    EXPECT_FALSE(gameplay->CanRollAgain());
    // Only the level index changes, and the two rolls of 0 stay on the board. Their sum is below
    // 10, so the tenth frame grants no third roll either.
    levels.SetCurrentLevel(9);
    EXPECT_FALSE(gameplay->CanRollAgain());  // (0, 0) in the tenth frame
    // The level manager is a local of this test, so the application must drop its pointer before
    // the object goes out of scope.
    services.levelManager = nullptr;
    gcApp::Instance().SetServices(services);
}

}  // namespace
