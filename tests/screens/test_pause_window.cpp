/*
 * Tests the pause menu's hold on the level and the commands its buttons lead to, either directly
 * or through a confirmation window. Showing the menu sends level_pause, and the chosen command
 * goes out once the menu has hidden, so tests click, run frames and then compare the record.
 * Several cases guard the remembered button: it must not survive a declined confirmation or an
 * earlier showing, or a later hide would send its command again. The last two tests build a
 * confirmation window straight from XML, without the fixture, and check how its message is filled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/property_map.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/platform/app/application.h"
#include "game/screens/factory/window_factory.h"
#include "game/screens/level/confirm_ex_window.h"
#include "game/screens/level/pause_window.h"
#include "screens/support/screens_fixture.h"

namespace test {
namespace {

class PauseWindow : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        pause = WindowAs<SG_WINDOW_PAUSE>("gameplay_pause");
        ASSERT_NE(pause, nullptr);
    }
    void TearDown() override {
        // Frees the command line set by the test that starts into a level, also when an ASSERT has
        // ended that test early; for the others it is null and the delete does nothing.
        delete gCommandLine;
        gCommandLine = nullptr;
        ScreensFixture::TearDown();
    }
    void ShowPause() {
        windows->Show("gameplay_pause", false);
        Settle();
    }

    SG_WINDOW_PAUSE* pause = nullptr;
};

TEST_F(PauseWindow, PausesTheLevelOnceWhileItIsUp) {
    ShowPause();
    EXPECT_EQ(game.pauses, 1);
    EXPECT_EQ(game.Commands(), std::vector<std::string>{"level_pause"});
    ASSERT_TRUE(Click("gameplay_pause", SG_WINDOW_PAUSE::ID_RESUME));
    EXPECT_EQ(game.pauses, 1);  // until the menu has hidden
    // 30 frames are one second, enough for the menu to hide and send its command.
    Frames(30);
    EXPECT_FALSE(IsVisible("gameplay_pause"));
    EXPECT_EQ(game.pauses, 0);
    EXPECT_EQ(game.Commands(), (std::vector<std::string>{"level_pause", "level_resume"}));
}

TEST_F(PauseWindow, EveryButtonsCommandsWithItsConfirmation) {
    struct Case {
        const char* what;
        std::vector<int> presses;  // pause buttons, then confirm buttons as 100 + id
        std::vector<std::string> calls;
    };
    // In a confirmation 103 is yes, 104 no and 105 the close button. The row 5, 104, 2, 103 asks
    // for the main menu, declines, asks for a restart and accepts, so only the restart may be sent
    // after the pause.
    const std::vector<Case> cases = {
        {"restart, yes", {2, 103}, {"command level_pause", "command level_restart"}},
        {"level list, yes",
         {4, 103},
         {"command level_pause", "command level_close_levels", "interstitial 11 LevelGameToMainMenu"}},
        {"main menu, yes", {5, 103}, {"command level_pause", "command level_close_main_menu"}},
        {"restart, no, resume", {2, 104, 1}, {"command level_pause", "command level_resume"}},
        {"level list, closed, resume", {4, 105, 1}, {"command level_pause", "command level_resume"}},
        {"main menu, no, restart, yes", {5, 104, 2, 103}, {"command level_pause", "command level_restart"}},
    };
    // Indexed by the menu button's id: 2, 4 and 5 ask first, while null means that no confirmation
    // is expected.
    const char* confirmations[] = {nullptr, nullptr, "gameplay_restart_confirm", nullptr, "gameplay_levels_confirm",
                                   "gameplay_menu_confirm"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one menu and one game object, so the record and the count start afresh
        // each time.
        game.calls.clear();
        game.pauses = 0;
        ShowPause();
        const char* asked = nullptr;
        for (int press : c.presses) {
            if (press < 100) {
                ASSERT_TRUE(Click("gameplay_pause", press));
                // Kept for the next press, which may be an answer: 103 then clicks widget 3 of the
                // window named here. A row that answers without a question stops at the ASSERT
                // below.
                asked = confirmations[press];
                if (asked != nullptr) {
                    // The confirmation has to be at rest before it is clicked, since a click goes
                    // to the place the widget has at that moment.
                    Settle();
                    EXPECT_TRUE(IsVisible(asked));
                }
            } else {
                ASSERT_NE(asked, nullptr);
                ASSERT_TRUE(Click(asked, press - 100));
            }
            Frames(30);
        }
        EXPECT_FALSE(IsVisible("gameplay_pause"));
        // Compares the raw calls and not Commands(), so the interstitial request after leaving for
        // the level list is checked as well.
        EXPECT_EQ(game.calls, c.calls);
        // Both ways out end at 0: level_resume takes the one pause back, and a restart or leaving
        // resets the count.
        EXPECT_EQ(game.pauses, 0);
        EXPECT_EQ(pause->GetPressedButton(), 0);
    }
}

TEST_F(PauseWindow, ADeclinedConfirmationIsNotReplayedWhenTheGameplayHidesTheMenu) {
    ShowPause();
    ASSERT_TRUE(Click("gameplay_pause", SG_WINDOW_PAUSE::ID_RESTART));
    Settle();
    ASSERT_TRUE(Click("gameplay_restart_confirm", 4));
    Frames(20);
    EXPECT_TRUE(IsVisible("gameplay_pause"));
    // The declined restart must be forgotten here already; the hide below sends whatever button is
    // still remembered.
    EXPECT_EQ(pause->GetPressedButton(), 0);
    // The gameplay's resume hides the menu itself.
    windows->Hide("gameplay_pause", false);
    Frames(30);
    EXPECT_FALSE(IsVisible("gameplay_pause"));
    // A hide that no button caused adds no command, not even level_resume.
    EXPECT_EQ(game.Commands(), std::vector<std::string>{"level_pause"});
}

TEST_F(PauseWindow, AnEarlierPressIsNotReplayedByALaterShowing) {
    ShowPause();
    ASSERT_TRUE(Click("gameplay_pause", SG_WINDOW_PAUSE::ID_RESUME));
    Frames(30);
    ShowPause();
    // This second showing gets no press, so the resume of the first one must not be sent again;
    // the record ends with the second level_pause.
    windows->Hide("gameplay_pause", false);
    Frames(30);
    EXPECT_EQ(game.Commands(), (std::vector<std::string>{"level_pause", "level_resume", "level_pause"}));
}

TEST_F(PauseWindow, OptionsOpenOverTheMenuAndTheLevelStaysPaused) {
    ShowPause();
    ASSERT_TRUE(Click("gameplay_pause", SG_WINDOW_PAUSE::ID_OPTIONS));
    Frames(30);
    // Options leaves the menu up, and so the pause taken on opening is still held.
    EXPECT_TRUE(IsVisible("gameplay_pause"));
    EXPECT_EQ(game.pauses, 1);
    EXPECT_EQ(game.Commands(), std::vector<std::string>{"level_pause"});
}

TEST_F(PauseWindow, StartedIntoALevelRestartAndTheWaysOutDoNothing) {
    gCommandLine = new ZCPropertyMap();
    gCommandLine->SetString("level", "data/Pack01 level_01.xml");
    ShowPause();
    // These are the three buttons that normally ask for confirmation; here neither the question
    // nor the command may appear, while resume below still works.
    for (int id : {2, 4, 5}) {
        ASSERT_TRUE(Click("gameplay_pause", id));
        Frames(30);
        EXPECT_TRUE(IsVisible("gameplay_pause")) << id;
        for (const char* confirm : {"gameplay_restart_confirm", "gameplay_levels_confirm", "gameplay_menu_confirm"})
            EXPECT_FALSE(IsVisible(confirm)) << id;
    }
    ASSERT_TRUE(Click("gameplay_pause", SG_WINDOW_PAUSE::ID_RESUME));
    Frames(30);
    EXPECT_EQ(game.Commands(), (std::vector<std::string>{"level_pause", "level_resume"}));
}

TEST(ConfirmEx, EachShowingPrintsTheLoadedFormatWithTheCurrentText) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        R"(<window _type="SG_WINDOW_CONFIRM_EX" _name="player_delete" _typeOpen="SH_NONE" _typeClose="SH_NONE">
             <GUI><WLABEL ID="2" FONT="font_med.xml" FONT_TEXTURE="font_med.png" TEXT="Delete %s for good?"/></GUI>
           </window>)"));
    // The factory hands over ownership through the base class. The cast below yields null if the
    // XML type made some other window, and its pointer is valid only as long as this owner lives.
    std::unique_ptr<ZCWindow> made(CreateGameWindow(document));
    auto* confirm = dynamic_cast<SG_WINDOW_CONFIRM_EX*>(made.get());
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(confirm->GetMessageLabel(), nullptr);
    // The second name proves that the loaded format is used each time, since "Delete Anna for
    // good?" has no placeholder left for Boris. The third is full of conversions and must be
    // printed as plain text, not read as a format.
    for (const wchar_t* name : {L"Anna", L"Boris", L"%s%s%n"}) {
        confirm->Show(true);
        confirm->SetMessageArg(name);
        EXPECT_EQ(confirm->GetMessageLabel()->GetText(), std::wstring(L"Delete ") + name + L" for good?");
        confirm->Hide(true);
    }
    // Three fillings have changed the label but not the stored format.
    EXPECT_EQ(confirm->GetMessageFormat(), L"Delete %s for good?");
}

TEST(ConfirmEx, AMessageWithTheWrongConversionIsShownAsItStands) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        R"(<window _type="SG_WINDOW_CONFIRM_EX" _name="player_delete">
             <GUI><WLABEL ID="2" FONT="font_med.xml" FONT_TEXTURE="font_med.png" TEXT="Delete %d?"/></GUI>
           </window>)"));
    std::unique_ptr<ZCWindow> made(CreateGameWindow(document));
    auto* confirm = dynamic_cast<SG_WINDOW_CONFIRM_EX*>(made.get());
    ASSERT_NE(confirm, nullptr);
    // The argument is a string and the format asks for a number, so filling it in would read the
    // wrong type; the message stays unformatted.
    confirm->SetMessageArg(L"Anna");
    EXPECT_EQ(confirm->GetMessageLabel()->GetText(), L"Delete %d?");
}

}  // namespace
}  // namespace test
