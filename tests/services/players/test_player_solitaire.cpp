/*
 * Pins down the behaviour of a solitaire profile: its named integer counters, its separate easy
 * and hard pack lists, its scores and its XML form. Counter changes reach a registered listener,
 * which the tests use to record the order of the stores. The difficulty decides which pack list
 * counts as current, so many tests set it before they open packs. Copies and loaded profiles are
 * checked against their source for values carried over and state that must stay separate.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/services/players/player_solitaire.h"
#include "services/support/edition_scope.h"

namespace {

using Changes = std::vector<std::pair<std::string, int32_t>>;

void Record(void* user, const char* key, const ZOR::gPlist& list) {
    // The value is read from the list during the callback, so the recorded number is the one
    // already stored: a listener is called after the change, not before.
    static_cast<Changes*>(user)->emplace_back(key, list.GetInt(key));
}

TEST(PlayerSolitaire, NewProfileHasTheDefaultCounters) {
    gPlayer_Solitaire player;
    const auto& entries = player.GetCounters().Entries();
    // The size needs its own check because GetCounter returns 0 for a missing key too, so the
    // loop's zeros alone could not show that a key exists.
    EXPECT_EQ(entries.size(), 14u);
    for (const auto& [key, value] : entries) {
        const int32_t expected = key == "player_slots_amount" ? 2 : 0;
        EXPECT_EQ(player.GetCounter(key.c_str()), expected) << key;
        EXPECT_NE(value.As<int32_t>(), nullptr) << key << " is an int";
    }
    EXPECT_EQ(player.GetDifficulty(), 0);
    EXPECT_TRUE(player.GetPacks(PACKS_EASY).empty());
    EXPECT_TRUE(player.GetPacks(PACKS_HARD).empty());
    EXPECT_FALSE(player.IsHardModeUnlocked());
    EXPECT_EQ(player.GetCounter("no_such_counter"), 0);
}

TEST(PlayerSolitaire, CounterOperationsCallBackOncePerStoredKey) {
    gPlayer_Solitaire player;
    player.SetCounter("player_money", 10);
    player.SetCounter("player_money_counter", 100);
    Changes changes;
    // The listener is set after the two starting values, so those stores are not recorded.
    player.SetCounterListener(&changes, Record);

    const struct {
        const char* what;
        void (*run)(gPlayer_Solitaire&);
        int32_t money;
        int32_t moneyCounter;
        Changes calls;
    } steps[] = {
        {"add 30", [](gPlayer_Solitaire& p) { p.AddCounter("player_money", 30); }, 40, 130,
         {{"player_money_counter", 130}, {"player_money", 40}}},
        {"subtract 50 stops at 0", [](gPlayer_Solitaire& p) { p.SubtractCounter("player_money", 50); }, 0, 130,
         {{"player_money", 0}}},
        {"set", [](gPlayer_Solitaire& p) { p.SetCounter("player_money", 7); }, 7, 130, {{"player_money", 7}}},
        {"subtract exactly", [](gPlayer_Solitaire& p) { p.SubtractCounter("player_money", 7); }, 0, 130,
         {{"player_money", 0}}},
    };
    // The steps build on each other. Adding 30 takes player_money from 10 to 40 and also
    // player_money_counter from 100 to 130, with the running total stored first. Subtracting 50
    // from 40 stops at 0, and neither subtracting nor setting touches the total, which stays at
    // 130.
    for (const auto& step : steps) {
        changes.clear();
        step.run(player);
        EXPECT_EQ(player.GetCounter("player_money"), step.money) << step.what;
        EXPECT_EQ(player.GetCounter("player_money_counter"), step.moneyCounter) << step.what;
        EXPECT_EQ(changes, step.calls) << step.what;
    }
    changes.clear();
    player.AddCounter("player_joker_amount", 2);
    EXPECT_EQ(changes, (Changes{{"player_joker_amount", 2}}));
    player.AddCounter("new_counter", 3);  // a missing key counts as 0
    EXPECT_EQ(player.GetCounter("new_counter"), 3);
}

TEST(PlayerSolitaire, CounterSumsSaturateInsteadOfWrapping) {
    gPlayer_Solitaire player;
    player.SetCounter("player_money", 2147483000);
    // 2147483000 + 1000 would be 2147484000, past the int32 maximum of 2147483647, so the sum
    // stops there. The running total still gets the full 1000, and starts from 0 because
    // SetCounter did not feed it.
    player.AddCounter("player_money", 1000);
    EXPECT_EQ(player.GetCounter("player_money"), 2147483647);
    EXPECT_EQ(player.GetCounter("player_money_counter"), 1000);
}

TEST(PlayerSolitaire, CopiesNeverTakeTheCallback) {
    gPlayer_Solitaire player;
    player.SetName(L"Ann");
    Changes changes;
    player.SetCounterListener(&changes, Record);
    player.SetDifficulty(1);
    player.OpenPack("p1", PACKS_HARD);
    player.SetCounter("player_money", 5);
    changes.clear();

    gPlayer_Solitaire copy(player);
    copy.AddCounter("player_money", 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(copy.GetName(), L"Ann");
    EXPECT_EQ(copy.GetCounter("player_money"), 6);
    EXPECT_EQ(copy.GetDifficulty(), 1);
    // The current list follows the copy's own difficulty, never the source.
    ASSERT_EQ(copy.GetCurrentPacks().size(), 1u);
    // Comparing addresses catches a copy whose current list still points into the source; opening
    // p2 through such a copy would change the source's hard list.
    EXPECT_NE(&copy.GetCurrentPacks(), &player.GetCurrentPacks());
    copy.OpenPack("p2", PACKS_CURRENT);
    EXPECT_EQ(player.GetPacks(PACKS_HARD).size(), 1u);

    gPlayer_Solitaire assigned;
    assigned = player;
    assigned.SetCounter("player_money", 9);
    EXPECT_TRUE(changes.empty());
}

TEST(PlayerSolitaire, OpenPackGoesToTheSelectedListOnce) {
    gPlayer_Solitaire player;
    player.SetDifficulty(1);
    player.OpenPack("p1", 2);
    EXPECT_TRUE(player.GetPacks(PACKS_EASY).empty());
    ASSERT_EQ(player.GetPacks(PACKS_HARD).size(), 1u);
    // The pack is already in the hard list, so opening it again adds no second entry.
    player.OpenPack("p1", PACKS_HARD);
    ASSERT_EQ(player.GetPacks(PACKS_HARD).size(), 1u);
    const gPackProgress& pack = player.GetPacks(PACKS_HARD)[0];
    EXPECT_EQ(pack.GetLastLevel(), -1);
    ASSERT_EQ(pack.GetLevelCount(), 1);
    EXPECT_TRUE(pack.GetLevel(0)->IsOpen());
    // The difficulty is 1, so PACKS_CURRENT means the hard list. The pack opened with level 0, and
    // this call appends level 1; asking for index 2 is past the end and gives null.
    player.AddOpenLevel("p1", PACKS_CURRENT);
    EXPECT_NE(player.GetLevelInfo("p1", 1, PACKS_HARD), nullptr);
    EXPECT_EQ(player.GetLevelInfo("p1", 2, PACKS_HARD), nullptr);
    EXPECT_EQ(player.GetLevelInfo("p1", 0, PACKS_EASY), nullptr);
    player.AddOpenLevel("missing", PACKS_HARD);
    EXPECT_EQ(player.FindPackProgress("missing", PACKS_HARD), nullptr);
    EXPECT_EQ(player.FindPackProgress("p", PACKS_HARD), nullptr);  // whole names only
}

TEST(PlayerSolitaire, SetLastLevelChangesTheHardListOnly) {
    gPlayer_Solitaire player;
    player.OpenPack("p1", PACKS_EASY);
    player.OpenPack("p1", PACKS_HARD);
    // The difficulty is easy here, which shows that SetLastLevel does not follow the current list:
    // the hard entry becomes 3 while the easy one keeps its initial -1.
    ASSERT_EQ(player.GetDifficulty(), 0);
    player.SetLastLevel("p1", 3);
    EXPECT_EQ(player.FindPackProgress("p1", PACKS_HARD)->GetLastLevel(), 3);
    EXPECT_EQ(player.FindPackProgress("p1", PACKS_EASY)->GetLastLevel(), -1);
    player.SetLastLevel("p2", 3);  // not in the hard list: nothing
    EXPECT_EQ(player.FindPackProgress("p2", PACKS_HARD), nullptr);
}

TEST(PlayerSolitaire, HardModeUnlocksWithAnOpenLevelInTheSecondEasyPack) {
    gPlayer_Solitaire player;
    player.OpenPack("p1", PACKS_EASY);
    EXPECT_FALSE(player.IsHardModeUnlocked());
    player.OpenPack("p2", PACKS_EASY);
    EXPECT_TRUE(player.IsHardModeUnlocked());
    // Having a second easy pack is not enough; closing its only open level locks hard mode again,
    // so the answer is not remembered.
    player.GetPacks(PACKS_EASY)[1].GetLevel(0)->SetOpen(false);
    EXPECT_FALSE(player.IsHardModeUnlocked());
}

TEST(PlayerSolitaire, PackScoresInBothModes) {
    gPlayer_Solitaire player;
    player.OpenPack("p1", PACKS_EASY);
    player.OpenPack("p2", PACKS_EASY);
    player.OpenPack("p1", PACKS_HARD);
    // Plain scoring adds the numbers: 10 + (4 + 5) + 3 = 22 for the easy list. In bowling mode the
    // 10 also earns the next two throws, 4 and 5, as a bonus, giving 19 + 9 + 3 = 31. The hard
    // list's 6 and 4 have no later throw to add, so it is 10 in both modes.
    player.GetPacks(PACKS_EASY)[0].GetLevel(0)->GetProgress() = {10};
    player.GetPacks(PACKS_EASY)[0].AddOpenLevel();
    player.GetPacks(PACKS_EASY)[0].GetLevel(1)->GetProgress() = {4, 5};
    player.GetPacks(PACKS_EASY)[1].GetLevel(0)->GetProgress() = {3};
    player.GetPacks(PACKS_HARD)[0].GetLevel(0)->GetProgress() = {6, 4};
    const struct {
        bool bowling;
        int32_t easy;
        int32_t hard;
        int32_t atLeast10;
    } modes[] = {{false, 22, 10, 1}, {true, 31, 10, 1}};
    for (const auto& mode : modes) {
        test::EditionScope edition(mode.bowling);
        EXPECT_EQ(player.GetTotalScoreEasy(), mode.easy) << mode.bowling;
        EXPECT_EQ(player.GetTotalScoreHard(), mode.hard) << mode.bowling;
        EXPECT_EQ(player.CountPacksWithScore(10, PACKS_EASY), mode.atLeast10) << mode.bowling;
        EXPECT_EQ(player.CountPacksWithScore(3, PACKS_EASY), 2) << mode.bowling;
        // The hard pack scores exactly 10, so the threshold is inclusive.
        EXPECT_EQ(player.CountPacksWithScore(10, PACKS_HARD), 1) << mode.bowling;
    }
    // Without a catalogue no pack counts as completed.
    EXPECT_EQ(player.CountCompletedPacks(PACKS_EASY), 0);
}

TEST(PlayerSolitaire, TemplateCountersReplaceTheDefaultsWhole) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        "<player difficulty=\"1\"><plist version=\"1.0\"><dict><key>player_money</key><integer>25</integer>"
        "</dict></plist><packs><packs_easy><pack name=\"p1\"><level is_open=\"true\"/></pack></packs_easy>"
        "<packs_hard/></packs></player>"));
    gPlayer_Solitaire player;
    player.LoadXml(document.document_element());
    EXPECT_EQ(player.GetCounter("player_money"), 25);
    // The key is missing from the template, so it reads 0 instead of the new profile's 2; a
    // template has to list every counter it wants to keep.
    EXPECT_EQ(player.GetCounter("player_slots_amount"), 0);
    EXPECT_EQ(player.GetCounters().Entries().size(), 1u);
    EXPECT_EQ(player.GetDifficulty(), 1);
    EXPECT_EQ(&player.GetCurrentPacks(), &player.GetPacks(PACKS_HARD));
    ASSERT_EQ(player.GetPacks(PACKS_EASY).size(), 1u);
    // The pack element gives no last level, which reads as 0, unlike the -1 of a pack made by
    // OpenPack.
    EXPECT_EQ(player.GetPacks(PACKS_EASY)[0].GetLastLevel(), 0);

    // Without a "plist" child the counters stay as they were.
    pugi::xml_document bare;
    ASSERT_TRUE(bare.load_string("<player/>"));
    gPlayer_Solitaire fresh;
    fresh.LoadXml(bare.document_element());
    EXPECT_EQ(fresh.GetCounter("player_slots_amount"), 2);
}

TEST(PlayerSolitaire, XmlFormWritesAndReadsBack) {
    gPlayer_Solitaire player;
    player.SetName(L"Ann");
    player.SetCounter("player_money", 12);
    player.SetDifficulty(1);
    player.OpenPack("p1", PACKS_EASY);
    player.OpenPack("p2", PACKS_HARD);
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("player");
    player.SaveXml(element);
    EXPECT_STREQ(element.child("plist").attribute("version").value(), "1.0");
    EXPECT_STREQ(element.child("plist").first_child().name(), "dict");
    EXPECT_STREQ(element.attribute("difficulty").value(), "1");
    EXPECT_STREQ(element.child("packs").first_child().name(), "packs_easy");
    EXPECT_STREQ(element.child("packs").last_child().name(), "packs_hard");
    gPlayer_Solitaire back;
    back.LoadXml(element);
    EXPECT_EQ(back.GetName(), L"Ann");
    EXPECT_EQ(back.GetCounter("player_money"), 12);
    // Loading a plist drops the defaults that back started with, so this 2 must have come through
    // the written XML.
    EXPECT_EQ(back.GetCounter("player_slots_amount"), 2);
    EXPECT_EQ(back.GetDifficulty(), 1);
    ASSERT_NE(back.FindPackProgress("p1", PACKS_EASY), nullptr);
    ASSERT_NE(back.FindPackProgress("p2", PACKS_CURRENT), nullptr);
}

}  // namespace
