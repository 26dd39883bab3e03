/*
 * Tests the panel shown at the end of a level through its labels, its buttons and the commands it
 * sends to the recording game. SetUp adds a level manager to the services of the base fixture, and
 * UsePack writes a small pack to disk so that the panel has a pack, a level and a player to judge
 * by. ShowPanel fills the texts, queues the window and waits until it rests; tests then press a
 * button and run frames until the panel has hidden. Commands are expected only after that, apart
 * from the input block sent on opening.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/property_map.h"
#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/platform/app/application.h"
#include "game/screens/level/finish_panel.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/players/player_solitaire.h"
#include "support/file_system_root.h"
#include "screens/support/screens_fixture.h"

namespace test {
namespace {

class FinishPanel : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        panel = WindowAs<SG_FINISH_PANEL>("gameplay_finish");
        ASSERT_NE(panel, nullptr);
        levels = std::make_unique<gLevelManager>();
        // Levels count from 0, so index 4 is the one the label calls "Level 5".
        levels->SetCurrentLevel(4);
        // Changes one entry in a copy of the current set, which keeps the services the base
        // fixture installed. The base TearDown later restores the whole saved set.
        gcAppServices services = gcApp::Instance().GetServices();
        services.levelManager = levels.get();
        gcApp::Instance().SetServices(services);
    }
    void TearDown() override {
        // The fixture frees the command line a test may have set, so it does not reach the next
        // test even when an ASSERT ends the test early. Deleting null does nothing.
        delete gCommandLine;
        gCommandLine = nullptr;
        // The catalogue unmounts its packs from the resource manager.
        levels.reset();
        gcApp::Instance().SetPlayer(nullptr);
        // With an error_code, a failed removal does not throw out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(FileSystemInTempRoot()->GetResourceFolder() + "Pack01", ignored);
        ScreensFixture::TearDown();
    }
    // A pack of two levels that the player has opened without scoring yet,
    // and the level of that index current.
    void UsePack(int32_t scoreToWin, int32_t level) {
        const std::string folder = FileSystemInTempRoot()->GetResourceFolder() + "Pack01";
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before LoadPacks reads it. The level files below rely on the same
        // thing.
        std::ofstream(folder + "/Description.xml")
            << "<?xml version=\"1.0\"?><description><resource_list/><pack name=\"pack_one\" score_2_win=\""
            << scoreToWin << "\" size=\"224 168\"><levels cols=\"5\" rows=\"2\">"
            << "<level file=\"Level01.xml\"/><level file=\"Level02.xml\"/></levels></pack></description>";
        for (const char* name : {"/Level01.xml", "/Level02.xml"})
            std::ofstream(folder + name) << "<level><header isSpecial=\"true\"/><card isSpecial=\"true\"/></level>";
        levels->LoadPacks();
        ASSERT_NE(levels->FindPack("pack_one"), nullptr);
        levels->SetCurrentPackName("pack_one");
        levels->SetCurrentLevel(level);
        player.OpenPack("pack_one", PACKS_EASY);
        gcApp::Instance().SetPlayer(&player);
    }

    std::wstring Text(int id) const {
        auto* label = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(panel->GetGuiTree()->FindById(id));
        return label != nullptr ? label->GetText() : L"<none>";
    }
    // The id must exist in the panel, as the result of the lookup is used directly.
    bool LabelVisible(int id) const { return panel->GetGuiTree()->FindById(id)->IsVisible(); }
    ZOR::ZC_GUI_BUTTON5* Button(int id) const {
        return dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(panel->GetGuiTree()->FindById(id));
    }
    void ShowPanel() {
        panel->ShowThrowWord(0, 0);
        panel->SetResultTexts(L"X X 9/", L"X X X");
        windows->QueueWindow("gameplay_finish", false);
        Settle();
    }

    std::unique_ptr<gLevelManager> levels;
    gPlayer_Solitaire player;
    SG_FINISH_PANEL* panel = nullptr;
};

TEST_F(FinishPanel, NamesTheResultByKind) {
    // The count 7 is passed every time but appears only for kind 2. The last two kinds must clear
    // the label, since the text of the case before them is still in it.
    const std::vector<std::pair<int32_t, std::wstring>> cases = {
        {0, L"Strike!"}, {1, L"Spare!"}, {2, L"7 special cards removed"}, {3, L""}, {-1, L""}};
    for (const auto& c : cases) {
        panel->ShowThrowWord(c.first, 7);
        EXPECT_EQ(Text(4), c.second) << c.first;
    }
}

TEST_F(FinishPanel, FormatsItsLabelsFromTheirTextsAsLoadedEachTime) {
    panel->SetResultTexts(L"X 9/", L"X X");
    EXPECT_EQ(Text(5), L"Level 5");
    EXPECT_EQ(Text(6), L"Score: X 9/");
    EXPECT_EQ(Text(7), L"Best: X X");
    // The second round shows that the format survives the first: had "Level 5" replaced the loaded
    // text, there would be no placeholder left to turn into "Level 6".
    levels->SetCurrentLevel(5);
    panel->SetResultTexts(L"7-", L"X X X");
    EXPECT_EQ(Text(5), L"Level 6");
    EXPECT_EQ(Text(6), L"Score: 7-");
    EXPECT_EQ(Text(7), L"Best: X X X");
    // A text with a conversion of its own is printed, not read as a format.
    panel->SetResultTexts(L"%s %d", L"");
    EXPECT_EQ(Text(6), L"Score: %s %d");
}

TEST_F(FinishPanel, WithoutACurrentPackNextIsAllowedAndNothingIsMissing) {
    ShowPanel();
    ASSERT_TRUE(IsVisible("gameplay_finish"));
    EXPECT_TRUE(Button(1)->IsEnabled());
    EXPECT_NE(Button(1)->GetState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
    EXPECT_FALSE(LabelVisible(8));
    // One block is outstanding because the panel is still up; it is taken back when the panel
    // hides.
    EXPECT_EQ(game.blocks, 1);
}

TEST_F(FinishPanel, OnAPacksLastLevelMissingPointsKeepNextDisabled) {
    // Index 1 is the last of the two levels, and 120 needed minus 0 scored leaves the 120 in the
    // message.
    UsePack(120, 1);
    ShowPanel();
    EXPECT_FALSE(Button(1)->IsEnabled());
    EXPECT_EQ(Button(1)->GetState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
    EXPECT_TRUE(LabelVisible(8));
    EXPECT_EQ(Text(8), L"120 more points open the next pack");
    Snapshot("screens_finish_panel_missing");
}

TEST_F(FinishPanel, OnAPacksLastLevelWithTheWinScoreReachedNextIsAllowed) {
    // A win score of 0 is already met by a player without points, so the last level does not hold
    // Next back.
    UsePack(0, 1);
    ShowPanel();
    EXPECT_TRUE(Button(1)->IsEnabled());
    EXPECT_FALSE(LabelVisible(8));
}

TEST_F(FinishPanel, BeforeAPacksLastLevelNextIsAllowedWhateverTheScore) {
    // The same 120 points are missing, but index 0 still has a level after it in the pack.
    UsePack(120, 0);
    ShowPanel();
    EXPECT_TRUE(Button(1)->IsEnabled());
    EXPECT_FALSE(LabelVisible(8));
}

TEST_F(FinishPanel, EachButtonSendsItsCommandsWhenThePanelHasHidden) {
    struct Case {
        int button;
        std::vector<std::string> commands;
    };
    // The block belongs to the opening and the unblock to the hiding, so the button's own commands
    // come last. Button 3 resumes the level before it closes to the level list.
    const std::vector<Case> cases = {
        {1, {"level_block_input", "level_unblock_input", "level_next_level"}},
        {2, {"level_block_input", "level_unblock_input", "level_restart"}},
        {3, {"level_block_input", "level_unblock_input", "level_resume", "level_close_levels"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // One panel serves all the cases, so the record starts empty for each; the block count is
        // back at 0 from the case before.
        game.calls.clear();
        ShowPanel();
        ASSERT_TRUE(Click("gameplay_finish", c.button));
        EXPECT_EQ(panel->GetPressedButton(), c.button);
        // Nothing reaches the level before the panel has hidden.
        EXPECT_EQ(game.Commands(), std::vector<std::string>{"level_block_input"});
        Frames(40);
        EXPECT_FALSE(IsVisible("gameplay_finish"));
        EXPECT_EQ(game.Commands(), c.commands);
        EXPECT_EQ(game.blocks, 0);
        EXPECT_FALSE(panel->IsOpen());
    }
}

TEST_F(FinishPanel, StartedIntoALevelOnlyRestartWorks) {
    gCommandLine = new ZCPropertyMap();
    gCommandLine->SetString("level", "data/Pack01 level_01.xml");
    ShowPanel();
    for (int id : {1, 3}) {
        // Calls the handler directly, so the result does not depend on a click reaching the
        // widget. The 40 frames are as many as a real hide gets in the test above, so a hide
        // started here would show.
        panel->OnButton(id);
        Frames(40);
        EXPECT_TRUE(IsVisible("gameplay_finish")) << id;
    }
    panel->OnButton(2);
    Frames(40);
    EXPECT_FALSE(IsVisible("gameplay_finish"));
    // The presses of 1 and 3 have left no trace in the list: only the opening, the hiding and the
    // restart are there.
    EXPECT_EQ(game.Commands(), (std::vector<std::string>{"level_block_input", "level_unblock_input", "level_restart"}));
}

}  // namespace
}  // namespace test
