/*
 * Follows a level from its start to its finish, over two small packs written into the test's
 * resources. A start by pack name looks the level up in the catalogue and has the level controller
 * load it; only after a successful load do the counters, the background and the screens change.
 * Finishing opens progress records in the current profile. The catalogue's current pack and level
 * link the two halves: a start sets them and OnLevelFinished reads them, so the finishing tests
 * set them by hand.
 */
#include <gtest/gtest.h>

#include "app/support/game_fixture.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/pack_info.h"
#include "game/services/progress/level_info.h"
#include "game/services/progress/pack_progress.h"

namespace {

// Builds the description of one pack. The levels text goes in as it is, so it must already be
// finished level elements. The name is used twice: \"pack_one\" also gives the background
// bg_pack_one.png that the log of a started level shows.
std::string Description(const std::string& name, int scoreToWin, const std::string& levels) {
    return "<?xml version=\"1.0\"?><description><resource_list/>"
           "<pack name=\"" + name + "\" score_2_win=\"" + std::to_string(scoreToWin) +
           "\" background=\"bg_" + name + ".png\" size=\"224 168\" show_lvl_number=\"1\">"
           "<levels cols=\"5\" rows=\"2\">" + levels + "</levels></pack></description>";
}

// pack_one: two levels, won at 10 points; pack_two: one level.
class GameLevels : public test::GameFixture {
protected:
    // The order matters: the base class sets up the services first, and the files must be written
    // before LoadPacks reads them. The count is asserted because every test here relies on both
    // packs being in the catalogue.
    void SetUp() override {
        GameFixture::SetUp();
        const char* level = "<level><card isSpecial=\"true\"/></level>";
        // Pack01 is the folder and pack_one the name inside the description. The game is asked by
        // name, while the load entries in the log show the folder.
        resources->Write("Pack01", "Description.xml",
                         Description("pack_one", 10, "<level file=\"Level01.xml\"/><level file=\"Level02.xml\"/>"));
        resources->Write("Pack01", "Level01.xml", level);
        resources->Write("Pack01", "Level02.xml", level);
        resources->Write("Pack02", "Description.xml", Description("pack_two", 10, "<level file=\"Level01.xml\"/>"));
        resources->Write("Pack02", "Level01.xml", level);
        levels->LoadPacks();
        ASSERT_EQ(levels->GetPackCount(), 2);
        AddWindow("levels");
        player = AddPlayer(L"Ann");
        // Set straight on the application and not through SelectPlayer, so the option events that
        // a selection sends are not in the logs below.
        gcApp::Instance().SetPlayer(player);
    }

    gPlayer_Solitaire* player = nullptr;
};

TEST_F(GameLevels, StartLevelLoadsThePacksLevelAndSendsTheCounters) {
    windows->Show("levels", true);
    player->SetCounter("player_joker_amount", 3);
    player->SetCounter("player_money", 40);
    log.clear();
    // Levels count from 0, so level 1 is the pack's second file, Level02.xml.
    game->StartLevel(1, "pack_one");
    EXPECT_EQ(levels->GetCurrentLevel(), 1);
    EXPECT_EQ(levels->GetCurrentPackName(), "pack_one");
    // The load comes first and the background last. Joker 3 and money 40 are the values set above
    // and shuffle was never set, so it goes out as 0. Undo was not set either but goes out as 1:
    // this profile has not passed the tutorial and gets its gift before the counters are sent.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "load Pack01 Level02.xml",
                       "changed player_joker_amount 3", "changed player_shuffle_amount 0",
                       "changed player_undo_amount 1", "changed player_money 40", "background bg_pack_one.png"}));
    SettleWindows();
    EXPECT_EQ(windows->FindVisibleWindow("levels"), nullptr) << "the screens go";

    // An empty pack name keeps the current pack.
    log.clear();
    game->StartLevel(0, "");
    // Stops the test here if nothing was logged, since front() on an empty vector is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "load Pack01 Level01.xml");
}

TEST_F(GameLevels, TheTutorialsUndoGift) {
    struct Case {
        bool passed;
        int32_t undo;
        int32_t after;
    };
    // The gift is a floor and not an addition: before the tutorial is passed, 0 becomes 1 while 1
    // and 3 stay. Once it is passed, 0 stays 0.
    for (const Case& c : {Case{false, 0, 1}, Case{false, 1, 1}, Case{false, 3, 3}, Case{true, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.passed) + " " + std::to_string(c.undo));
        player->SetPassedTutorial(c.passed);
        player->SetCounter("player_undo_amount", c.undo);
        game->StartLevel(0, "pack_one");
        EXPECT_EQ(player->GetCounter("player_undo_amount"), c.after);
    }
}

TEST_F(GameLevels, StartLevelDoesNothingWithoutWhatItNeeds) {
    windows->Show("levels", true);
    // A level that does not load leaves the screens and the counters.
    level->loads = false;
    log.clear();
    game->StartLevel(0, "pack_one");
    EXPECT_EQ(log, (std::vector<std::string>{"load Pack01 Level01.xml"}));
    // A completed start would have raised this to 1 by the tutorial's gift, so 0 shows that the
    // failed load ended the call before the gift.
    EXPECT_EQ(player->GetCounter("player_undo_amount"), 0);
    EXPECT_NE(windows->FindVisibleWindow("levels"), nullptr);

    // No such level or pack; no profile; no level controller.
    level->loads = true;
    log.clear();
    // pack_one has the levels 0 and 1, so 5 is out of range. Neither this nor the unknown pack
    // gets as far as a load entry.
    game->StartLevel(5, "pack_one");
    game->StartLevel(0, "pack_nine");
    gcApp::Instance().SetPlayer(nullptr);
    game->StartLevel(0, "pack_one");
    EXPECT_TRUE(log.empty());
    // The profile is put back before the level controller is taken away, so that each call lacks
    // just one thing.
    gcApp::Instance().SetPlayer(player);
    game->SetLevelControl(nullptr);
    game->StartLevel(0, "pack_one");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(player->GetCounter("player_undo_amount"), 0);
}

TEST_F(GameLevels, StartLevelByPath) {
    windows->Show("levels", true);
    EXPECT_TRUE(game->StartLevelByPath("Pack01/Level02.xml"));
    // Unlike a start by pack name, a start by path sends no counters and an empty background name,
    // even for a file that is in the catalogue.
    EXPECT_EQ(log, (std::vector<std::string>{"load Pack01 Level02.xml", "background "}));
    SettleWindows();
    EXPECT_EQ(windows->FindVisibleWindow("levels"), nullptr);

    // The failure comes from this switch on the test's level, not from the file name. The screen
    // is shown again because the successful start above closed it.
    level->loads = false;
    windows->Show("levels", true);
    log.clear();
    EXPECT_FALSE(game->StartLevelByPath("Pack01/Missing.xml"));
    EXPECT_EQ(log, (std::vector<std::string>{"load Pack01 Missing.xml"}));
    EXPECT_NE(windows->FindVisibleWindow("levels"), nullptr);

    game->SetLevelControl(nullptr);
    EXPECT_FALSE(game->StartLevelByPath("Pack01/Level01.xml"));
}

TEST_F(GameLevels, StartLevelByPathSelectsTheCataloguesLevel) {
    struct Case {
        const char* path;
        const char* pack;  // the current pack afterwards
        int32_t level;
    };
    // The rows build on each other: the second leaves pack_two at level 0, and the last three
    // expect just that because their paths match no level of the catalogue.
    const Case cases[] = {
        {"Pack01/Level02.xml", "pack_one", 1},
        {"Pack02/Level01.xml", "pack_two", 0},
        // Outside the catalogue the current pack and level stay.
        {"Pack02/Level09.xml", "pack_two", 0},
        {"Elsewhere/Level01.xml", "pack_two", 0},
        {"Level01.xml", "pack_two", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        game->StartLevelByPath(c.path);
        EXPECT_EQ(levels->GetCurrentPackName(), c.pack);
        EXPECT_EQ(levels->GetCurrentLevel(), c.level);
    }
}

TEST_F(GameLevels, OnLevelFinishedOpensTheNextLevelOnce) {
    player->OpenPack("pack_one", PACKS_CURRENT);
    levels->SetCurrentPackName("pack_one");
    levels->SetCurrentLevel(0);
    const gPackProgress* progress = player->FindPackProgress("pack_one", PACKS_CURRENT);
    ASSERT_NE(progress, nullptr);
    // A newly opened pack holds a record for its first level only, so this count is the number of
    // levels opened so far.
    ASSERT_EQ(progress->GetLevelCount(), 1);
    game->OnLevelFinished();
    EXPECT_EQ(progress->GetLevelCount(), 2);
    game->OnLevelFinished();
    EXPECT_EQ(progress->GetLevelCount(), 2) << "opened once";
    // The last level of the pack opens no further record.
    levels->SetCurrentLevel(1);
    // Level 1 is the last of pack_one's two, so the count stays at 2. The profile has no score in
    // the pack, which is below the 10 it takes to open pack_two.
    game->OnLevelFinished();
    EXPECT_EQ(progress->GetLevelCount(), 2);
    EXPECT_EQ(player->FindPackProgress("pack_two", PACKS_CURRENT), nullptr) << "no points yet";
}

TEST_F(GameLevels, OnLevelFinishedOpensTheNextPackAtItsWinScore) {
    player->OpenPack("pack_one", PACKS_CURRENT);
    levels->SetCurrentPackName("pack_one");
    levels->SetCurrentLevel(0);
    gPackProgress* progress = player->FindPackProgress("pack_one", PACKS_CURRENT);
    ASSERT_NE(progress, nullptr);
    // pack_one is won at 10 points. With 9 the next pack stays closed and with 10 it opens, so the
    // limit itself counts as won.
    progress->GetLevel(0)->GetProgress() = {9};
    game->OnLevelFinished();
    EXPECT_EQ(player->FindPackProgress("pack_two", PACKS_CURRENT), nullptr) << "9 of 10";

    // Looked up again because OnLevelFinished works on the profile's pack records.
    progress = player->FindPackProgress("pack_one", PACKS_CURRENT);
    progress->GetLevel(0)->GetProgress() = {10};
    game->OnLevelFinished();
    const gPackProgress* next = player->FindPackProgress("pack_two", PACKS_CURRENT);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetLevelCount(), 1);
    // Already open: left as it is.
    game->OnLevelFinished();
    EXPECT_EQ(player->GetPacks(PACKS_CURRENT).size(), 2u);

    // The last pack has no next one.
    levels->SetCurrentPackName("pack_two");
    levels->SetCurrentLevel(0);
    // pack_two now has its 10 of 10 points as well, but no pack follows it, so the profile keeps
    // two.
    player->FindPackProgress("pack_two", PACKS_CURRENT)->GetLevel(0)->GetProgress() = {10};
    game->OnLevelFinished();
    EXPECT_EQ(player->GetPacks(PACKS_CURRENT).size(), 2u);
}

TEST_F(GameLevels, OnLevelFinishedWithoutAProfileOrPackDoesNothing) {
    levels->SetCurrentPackName("pack_one");
    // Two separate gaps are tried: a known pack without a profile, then the profile with a pack
    // the catalogue does not have. The one check at the end covers both.
    gcApp::Instance().SetPlayer(nullptr);
    game->OnLevelFinished();
    gcApp::Instance().SetPlayer(player);
    levels->SetCurrentPackName("pack_nine");
    game->OnLevelFinished();
    EXPECT_TRUE(player->GetPacks(PACKS_CURRENT).empty());
}

TEST_F(GameLevels, EndGameplayEndsTheLevel) {
    game->EndGameplay();
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    game->SetLevelControl(nullptr);
    // Without a level controller the call has nothing to end and only has to return.
    game->EndGameplay();
}

}  // namespace
