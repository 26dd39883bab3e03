/*
 * Checks how a pack turns the results of its levels into a score, and how its records are looked
 * up, opened and restarted. Each score case is a small table of frames that MakePack turns into a
 * gPackProgress; the total is then asked for twice, once with the bowling rule passed in and once
 * with the rule taken from the edition in force. The remaining tests cover the records themselves.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/services/progress/pack_progress.h"
#include "services/support/edition_scope.h"

namespace {

// One level record of a case: whether it is open, and its results in order.
struct Frame {
    bool open;
    std::vector<int32_t> rolls;
};

// The frames keep their order, so a frame's position in the list is its level index in the pack.
gPackProgress MakePack(const std::vector<Frame>& frames) {
    gPackProgress pack("pack");
    for (const Frame& frame : frames) {
        gLevelInfo level;
        level.SetOpen(frame.open);
        level.GetProgress() = frame.rolls;
        pack.GetLevels().push_back(level);
    }
    return pack;
}

// The field upTo is the index of the last record counted, itself included; -1 or an index past the
// end means all records. With bowling false the score is the plain sum.
struct ScoreCase {
    const char* what;
    std::vector<Frame> frames;
    int32_t upTo;
    bool bowling;
    int32_t score;
};

// GoogleTest finds this by argument type and prints the text for a failed case, where it would
// otherwise dump the bytes of the struct. It has to stay in the same namespace as ScoreCase.
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.what; }

class PackScore : public testing::TestWithParam<ScoreCase> {};

TEST_P(PackScore, FollowsTheWalk) {
    const ScoreCase& c = GetParam();
    const gPackProgress pack = MakePack(c.frames);
    EXPECT_EQ(pack.ScoreUpTo(c.upTo, c.bowling), c.score) << c.what;
    // The scope must still be alive during the next call, which takes no rule of its own.
    test::EditionScope edition(c.bowling);
    EXPECT_EQ(pack.GetScoreUpTo(c.upTo), c.score) << c.what << " (through the edition)";
}

// Worked cases: strike, spare, open gives 10+7+3, then 7+3+4, then 4+2, so 20+14+6 = 40. Three
// strikes give 30+20+10 = 60, as missing rolls add nothing. A strike before a one-roll frame takes
// its second bonus roll from the frame after: 10+6+2, then 6, then 3, is 27. A closed frame adds
// nothing itself but still feeds a bonus: 5+5+10 = 20. The plain sum counts closed records too,
// and stops at the largest int32_t instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackScore,
    testing::Values(
        ScoreCase{"no records", {}, -1, true, 0},
        ScoreCase{"strike spare open", {{true, {10}}, {true, {7, 3}}, {true, {4, 2}}}, -1, true, 40},
        ScoreCase{"three strikes", {{true, {10}}, {true, {10}}, {true, {10}}}, -1, true, 60},
        ScoreCase{"ten in three rolls earns nothing", {{true, {3, 3, 4}}, {true, {5}}}, -1, true, 15},
        ScoreCase{"plain sum counts closed records", {{true, {5}}, {true, {3, 4}}, {false, {2}}}, -1, false, 14},
        ScoreCase{"strike bonus reads past n", {{true, {10}}, {true, {4, 5}}}, 0, true, 19},
        ScoreCase{"strike in the last record", {{true, {1, 1}}, {true, {10}}}, -1, true, 12},
        ScoreCase{"spare before the last record", {{true, {6, 4}}, {true, {3, 2}}}, -1, true, 18},
        ScoreCase{"strike, one roll, then a frame", {{true, {10}}, {true, {6}}, {true, {2, 1}}}, -1, true, 27},
        ScoreCase{"closed strike adds nothing but feeds a spare", {{true, {5, 5}}, {false, {10}}}, -1, true, 20},
        ScoreCase{"closed frame is skipped", {{false, {4, 4}}, {true, {1}}}, -1, true, 1},
        ScoreCase{"strike before an empty frame and no third", {{true, {10}}, {true, {}}}, -1, true, 10},
        ScoreCase{"n beyond the records means all", {{true, {3}}, {true, {4}}}, 99, true, 7},
        ScoreCase{"extreme results saturate", {{true, {2147483647}}, {true, {2147483647}}}, -1, false, 2147483647}),
    [](const testing::TestParamInfo<ScoreCase>& info) {
        // Test names may hold only letters, digits and underscores, so other characters become
        // underscores. Two cases must therefore differ in more than punctuation. The cast is
        // needed because isalnum is undefined for negative char values.
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(PackProgress, NewAndOpenedPacksScoreZero) {
    gPackProgress pack;
    EXPECT_EQ(pack.GetLastLevel(), -1);
    EXPECT_EQ(pack.GetScore(), 0);
    pack.AddOpenLevel();
    ASSERT_EQ(pack.GetLevelCount(), 1);
    EXPECT_TRUE(pack.GetLevel(0)->IsOpen());
    EXPECT_TRUE(pack.GetLevel(0)->GetProgress().empty());
    EXPECT_EQ(pack.GetScore(), 0);
    EXPECT_TRUE(pack.HasOpenLevel());
}

TEST(PackProgress, LevelAndResultLookupsStayInRange) {
    // With one record of two results, the indexes tried lie just outside each end. A missing level
    // gives null, while a missing result gives 0 and so looks the same as a real 0.
    gPackProgress pack = MakePack({{true, {4, 5}}});
    EXPECT_EQ(pack.GetLevel(-1), nullptr);
    EXPECT_EQ(pack.GetLevel(1), nullptr);
    const gLevelInfo* level = pack.GetLevel(0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetResult(-1), 0);
    EXPECT_EQ(level->GetResult(1), 5);
    EXPECT_EQ(level->GetResult(2), 0);
}

TEST(PackProgress, RestartLeavesOneOpenRecordAndKeepsTheLastLevel) {
    gPackProgress pack = MakePack({{true, {1}}, {true, {2}}, {false, {}}, {true, {3}}, {true, {4}}});
    // After the restart the last level is still 3 though only record 0 exists, so it cannot be
    // taken as a valid index; GetLevel returns null for it.
    pack.SetLastLevel(3);
    pack.Restart();
    ASSERT_EQ(pack.GetLevelCount(), 1);
    EXPECT_TRUE(pack.GetLevel(0)->IsOpen());
    EXPECT_TRUE(pack.GetLevel(0)->GetProgress().empty());
    EXPECT_EQ(pack.GetLastLevel(), 3);
}

TEST(PackProgress, HasOpenLevelNeedsAnOpenRecord) {
    // Results play no part: a closed record with a result does not count, an open one without
    // results does.
    EXPECT_FALSE(MakePack({{false, {1}}, {false, {}}}).HasOpenLevel());
    EXPECT_TRUE(MakePack({{false, {1}}, {true, {}}}).HasOpenLevel());
}

}  // namespace
