/*
 * Runs the level catalogue against small pack folders written for each test: numbered folders are
 * discovered, their descriptions and level files parsed, and the results compared with the
 * player's progress records. The manager under test reaches the current player and the other
 * services through the gcApp singleton, so the fixture installs the player first and clears
 * everything afterwards. Fatal load errors end the process and are therefore checked in child
 * processes.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/graphics/localization.h"
#include "engine/gui/pages/pages.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/platform/app/message_box.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/catalogue/level_pages_factory.h"
#include "game/services/players/player_solitaire.h"
#include "services/support/edition_scope.h"
#include "services/support/resource_scope.h"

namespace {

// Builds a level file with one card per entry. The strings go into the attribute unchanged, so a
// test can try several spellings of a flag. The header carries isSpecial too but is no card:
// {"true", "false", "1"} must count as 2, not 3.
std::string Level(const std::vector<const char*>& special) {
    std::string xml = "<level><header isSpecial=\"true\"/>";
    for (const char* s : special) xml += std::string("<card isSpecial=\"") + s + "\"/>";
    return xml + "</level>";
}

// Wraps one pack in a full description. Levels and resources are pasted in as raw XML, which lets
// a caller add comments or elements without attributes. The name is not escaped and is used three
// times: as pack name, inside the background file name and as the text of label 2.
std::string Description(const std::string& name, int scoreToWin, const std::string& levels,
                        const std::string& resources = "") {
    return "<?xml version=\"1.0\"?><description><resource_list>" + resources + "</resource_list>" +
           "<pack name=\"" + name + "\" score_2_win=\"" + std::to_string(scoreToWin) +
           "\" background=\"bg_" + name + ".png\" size=\"224 168\" show_lvl_number=\"1\">"
           "<GUI><IMAGE ID=\"1\" TEXTURE=\"tile.png\"/>"
           "<WLABEL ID=\"2\" FONT=\"font.xml\" FONT_TEXTURE=\"font.png\" TEXT=\"" + name + "\"/></GUI>"
           "<levels cols=\"5\" rows=\"2\">" + levels + "</levels></pack></description>";
}

// Gives each test its own resource folders and a current player. Managers and services are locals
// of the test bodies, so a manager is destroyed, and unmounts its packs, while the resources
// member still exists.
class Catalogue : public testing::Test {
protected:
    void SetUp() override {
        players.SetName(L"Ann");
        gcApp::Instance().SetPlayer(&players);
    }
    void TearDown() override {
        gcApp::Instance().SetPlayer(nullptr);
        // Installed services point at locals of the finished test body, so the pointers must not
        // stay in the singleton for the next test.
        gcApp::Instance().SetServices(gcAppServices());
    }
    // Pack01 two levels (2 and 1 special cards, the second level with a
    // comment before it), Pack02 a level without a file, Pack04 unreachable.
    void WriteStandardPacks() {
        // The resource list holds one named entry and one without a value; only Extra01 may be
        // mounted from it.
        resources.Write("Pack01", "Description.xml",
                        Description("pack_one", 100,
                                    "<level file=\"Level01.xml\"/><!-- between --><level file=\"Level02.xml\"/>",
                                    "<entry value=\"Extra01\"/><entry/>"));
        resources.Write("Pack01", "Level01.xml", Level({"true", "false", "1"}));
        resources.Write("Pack01", "Level02.xml", Level({"no", "yes"}));
        resources.Write("Extra01", "extra.png", "not really an image");
        // The middle level has no file attribute but still takes index 1, which leaves Level03.xml
        // at index 2.
        resources.Write("Pack02", "Description.xml",
                        Description("pack_two", 100, "<level file=\"Level01.xml\"/><level size=\"1 1\"/>"
                                                     "<level file=\"Level03.xml\"/>"));
        resources.Write("Pack02", "Level01.xml", Level({}));
        resources.Write("Pack02", "Level03.xml", Level({"true", "true", "true", "true"}));
        // With no Pack03 written, the search ends before it gets to this folder.
        resources.Write("Pack04", "Description.xml", Description("pack_four", 1, ""));
    }

    test::ResourceScope resources;
    gPlayer_Solitaire players;
};

TEST_F(Catalogue, DiscoveryStopsAtTheFirstMissingNumber) {
    WriteStandardPacks();
    // The number is not padded here, so the search for Pack01 must not pick this folder up.
    resources.Write("Pack1", "Description.xml", Description("pack_wrong", 1, ""));
    gLevelManager manager;
    manager.LoadPacks();
    ASSERT_EQ(manager.GetPackCount(), 2);
    EXPECT_EQ(manager.GetPack(0)->GetName(), "pack_one");
    EXPECT_EQ(manager.GetPack(0)->GetFolder(), "Pack01");
    EXPECT_EQ(manager.GetPack(0)->GetIndex(), 0);
    EXPECT_EQ(manager.GetPack(1)->GetName(), "pack_two");
    EXPECT_EQ(manager.GetPack(1)->GetIndex(), 1);
    EXPECT_EQ(manager.GetPack(2), nullptr);
    EXPECT_EQ(manager.GetPack(-1), nullptr);
    EXPECT_EQ(manager.FindPack("pack_four"), nullptr);
    EXPECT_EQ(manager.FindPack("pack_wrong"), nullptr);
    EXPECT_EQ(manager.FindPack("pack_two"), manager.GetPack(1));
    // Numbers are padded to at least two digits and never cut: 1 gives Pack01, 100 gives Pack100.
    EXPECT_EQ(gLevelManager::PackFolderName(1), "Pack01");
    EXPECT_EQ(gLevelManager::PackFolderName(12), "Pack12");
    EXPECT_EQ(gLevelManager::PackFolderName(100), "Pack100");
    // The pack folders and the listed resources are mounted.
    EXPECT_NE(resources.Manager().FindRepository("Pack01"), nullptr);
    EXPECT_NE(resources.Manager().FindRepository("Extra01"), nullptr);
    EXPECT_EQ(resources.Manager().FindRepository("Pack04"), nullptr);
}

TEST_F(Catalogue, PackAttributesLevelsAndSpecialCards) {
    WriteStandardPacks();
    gLevelManager manager;
    manager.LoadPacks();
    const gPackInfo* one = manager.GetPack(0);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetScoreToWin(), 100);
    EXPECT_EQ(one->GetBackground(), "bg_pack_one.png");
    EXPECT_FLOAT_EQ(one->GetSize().x, 224.0f);
    EXPECT_FLOAT_EQ(one->GetSize().y, 168.0f);
    EXPECT_TRUE(one->GetShowLevelNumber());
    ASSERT_EQ(one->GetLevelCount(), 2) << "element children only";
    EXPECT_EQ(one->GetLevelFile(0)->GetFileName(), "Level01.xml");
    EXPECT_EQ(one->GetLevelFile(0)->GetSpecialCount(), 2);
    EXPECT_EQ(one->GetLevelFile(1)->GetSpecialCount(), 1);
    // The total is the sum over the levels, 2 + 1 = 3.
    EXPECT_EQ(one->GetSpecialCardTotal(), 3);
    EXPECT_EQ(one->GetLevelFile(2), nullptr);
    EXPECT_EQ(one->GetPages(), nullptr) << "no page view without a factory";
    // The two GUI elements of the description, IMAGE and WLABEL, become the children of the root.
    ASSERT_EQ(one->GetRoot()->GetChildren().size(), 2u);

    const gPackInfo* two = manager.GetPack(1);
    ASSERT_EQ(two->GetLevelCount(), 3);
    EXPECT_EQ(two->GetLevelFile(1)->GetFileName(), "");
    EXPECT_EQ(two->GetLevelFile(1)->GetSpecialCount(), 0);
    EXPECT_EQ(two->GetLevelFile(2)->GetSpecialCount(), 4);
    // Only the last level adds to the sum: 0 + 0 + 4. The level without a file counts as zero and
    // is not an error.
    EXPECT_EQ(two->GetSpecialCardTotal(), 4);
    // Descriptions and level files are given back once read.
    EXPECT_EQ(resources.Manager().Lookup("Pack01 Description.xml")->useCount, 0);
    EXPECT_EQ(resources.Manager().Lookup("Pack01 Level01.xml")->useCount, 0);
}

TEST_F(Catalogue, TileLabelsAreLocalizedAndAFactoryMakesThePageView) {
    WriteStandardPacks();
    pugi::xml_document table;
    // The table has a row for pack_one only, so pack_two shows what happens to a label without a
    // translation.
    ASSERT_TRUE(table.load_string(
        "<Workbook><Worksheet><Table><Row><Cell><Data>pack_one</Data></Cell><Cell><Data>Green Meadow</Data></Cell>"
        "</Row></Table></Worksheet></Workbook>"));
    ZCLocalization strings;
    ASSERT_TRUE(strings.Load(&table, 1, 2));
    gcAppServices services;
    services.strings = &strings;
    gcApp::Instance().SetServices(services);
    // Being static, the counter can be used by the lambda without a capture. It keeps its value if
    // the test is repeated in one process, hence the separate reset.
    static int made = 0;
    made = 0;
    SetLevelPagesFactory([](gPackInfo&, const pugi::xml_node& levels) -> ZCPages* {
        EXPECT_STREQ(levels.name(), "levels");
        ++made;
        return new ZCPages;
    });
    gLevelManager manager;
    manager.LoadPacks();
    // The factory is global state. It is removed as soon as loading is done, because other tests
    // expect packs without a page view.
    SetLevelPagesFactory(nullptr);
    // One call for each of the two packs, not one for each level.
    EXPECT_EQ(made, 2);
    EXPECT_NE(manager.GetPack(0)->GetPages(), nullptr);
    auto* label = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(manager.GetPack(0)->FindById(2));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), L"Green Meadow");
    auto* untranslated = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(manager.GetPack(1)->FindById(2));
    ASSERT_NE(untranslated, nullptr);
    // A text without an entry in the table is shown as it stands.
    EXPECT_EQ(untranslated->GetText(), L"pack_two");
}

TEST_F(Catalogue, CurrentPackAndLevel) {
    WriteStandardPacks();
    gLevelManager manager;
    manager.LoadPacks();
    EXPECT_EQ(manager.GetCurrentPackName(), "");
    EXPECT_EQ(manager.GetCurrentLevel(), -1);
    EXPECT_EQ(manager.GetCurrentPack(), nullptr);
    EXPECT_EQ(manager.GetCurrentPackIndex(), -1);
    EXPECT_EQ(manager.GetCurrentLevelFile(), nullptr);
    manager.SelectPack(1);
    EXPECT_EQ(manager.GetCurrentPackName(), "pack_two");
    EXPECT_EQ(manager.GetCurrentPackIndex(), 1);
    // An index outside the catalogue leaves the earlier selection in place.
    manager.SelectPack(5);
    EXPECT_EQ(manager.GetCurrentPackName(), "pack_two");
    manager.SetCurrentLevel(2);
    ASSERT_NE(manager.GetCurrentLevelFile(), nullptr);
    EXPECT_EQ(manager.GetCurrentLevelFile()->GetFileName(), "Level03.xml");
    // Unlike the pack selection, a level index past the end is not ignored: pack_two has levels 0
    // to 2, so 3 yields no file even though level 2 was valid before.
    manager.SetCurrentLevel(3);
    EXPECT_EQ(manager.GetCurrentLevelFile(), nullptr);

    // Progress records of the current player, in the current difficulty.
    EXPECT_EQ(manager.GetCurrentPackProgress(), nullptr);
    // The record is opened for hard while the player is still on another difficulty, so the lookup
    // finds nothing until SetDifficulty(1) below makes the two match.
    players.OpenPack("pack_two", PACKS_HARD);
    EXPECT_EQ(manager.GetCurrentPackProgress(), nullptr);
    players.SetDifficulty(1);
    ASSERT_NE(manager.GetCurrentPackProgress(), nullptr);
    manager.SetCurrentLevel(0);
    EXPECT_EQ(manager.GetCurrentLevelInfo(), manager.GetCurrentPackProgress()->GetLevel(0));
    // The catalogue has a level 1, but opening the pack gave the player a record for level 0 only.
    // The level file and the progress record are thus separate lookups.
    manager.SetCurrentLevel(1);
    EXPECT_EQ(manager.GetCurrentLevelInfo(), nullptr);
    EXPECT_EQ(manager.GetPackProgress("pack_two", PACKS_EASY), nullptr);
    // Progress is looked up through the current player at each call, so removing the player makes
    // it null at once, with the selection unchanged.
    gcApp::Instance().SetPlayer(nullptr);
    EXPECT_EQ(manager.GetCurrentPackProgress(), nullptr);
}

TEST_F(Catalogue, MissingScoreAndWonPacks) {
    WriteStandardPacks();
    test::EditionScope edition(false);
    gLevelManager manager;
    manager.LoadPacks();
    EXPECT_FALSE(manager.AreAllPacksWon(PACKS_EASY)) << "no records";
    EXPECT_EQ(manager.GetMissingScore("pack_one", PACKS_EASY), 0) << "no record";
    players.OpenPack("pack_one", PACKS_EASY);
    EXPECT_EQ(manager.GetMissingScore("pack_one", PACKS_EASY), 100);
    // The missing score is the pack's target minus the player's progress: 100 - 80 = 20. With 120
    // the difference would be -20, and the result stays at 0.
    players.GetLevelInfo("pack_one", 0, PACKS_EASY)->GetProgress() = {80};
    EXPECT_EQ(manager.GetMissingScore("pack_one", PACKS_EASY), 20);
    players.GetLevelInfo("pack_one", 0, PACKS_EASY)->GetProgress() = {120};
    EXPECT_EQ(manager.GetMissingScore("pack_one", PACKS_EASY), 0);
    // Zero is also the answer for a pack without a record or outside the catalogue, so it does not
    // by itself mean that the pack is won.
    EXPECT_EQ(manager.GetMissingScore("pack_none", PACKS_EASY), 0);
    EXPECT_FALSE(manager.AreAllPacksWon(PACKS_EASY)) << "pack_two has no record";
    players.OpenPack("pack_two", PACKS_EASY);
    // One point under the target of 100 is not a win; reaching it exactly is.
    players.GetLevelInfo("pack_two", 0, PACKS_EASY)->GetProgress() = {99};
    EXPECT_FALSE(manager.AreAllPacksWon(PACKS_EASY));
    players.GetLevelInfo("pack_two", 0, PACKS_EASY)->GetProgress() = {100};
    EXPECT_TRUE(manager.AreAllPacksWon(PACKS_EASY));
    EXPECT_FALSE(manager.AreAllPacksWon(PACKS_HARD));
    // Without any pack there is none left to win, so the answer is true even though nothing was
    // loaded.
    gLevelManager empty;
    EXPECT_TRUE(empty.AreAllPacksWon(PACKS_EASY));
}

TEST_F(Catalogue, CompletedPacksMatchTheirSpecialCardTotal) {
    WriteStandardPacks();
    test::EditionScope edition(false);
    gLevelManager manager;
    manager.LoadPacks();
    gcAppServices services;
    services.levelManager = &manager;
    // The player object is given no manager; it finds the special card totals through the services
    // installed here.
    gcApp::Instance().SetServices(services);
    players.OpenPack("pack_one", PACKS_EASY);
    players.OpenPack("pack_two", PACKS_EASY);
    players.OpenPack("pack_gone", PACKS_EASY);  // not in the catalogue: never counts
    // The totals to match are 3 for pack_one and 4 for pack_two. Progress of 3 and 2 therefore
    // completes just the first, and raising the second to 4 completes both.
    players.GetLevelInfo("pack_one", 0, PACKS_EASY)->GetProgress() = {3};
    players.GetLevelInfo("pack_two", 0, PACKS_EASY)->GetProgress() = {2};
    EXPECT_EQ(players.CountCompletedPacks(PACKS_EASY), 1);
    players.GetLevelInfo("pack_two", 0, PACKS_EASY)->GetProgress() = {4};
    EXPECT_EQ(players.CountCompletedPacks(PACKS_EASY), 2);
    EXPECT_EQ(players.CountCompletedPacks(PACKS_HARD), 0);
}

TEST_F(Catalogue, DestructionUnmountsThePacksAndTheirResources) {
    WriteStandardPacks();
    {
        // The inner scope destroys the manager while the resource manager lives on, so the mounts
        // can be looked up afterwards.
        gLevelManager manager;
        manager.LoadPacks();
        EXPECT_NE(resources.Manager().FindRepository("Pack02"), nullptr);
    }
    EXPECT_EQ(resources.Manager().FindRepository("Pack01"), nullptr);
    EXPECT_EQ(resources.Manager().FindRepository("Pack02"), nullptr);
    EXPECT_EQ(resources.Manager().FindRepository("Extra01"), nullptr);
}

// A resource entry without a value mounts nothing: an empty name would
// rescan the main folder and purge it again at the unmount.
TEST_F(Catalogue, AResourceEntryWithoutAValueIsSkipped) {
    WriteStandardPacks();
    // A file in the main folder guarantees that there is an entry which a purge or a rescan could
    // lose.
    const std::string rootFile = resources.Root() + "Catalogue_root_file.txt";
    WriteFileString(rootFile, "x");
    ASSERT_TRUE(resources.Manager().ScanMainFolder());
    const size_t mainBefore = resources.Manager().GetMainEntries().size();
    // The file goes away on disk while its entry stays listed. A later rescan would not find it
    // again, and the entry count compared at the end would change.
    std::filesystem::remove(rootFile);
    ASSERT_GT(mainBefore, 0u);
    {
        gLevelManager manager;
        manager.LoadPacks();
        EXPECT_EQ(resources.Manager().GetRepositoryCount(), 3u) << "Pack01, Extra01, Pack02";
    }
    EXPECT_EQ(resources.Manager().GetMainEntries().size(), mainBefore);
}

// Stands in for the message box and sends its text to stderr, the stream whose output a death test
// matches against its pattern.
void PrintBox(const char* caption, const char* text) { std::fprintf(stderr, "[box %s|%s]\n", caption, text); }

// GoogleTest runs suites whose names end in DeathTest before the others. The threadsafe style
// starts the test program anew for the child, and the box function and resource folders set up in
// the statement belong to that child alone.
TEST(CatalogueDeathTest, ABrokenDescriptionEndsTheProgramNamingTheFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetMessageBoxFunction(PrintBox);
            test::ResourceScope resources;
            resources.Write("Pack01", "Description.xml", "<description><pack name=\"x\">");
            gLevelManager manager;
            manager.LoadPacks();
        },
        testing::ExitedWithCode(255), "Pack01 Description\\.xml");
}

// The description itself is well formed, so loading gets as far as the level file, which was never
// written. The pattern expects the name of that file and not of the description.
TEST(CatalogueDeathTest, AMissingLevelFileEndsTheProgramNamingTheFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetMessageBoxFunction(PrintBox);
            test::ResourceScope resources;
            resources.Write("Pack01", "Description.xml", Description("x", 1, "<level file=\"Level09.xml\"/>"));
            gLevelManager manager;
            manager.LoadPacks();
        },
        testing::ExitedWithCode(255), "Pack01 Level09\\.xml");
}

}  // namespace
