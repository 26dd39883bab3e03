/*
 * Checks the pack and level choice screens against the shipped packs, from the state of their
 * tiles down to the pixels they draw. The fixture links the pack folders into the temporary
 * resource folder and loads a catalogue before the windows exist, because the windows show trees
 * and grids that belong to the catalogue. A test then typically builds a profile with known
 * progress, sets edition and difficulty, shows a window, lets frames pass and compares labels,
 * picture frames, visibility or the calls the game object recorded. Edition and services are
 * global to the app, so teardown resets them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/resource_entry.h"
#include "engine/core/resource_manager.h"
#include "engine/gui/pages/gui_page_number.h"
#include "engine/gui/widgets/gui_image.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window_manager.h"
#include "game/screens/factory/window_factory.h"
#include "game/screens/levels/level_item.h"
#include "game/screens/levels/level_pages.h"
#include "game/screens/levels/level_score_item.h"
#include "game/screens/levels/levels_window.h"
#include "game/screens/packs/pack_tile.h"
#include "game/screens/packs/packs_window.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/progress/level_info.h"
#include "game/services/progress/pack_progress.h"
#include "support/file_system_root.h"
#include "screens/support/screen_fixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Wraps the switches in a one-entry property list and loads the entry named "test". Called without
// switches it loads an empty dictionary, which is how the tests go back to the plain edition after
// chain, free or bowling.
void UseEdition(const std::string& switches) {
    const std::string plist = "<plist version=\"1.0\"><dict><key>test</key><dict>" + switches + "</dict></dict></plist>";
    gcApp::Instance().GetEditions().LoadMemory(plist.data(), plist.size(), "test");
}

std::wstring LabelText(ZCGuiTree* tree, int id) {
    auto* label = tree != nullptr ? dynamic_cast<ZOR::ZC_GUI_WLABEL*>(tree->FindById(id)) : nullptr;
    return label != nullptr ? label->GetText() : L"<none>";
}

// The shipped packs (linked from the staged resource folder) in a catalogue
// that the screens' windows are loaded against.
class PacksLevels : public ScreenFixture {
protected:
    // Runs from SetUpLanguage once the strings are loaded, but before the services are saved and
    // the windows are made. The catalogue therefore has to be complete and published when this
    // returns.
    void BeforeWindows() override {
        UseEdition("");
        const std::string resources = FileSystemInTempRoot()->GetResourceFolder();
        // Pack numbers start at 1 and the first missing folder ends the loop, so a gap in the
        // numbering would hide the packs after it.
        for (int n = 1;; ++n) {
            const std::string folder = gLevelManager::PackFolderName(n);
            const fs::path shipped = fs::path(ZOR_BINARY_DIR) / "bin/Resources" / folder;
            if (!fs::exists(shipped)) break;
            // Creating a link fails when the name is already taken, so a leftover of that name
            // goes first.
            fs::remove(resources + folder);
            fs::create_directory_symlink(shipped, resources + folder);
            linked.push_back(resources + folder);
        }
        // The base registers the classes too, but only after this hook, and the packs are loaded
        // here.
        RegisterGameWindowClasses();
        catalogue = std::make_unique<gLevelManager>();
        gcAppServices services = gcApp::Instance().GetServices();
        services.levelManager = catalogue.get();
        // The packs translate their tiles' labels while they load.
        services.strings = &strings;
        gcApp::Instance().SetServices(services);
        catalogue->LoadPacks();
    }
    // The windows are gone by now. The tiles show trees they do not own, so the catalogue has to
    // outlive them.
    void AfterWindows() override { catalogue.reset(); }
    void TearDown() override {
        ScreenFixture::TearDown();
        gcAppServices services = gcApp::Instance().GetServices();
        // The base saved the services after BeforeWindows had put the catalogue into them, so its
        // restore brings back a pointer to the catalogue that AfterWindows destroyed. It is
        // cleared here, after the base teardown.
        services.levelManager = nullptr;
        gcApp::Instance().SetServices(services);
        UseEdition("");
        std::error_code ignored;
        // Removing a symbolic link leaves the shipped folder behind it alone. The error code
        // overload keeps a failed removal from throwing out of the teardown.
        for (const std::string& link : linked) fs::remove(link, ignored);
    }

    // A profile with two packs open in the normal mode (the first with
    // three levels scored, the second just opened) and the first in the
    // hard mode, made current.
    gPlayer_Solitaire* PlayerWithProgress() {
        gPlayer_Solitaire* player = AddPlayer(L"Ann");
        player->SetPassedTutorial(true);
        const std::string first = catalogue->GetPack(0)->GetName();
        const std::string second = catalogue->GetPack(1)->GetName();
        player->OpenPack(first, PACKS_EASY);
        gPackProgress* progress = player->FindPackProgress(first, PACKS_EASY);
        // Starts from no records, whatever opening the pack has created, so that exactly the three
        // pushed below count.
        progress->GetLevels().clear();
        for (int level = 0; level < 3; ++level) {
            gLevelInfo record;
            record.SetOpen(true);
            // Each record adds 3 + 4 = 7, so three of them give the total of 21 that the tests
            // look for on both screens.
            record.GetProgress() = {3, 4};
            progress->GetLevels().push_back(record);
        }
        progress->SetLastLevel(2);
        player->OpenPack(second, PACKS_EASY);
        player->OpenPack(first, PACKS_HARD);
        // Sets the player on the app directly instead of through game.SelectPlayer, so no "select"
        // lands in the recorded calls.
        gcApp::Instance().SetPlayer(player);
        return player;
    }

    gcWindow_Pack* Packs() { return FindAs<gcWindow_Pack>("packs"); }
    SG_WINDOW_LEVEL* Levels() { return FindAs<SG_WINDOW_LEVEL>("levels"); }
    // Counts from 0 over the tiles of all pages. An index past the end throws, and an item of
    // another type gives null.
    gcPagesItem_Pack* Tile(int index) {
        return dynamic_cast<gcPagesItem_Pack*>(Packs()->GetPages().GetItems().at(static_cast<size_t>(index)));
    }
    // The grid belongs to the pack in the catalogue, and the levels window shows that same object,
    // which is why tests can compare it with GetGrid().
    gPages_Level* Grid(int pack) { return dynamic_cast<gPages_Level*>(catalogue->GetPack(pack)->GetPages()); }
    gLevel_Item* LevelTile(int pack, int index) {
        return dynamic_cast<gLevel_Item*>(Grid(pack)->GetItems().at(static_cast<size_t>(index)));
    }
    // The pack has to be selected before the window opens, as the window takes its grid from the
    // catalogue's current pack.
    void ShowLevelsOf(int pack) {
        catalogue->SelectPack(pack);
        ShowAndSettle("levels");
    }
    // The frame the tile's picture shows, -1 without a picture.
    static int PictureFrame(gLevel_Item* tile) {
        auto* picture = dynamic_cast<ZOR::ZC_GUI_IMAGE*>(tile->GetGuiTree()->FindById(gLevel_Item::ID_PICTURE));
        return picture != nullptr ? picture->GetSprite()->GetFrame() : -1;
    }
    // Returns -1 for a name the resource manager does not know, which keeps it apart from a known
    // entry with no users. Tests compare with a count taken earlier, not with zero.
    int32_t Uses(const char* name) {
        ZCResourceEntry* entry = gResourceManager->Lookup(name);
        return entry != nullptr ? entry->useCount : -1;
    }

    void SnapshotScreens() {
        PlayerWithProgress();
        ShowAndSettle("packs");
        Frames(4);
        const TestImage packs = Snapshot("packs");
        ExpectNoDefaultTexture(packs);
        windows->Hide("packs", true);
        ShowLevelsOf(0);
        Frames(4);
        const TestImage levels = Snapshot("levels");
        ExpectNoDefaultTexture(levels);
        // Levels 1 to 3 are open, the rest locked: a locked tile is drawn
        // clearly darker than an open one, in both rows.
        ASSERT_TRUE(LevelTile(0, 0)->IsOpen());
        ASSERT_FALSE(LevelTile(0, 3)->IsOpen());
        const double open = TileBrightness(levels, 0);
        // Indices 3 and 4 end the first row, 5 and 9 are the two ends of the second. Being
        // relative to an open tile, the limit holds whatever the overall brightness of the
        // artwork.
        for (int locked : {3, 4, 5, 9}) {
            EXPECT_LT(TileBrightness(levels, locked), open * 0.7) << "level " << locked + 1 << " does not look locked";
        }
        EXPECT_NEAR(TileBrightness(levels, 1), open, open * 0.1) << "open tiles look alike";
    }
    // The mean brightness (sum of the channels) of the upper part of a level
    // tile of the shipped 5 x 2 grid (160 x 144 tiles, 24 apart, the first
    // centred at (144, 324)), above its score band.
    static double TileBrightness(const TestImage& image, int index) {
        // A step is tile plus gap: 160 + 24 = 184 across and 144 + 24 = 168 down. Index 7 is
        // column 2, row 1, so its centre is (144 + 368, 324 + 168) = (512, 492).
        const int cx = 144 + (index % 5) * 184, cy = 324 + (index / 5) * 168;
        double sum = 0;
        int count = 0;
        // Sideways and at the top the window stays 8 pixels inside the tile's edge; at the bottom
        // it stops 30 pixels below the centre, so the score does not brighten the mean.
        for (int y = cy - 64; y < cy + 30; ++y) {
            for (int x = cx - 72; x < cx + 72; ++x) {
                sum += image.Red(x, y) + image.Green(x, y) + image.Blue(x, y);
                ++count;
            }
        }
        return sum / count;
    }
    // The renderer's default texture is a plain white square: no large run
    // of pure white may show.
    static void ExpectNoDefaultTexture(const TestImage& image) {
        // An empty image would have no white run and pass below, so it is refused first. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_GT(image.width, 0);
        int longest = 0;
        // Looks at one row in four, and the run restarts with each row so that white at the end of
        // one row does not join the next.
        for (int y = 0; y < image.height; y += 4) {
            int run = 0;
            for (int x = 0; x < image.width; ++x) {
                // The mask drops the top byte, so alpha plays no part in what counts as white.
                run = (image.At(x, y) & 0xFFFFFFu) == 0xFFFFFFu ? run + 1 : 0;
                if (run > longest) longest = run;
            }
        }
        EXPECT_LT(longest, 40);
    }

    friend void SnapshotBothScreens(PacksLevels* fixture);

    // Owned here, while the app's services hold a plain pointer to it.
    std::unique_ptr<gLevelManager> catalogue;
    // Full paths of the links made in BeforeWindows, kept for TearDown to remove.
    std::vector<std::string> linked;
};

void SnapshotBothScreens(PacksLevels* fixture) { fixture->SnapshotScreens(); }

TEST_F(PacksLevels, ThePacksScreenHasATilePerPackOnTheCataloguesTrees) {
    ASSERT_NE(Packs(), nullptr);
    ASSERT_GE(catalogue->GetPackCount(), 2);
    ASSERT_EQ(static_cast<int>(Packs()->GetPages().GetItems().size()), catalogue->GetPackCount());
    for (int i = 0; i < catalogue->GetPackCount(); ++i) {
        // The pack is itself the tree its tile shows, so a label changed on the pack changes on
        // screen without copying.
        EXPECT_EQ(Tile(i)->GetGuiTree(), catalogue->GetPack(i)) << i;
        EXPECT_FALSE(Tile(i)->OwnsGuiTree());
        EXPECT_EQ(Tile(i)->Handle(ZOR::MSG_GET_WIDTH, 0, 0, 0, 0), 224);
        EXPECT_EQ(Tile(i)->Handle(ZOR::MSG_GET_HEIGHT, 0, 0, 0, 0), 168);
        ASSERT_NE(Grid(i), nullptr) << i;
        EXPECT_EQ(static_cast<int>(Grid(i)->GetItems().size()), catalogue->GetPack(i)->GetLevelCount());
    }
    // The paging test needs a second page to move to.
    EXPECT_GE(Packs()->GetPages().GetPageCount(), 2);
}

TEST_F(PacksLevels, TileStatesFollowTheModeAndTheChainEdition) {
    struct Case {
        const char* edition;
        int32_t difficulty;
        bool open[3];
        const wchar_t* closedText;
    };
    // In the normal mode the first two packs are open, in the hard mode just the first, as
    // PlayerWithProgress set them up. The chain edition leaves the open states alone but blanks
    // the closed tile's text.
    const Case cases[] = {
        {"", 0, {true, true, false}, L"0/"},
        {"<key>chain</key><true/>", 0, {true, true, false}, L""},
        {"", 1, {true, false, false}, L"0/"},
    };
    gPlayer_Solitaire* player = PlayerWithProgress();
    for (const Case& c : cases) {
        UseEdition(c.edition);
        player->SetDifficulty(c.difficulty);
        // The window is hidden and shown again so that its tiles are brought up to date with the
        // new edition and difficulty. The two frames let the hide take effect first.
        windows->Hide("packs", true);
        Frames(2);
        ShowAndSettle("packs");
        for (int i = 0; i < 3; ++i) {
            ZCGuiTree* tree = Tile(i)->GetGuiTree();
            EXPECT_EQ(tree->GetRoot()->IsEnabled(), c.open[i]) << c.edition << " " << c.difficulty << " " << i;
            const std::wstring toWin = std::to_wstring(catalogue->GetPack(i)->GetScoreToWin());
            if (!c.open[i]) {
                // A closed pack that needs 50 points would read "0/50", and nothing at all in the
                // chain edition.
                const std::wstring expected = *c.closedText != 0 ? c.closedText + toWin : L"";
                EXPECT_EQ(LabelText(tree, 3), expected) << i;
            }
        }
        // Widgets 2 and 3 of the window exclude each other: the first shows in the normal mode,
        // the second in the hard one.
        EXPECT_EQ(Packs()->GetGuiTree()->FindById(2)->IsVisible(), c.difficulty == 0);
        EXPECT_EQ(Packs()->GetGuiTree()->FindById(3)->IsVisible(), c.difficulty != 0);
    }
    player->SetDifficulty(0);
    UseEdition("");
    // Refresh updates the tiles of a window that is already showing, with no hide and show. The 21
    // is three records of 3 + 4.
    Packs()->Refresh();
    EXPECT_EQ(LabelText(Tile(0)->GetGuiTree(), 3),
              L"21/" + std::to_wstring(catalogue->GetPack(0)->GetScoreToWin()));
}

TEST_F(PacksLevels, AnOpenPackFadesToAFreshLevelsScreenAndAClosedOneTellsTheLock) {
    PlayerWithProgress();
    UseEdition("<key>free</key><true/>");
    ShowAndSettle("packs");
    Packs()->OnItemClicked(Tile(2));
    // Enough frames for the lock window to come up before it is looked for.
    Frames(40);
    EXPECT_TRUE(windows->FindVisibleWindow("pack_lock") != nullptr);
    ASSERT_TRUE(ClickWidget(Find("pack_lock"), 1));
    Frames(10);
    EXPECT_EQ(windows->FindVisibleWindow("pack_lock"), nullptr);

    game.calls.clear();
    Packs()->OnItemClicked(Tile(1));
    // The pack becomes current at the click itself, before a single frame has passed, so the
    // levels window finds it when the fade ends.
    EXPECT_EQ(catalogue->GetCurrentPackName(), catalogue->GetPack(1)->GetName());
    // Waits for the fade by watching for its result, with 60 frames as the limit so that a broken
    // transition fails the test instead of hanging it.
    for (int i = 0; i < 60 && windows->FindVisibleWindow("levels") == nullptr; ++i) Frames(1);
    Frames(20);
    EXPECT_NE(windows->FindVisibleWindow("levels"), nullptr);
    EXPECT_EQ(windows->FindVisibleWindow("packs"), nullptr);
    EXPECT_EQ(Levels()->GetGrid(), Grid(1));
    EXPECT_EQ(LabelText(Levels()->GetGuiTree(), 2), strings.TranslateWide(catalogue->GetPack(1)->GetName()));
    // The whole list is compared, so an extra call, a missing one or a changed order fails.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"sound btnclick", "interstitial 11 PacksScreenToLevelsScreen"}));
}

TEST_F(PacksLevels, ADuringTheTutorialClosedPackDoesNothingAndBackShowsTheTitle) {
    gPlayer_Solitaire* player = PlayerWithProgress();
    player->SetPassedTutorial(false);
    ShowAndSettle("packs");
    Packs()->OnItemClicked(Tile(2));
    Frames(40);
    // The same click opens the lock window once the tutorial is passed; here the profile has not
    // passed it.
    EXPECT_EQ(windows->FindVisibleWindow("pack_lock"), nullptr);
    game.calls.clear();
    ASSERT_TRUE(ClickWidget(Packs(), gcWindow_Pack::ID_BACK));
    Frames(40);
    EXPECT_EQ(windows->FindVisibleWindow("packs"), nullptr);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"title 0"}));
}

TEST_F(PacksLevels, PagingStaysLockedUntilTheTutorialIsFinished) {
    gPlayer_Solitaire* player = PlayerWithProgress();
    player->SetPassedTutorial(false);
    ShowAndSettle("packs");
    auto* indicator = dynamic_cast<ZCGUI_PageNumber*>(Packs()->GetGuiTree()->FindById(10));
    ASSERT_NE(indicator, nullptr);
    int x = 0, y = 0;
    ZS_TRANSFORM global;
    // The position is read once and used for all three clicks, which differ just in what the
    // tutorial has reported.
    indicator->GetNextButton()->GetTransform()->GetGlobal(global);
    x = static_cast<int>(global.position.x);
    y = static_cast<int>(global.position.y);
    ClickAt(x, y);
    Frames(30);
    EXPECT_EQ(Packs()->GetPages().GetSlideEffect().GetCurrentPage(), 0);
    // A step that ends without finishing the tutorial keeps the lock.
    hub.Send(GAME_EVENT_TUTORIAL_STEP_COMPLETED, static_cast<ZCTutorialStep*>(nullptr));
    hub.Flush();
    // Puts the indicator back to the first page, so that each click starts from the same place
    // whatever the last one did to it.
    indicator->SetCurrent(0);
    ClickAt(x, y);
    Frames(30);
    EXPECT_EQ(Packs()->GetPages().GetSlideEffect().GetCurrentPage(), 0);
    // The paging opens on the event itself, even though its argument is false.
    hub.Send(GAME_EVENT_TUTORIAL_FINISHED, false);
    hub.Flush();
    indicator->SetCurrent(0);
    ClickAt(x, y);
    Frames(30);
    EXPECT_EQ(Packs()->GetPages().GetSlideEffect().GetCurrentPage(), 1);
}

TEST_F(PacksLevels, LevelTilesInTheNormalAndTheHardMode) {
    gPlayer_Solitaire* player = PlayerWithProgress();
    ShowLevelsOf(0);
    const int count = catalogue->GetPack(0)->GetLevelCount();
    ASSERT_GE(count, 5);
    for (int i = 0; i < count; ++i) {
        // Three records are open, so indices 0 to 2 must agree on all four signs: the open flag,
        // the enabled root, a score text and the open picture.
        EXPECT_EQ(LevelTile(0, i)->IsOpen(), i < 3) << i;
        EXPECT_EQ(LevelTile(0, i)->GetGuiTree()->GetRoot()->IsEnabled(), i < 3) << i;
        EXPECT_EQ(LabelText(LevelTile(0, i)->GetGuiTree(), 3).empty(), i >= 3) << i;
        EXPECT_EQ(PictureFrame(LevelTile(0, i)), i < 3 ? gLevel_Item::FRAME_OPEN : gLevel_Item::FRAME_LOCKED) << i;
    }
    // The shipped packs show every level's number.
    EXPECT_EQ(LabelText(LevelTile(0, 4)->GetGuiTree(), 2), L"5");
    EXPECT_EQ(LabelText(Levels()->GetGuiTree(), 4), L"21");

    // Hard mode, last_level 2 with levels 0 to 3 opened: tiles 0 and 3 only.
    player->SetDifficulty(1);
    gPackProgress* hard = player->FindPackProgress(catalogue->GetPack(0)->GetName(), PACKS_HARD);
    // Replaces whatever records the hard mode had by four fresh ones, so the outcome depends on
    // the last level alone.
    hard->GetLevels().assign(4, gLevelInfo());
    for (gLevelInfo& record : hard->GetLevels()) record.SetOpen(true);
    hard->SetLastLevel(2);
    // Reopening brings the tiles in line with the changed difficulty and records.
    windows->Hide("levels", true);
    Frames(2);
    ShowLevelsOf(0);
    for (int i = 0; i < count; ++i) {
        // The hard mode offers a restart at level 0 and a continuation at last level + 1, here 2 +
        // 1 = 3. Levels 1 and 2 stay locked although their records are open.
        EXPECT_EQ(LevelTile(0, i)->IsOpen(), i == 0 || i == 3) << i;
        EXPECT_EQ(PictureFrame(LevelTile(0, i)), i == 0 || i == 3 ? gLevel_Item::FRAME_OPEN : gLevel_Item::FRAME_LOCKED)
            << i;
    }
}

TEST_F(PacksLevels, TheThreeHardModeClicks) {
    gPlayer_Solitaire* player = PlayerWithProgress();
    player->SetDifficulty(1);
    const std::string name = catalogue->GetPack(0)->GetName();
    gPackProgress* hard = player->FindPackProgress(name, PACKS_HARD);
    hard->GetLevels().assign(4, gLevelInfo());
    for (gLevelInfo& record : hard->GetLevels()) record.SetOpen(true);
    hard->SetLastLevel(2);
    ShowLevelsOf(0);
    game.calls.clear();

    // Level 1 has an open record but is not one of the two tiles the hard mode offers, so the
    // click is ignored, without even a sound.
    Grid(0)->OnItemClicked(LevelTile(0, 1));
    EXPECT_TRUE(game.calls.empty());
    Grid(0)->OnItemClicked(LevelTile(0, 0));
    Frames(40);
    EXPECT_NE(windows->FindVisibleWindow("levels_confirm_from_begin"), nullptr);
    EXPECT_TRUE(game.calls.empty());
    // Calls the confirmation's callback directly, with the grid passed as an integer in the way
    // the callback expects it. That is why no click sound is recorded before the start.
    gPages_Level::OnRestartAnswer(reinterpret_cast<intptr_t>(Grid(0)), true);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"start  0"}));
    // The restart cuts the records down to the first level but leaves the last level number as it
    // was.
    EXPECT_EQ(hard->GetLevelCount(), 1);
    EXPECT_EQ(hard->GetLastLevel(), 2);

    // The first level never finished: no question.
    game.calls.clear();
    Grid(0)->OnItemClicked(LevelTile(0, 0));
    EXPECT_EQ(game.calls, (std::vector<std::string>{"sound btnclick", "start  0"}));
}

TEST_F(PacksLevels, APackWithoutProgressKeepsTilesEnabledButStartsNothing) {
    PlayerWithProgress();
    ShowLevelsOf(2);
    // Without a progress record for the pack the tiles count as open, so the refusal to start has
    // to come from the click handler. Index 5 needs a pack of at least six levels.
    EXPECT_TRUE(LevelTile(2, 0)->IsOpen());
    EXPECT_TRUE(LevelTile(2, 5)->IsOpen());
    game.calls.clear();
    Grid(2)->OnItemClicked(LevelTile(2, 0));
    EXPECT_TRUE(game.calls.empty());
}

TEST_F(PacksLevels, TileTexturesLoadAndReleaseInBalance) {
    PlayerWithProgress();
    // Both counts are taken before any grid is shown. The later checks ask for a return to these
    // numbers, as other users may hold the textures too.
    const int32_t before0 = Uses("pack01_level.png");
    const int32_t before1 = Uses("pack02_level.png");
    ShowLevelsOf(0);
    EXPECT_GT(Uses("pack01_level.png"), before0);
    // Back to the packs, then their fade's end for another pack: close, then
    // show afresh.
    windows->Hide("levels", true);
    Frames(2);
    // As in ShowLevelsOf, the selection comes before the window is shown, here by the fade's
    // callback.
    catalogue->SelectPack(1);
    gcWindow_Pack::OnFadedToLevels(reinterpret_cast<intptr_t>(Packs()));
    Frames(40);
    EXPECT_EQ(Levels()->GetGrid(), Grid(1));
    // Moving to the second pack must give back what the first one loaded, not just add the new
    // textures.
    EXPECT_EQ(Uses("pack01_level.png"), before0);
    EXPECT_GT(Uses("pack02_level.png"), before1);
    // The same pack again, then everything closed as a level start does.
    windows->Close("levels");
    // No frame passes between close and show, so the second load follows directly on the release.
    windows->Show("levels", false);
    Frames(40);
    windows->CloseAll(true);
    Frames(40);
    EXPECT_EQ(Uses("pack01_level.png"), before0);
    EXPECT_EQ(Uses("pack02_level.png"), before1);
    EXPECT_FALSE(Grid(1)->AreResourcesLoaded());
}

// A slash with something after it becomes a space and one at the very end stays. In "7//" the
// first is followed by the second, so just the first changes, giving "7 /".
TEST(LevelScoreSheet, TheSlashRule) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"3/4", L"3 4"}, {L"X", L"X"}, {L"7//", L"7 /"}, {L"9/", L"9/"}, {L"", L""}, {L"1/2/3", L"1 2 3"},
    };
    for (const auto& c : cases) EXPECT_EQ(SpaceFrameSlashes(c.first), c.second);
}

TEST_F(PacksLevels, ABowlingLevelWithoutRollsShowsZero) {
    ASSERT_NE(Levels(), nullptr);
    UseEdition("<key>bowling</key><true/>");
    gPackProgress progress("p");
    gLevelInfo scored;
    scored.SetOpen(true);
    scored.GetProgress() = {3, 4};
    progress.GetLevels().push_back(scored);
    progress.GetLevels().push_back(gLevelInfo());
    // The score items exist as soon as the window is loaded, so they can be filled without showing
    // it.
    ASSERT_GE(Levels()->GetScoreTable().GetItems().size(), 2u);
    auto& first = *dynamic_cast<gLevel_Score_Item*>(Levels()->GetScoreTable().GetItems()[0]);
    auto& second = *dynamic_cast<gLevel_Score_Item*>(Levels()->GetScoreTable().GetItems()[1]);
    // Each item reads the record at its own index: the first gets the scored level, the second the
    // one without rolls.
    first.Fill(&progress);
    second.Fill(&progress);
    EXPECT_NE(LabelText(first.GetGuiTree(), 3), L"0");
    EXPECT_EQ(LabelText(second.GetGuiTree(), 2), L"");
    EXPECT_EQ(LabelText(second.GetGuiTree(), 3), L"0");
    UseEdition("");
    second.Fill(&progress);
    EXPECT_EQ(LabelText(second.GetGuiTree(), 3), L"0");
    gPackProgress empty("q");
    second.Fill(&empty);
    // No record at all gives a dash, while a record without a score gives "0".
    EXPECT_EQ(LabelText(second.GetGuiTree(), 3), L"-");
}

TEST_F(PacksLevels, CommentsAmongTheLevelsDoNotShiftTheTiles) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        "<levels cols=\"5\" rows=\"2\"><!-- first --><level file=\"A.xml\"/><!-- second -->text<level file=\"B.xml\"/></levels>"));
    gPackInfo pack;
    // MakeForPack hands over a bare pointer, which the unique_ptr takes charge of.
    std::unique_ptr<ZCPages> grid(gPages_Level::MakeForPack(pack, document.child("levels")));
    ASSERT_EQ(grid->GetItems().size(), 2u);
    // The index has to count level elements, not child nodes. Counting nodes would give 1 and 4
    // here, because the two comments and the text are children as well.
    EXPECT_EQ(grid->GetItems()[0]->GetIndex(), 0);
    EXPECT_EQ(grid->GetItems()[1]->GetIndex(), 1);
}

class PacksLevelsRu : public PacksLevels {
protected:
    // Takes the place of the default setup, so strings, tile labels and the names of the saved
    // images all follow the Russian language.
    void SetUp() override { SetUpLanguage("ru"); }
};

// Both screens drawn over the felt and read back; each shows its tiles'
// own pictures, not the default texture.
void SnapshotBothScreens(PacksLevels* fixture);

TEST_F(PacksLevels, ReadBackImagesOfBothScreensInEnglish) { SnapshotBothScreens(this); }
TEST_F(PacksLevelsRu, ReadBackImagesOfBothScreensInRussian) { SnapshotBothScreens(this); }

}  // namespace
}  // namespace test
