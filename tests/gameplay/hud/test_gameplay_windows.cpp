// The running level's HUD window set: made from the edition's window list,
// opened, shown, locked and shut down.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "game/gameplay/hud/gameplay_windows.h"
#include "engine/platform/app/frame_clock.h"
#include "game/gameplay/hud/hud_counter.h"
#include "gameplay/support/hud_fixture.h"

namespace {

using test::ButtonXml;
using test::ElementXml;
using test::LabelXml;
using test::PanelXml;

// The user value is an address cast to an integer, so it must point to a live vector of strings
// for as long as the callback can be called.
void LogEvent(intptr_t user, const std::string& text) {
    reinterpret_cast<std::vector<std::string>*>(user)->push_back(text);
}

class GameplayWindows : public test::HudFixture {
protected:
    // The list has four entries, but only hud_top.xml and hud_coins.xml become windows: the third
    // names a panel type that is not known, and the note element is not a window.
    void WriteResources() override {
        Write("hud_top.xml",
              PanelXml("SG_HUD_BASE", ButtonXml(1, 100, 30) + LabelXml(2, 200, 30, "0"),
                       "<elements>" + ElementXml(1, {{"action", "level_use_joker"}}) +
                           ElementXml(2, {{"link", "player_money"}}) + "</elements>"));
        Write("hud_coins.xml", PanelXml("HUD_COUNTER", LabelXml(4, 900, 30, ""), ""));
        Write("hud_none.xml", PanelXml("NO_SUCH_PANEL", "", ""));
        Write("hud_list.xml",
              "<windows><window file=\"hud_top.xml\"/><window file=\"hud_coins.xml\"/>"
              "<window file=\"hud_none.xml\"/><note/></windows>");
    }
    void SetUp() override {
        test::HudFixture::SetUp();
        const std::string editions =
            "<plist version=\"1.0\"><dict><key>test</key><dict><key>gameplay_windows</key>"
            "<string>hud_list.xml</string></dict></dict></plist>";
        gcApp::Instance().GetEditions().LoadMemory(editions.data(), editions.size(), "test");
    }
    // The windows go first, while the base fixture still stands. The first test has already shut
    // the set down itself, so a second shutdown must do nothing. The edition data lives in the
    // application instance and outlasts the fixture, so it is replaced by an edition that names no
    // window list.
    void TearDown() override {
        windows.ShutdownGameplayWindows();
        const std::string empty = "<plist version=\"1.0\"><dict><key>none</key><dict/></dict></plist>";
        gcApp::Instance().GetEditions().LoadMemory(empty.data(), empty.size(), "none");
        test::HudFixture::TearDown();
    }
    void Write(const std::string& name, const std::string& xml) { std::ofstream(folder + "/" + name) << xml; }

    gcGameplayWindows windows;
    // The callback gets this vector's address. Members are destroyed in reverse order, so it goes
    // before windows, which TearDown has shut down by then.
    std::vector<std::string> events;
};

TEST_F(GameplayWindows, TheEditionsListMakesTheSetThatOpensShowsAndLocks) {
    // A list other than the fixture's level shows that setup installs the pointer it is given. The
    // shutdown at the end sets that pointer back to null before this local goes out of scope.
    ZOR::gPlist otherLevel;
    ASSERT_TRUE(windows.SetupGameplayWindows(&otherLevel, reinterpret_cast<intptr_t>(&events), &LogEvent));
    EXPECT_EQ(gcHUD_Base::GetLevelProperties(), &otherLevel);
    ZCWindowManager* manager = windows.GetManager();
    ASSERT_NE(manager, nullptr);
    // The panel of an unknown type is not made.
    ASSERT_EQ(manager->GetLoadedWindows().size(), 2u);
    ZCWindow* top = manager->FindWindow("SG_HUD_BASE");
    ZCWindow* coins = manager->FindWindow("HUD_COUNTER");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(dynamic_cast<gcHUD_Counter*>(coins), nullptr);
    EXPECT_FALSE(top->IsOpen());

    // Opening and showing are separate steps: opened windows stay out of the visible list until
    // they are shown.
    windows.OpenAllGameplayWindows();
    EXPECT_TRUE(top->IsOpen());
    EXPECT_TRUE(coins->IsOpen());
    EXPECT_TRUE(manager->GetVisibleWindows().empty());
    windows.ShowAllGameplayWindows();
    EXPECT_EQ(manager->GetVisibleWindows().size(), 2u);
    EXPECT_TRUE(top->IsShown());

    windows.SetGameplayWindowInputLocked(true, "HUD_COUNTER");
    EXPECT_TRUE(coins->IsInputLocked());
    EXPECT_FALSE(top->IsInputLocked());
    // A name that matches nothing must lock nothing; only null stands for the whole set.
    windows.SetGameplayWindowInputLocked(true, "no_such_window");
    EXPECT_FALSE(top->IsInputLocked());
    windows.SetGameplayWindowInputLocked(true, nullptr);
    EXPECT_TRUE(top->IsInputLocked());
    // Unlocking with null also frees the counter, which was first locked by name.
    windows.SetGameplayWindowInputLocked(false, nullptr);
    EXPECT_FALSE(top->IsInputLocked());
    EXPECT_FALSE(coins->IsInputLocked());

    // A click on the panel goes to the game and to the event callback.
    gFrameDelta = 1.0f;
    manager->Update();
    // States are aged before each new one is written, so the press and the release arrive as two
    // separate steps. The pointer is placed at 100, 30, where hud_top.xml has button 1.
    input.Get().AgeStates();
    input.Place(100, 30);
    manager->OnPointerMove();
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kPressedNow;
    manager->OnPointerDown(1);
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kReleasedNow;
    EXPECT_TRUE(manager->OnPointerUp(1));
    // The link comes first because the label's link was asked for when the panel was loaded, long
    // before the click.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"link player_money", "command level_use_joker"}));
    EXPECT_NE(std::find(events.begin(), events.end(), "click.SG_HUD_BASE.1"), events.end());

    windows.ShutdownGameplayWindows();
    EXPECT_EQ(windows.GetManager(), nullptr);
    EXPECT_EQ(gcHUD_Base::GetLevelProperties(), nullptr);
    // Without a manager every call does nothing.
    windows.OpenAllGameplayWindows();
    windows.ShowAllGameplayWindows();
    windows.SetGameplayWindowInputLocked(true, nullptr);
}

TEST_F(GameplayWindows, AnEditionWithoutAListMakesAnEmptySet) {
    const std::string editions = "<plist version=\"1.0\"><dict><key>plain</key><dict/></dict></plist>";
    gcApp::Instance().GetEditions().LoadMemory(editions.data(), editions.size(), "plain");
    // Setup reports false but still makes a manager, so false does not mean that the manager is
    // null.
    EXPECT_FALSE(windows.SetupGameplayWindows(&level, 0, nullptr));
    ASSERT_NE(windows.GetManager(), nullptr);
    EXPECT_TRUE(windows.GetManager()->GetLoadedWindows().empty());
}

}  // namespace
