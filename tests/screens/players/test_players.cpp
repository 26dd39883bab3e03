/*
 * Drives the profile list together with its name entry and delete confirmation, and checks that
 * they agree on who exists and who is current. The selected row, the app's player and the player
 * list's current entry are separate pieces of state, and many tests here pin down when they may
 * differ: a new profile takes the row but does not become current until it is chosen. Clicks go
 * through real pointer events where a button's state matters, while dialog answers call the
 * handler directly. Profiles are added before the list is shown, because the rows are expected
 * right after opening.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <pugixml.hpp>

#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_linebox.h"
#include "engine/gui/widgets/gui_listbox.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window_editbox.h"
#include "game/screens/level/confirm_ex_window.h"
#include "game/screens/players/players_window.h"
#include "screens/support/screen_fixture.h"

namespace test {
namespace {

class PlayersScreen : public ScreenFixture {
protected:
    // A failed ASSERT in here keeps the test body from running, so the tests use both window
    // pointers without checking them again.
    void SetUp() override {
        ScreenFixture::SetUp();
        list = FindAs<SG_WINDOW_PLAYERS>("player_list");
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->GetList(), nullptr);
        entry = FindAs<ZCWindow_Editbox>("player_enter_name");
        ASSERT_NE(entry, nullptr);
    }
    std::wstring Selected() {
        const wchar_t* text = list->GetList()->GetSelectedItem();
        return text != nullptr ? text : L"<none>";
    }
    // A button shows its disabled frame and takes no press.
    bool Enabled(int32_t id) {
        // A missing button counts as not enabled, the same as a disabled one.
        auto* button = dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(list->GetGuiTree()->FindById(id));
        return button != nullptr && button->GetState() != ZOR::ZC_GUI_BUTTON5::DISABLED;
    }
    // The name typed into the entry, as a key release re-checks it.
    void Type(const std::wstring& name) {
        ASSERT_NE(entry->GetLineBox(), nullptr);
        entry->GetLineBox()->SetText(name);
        // Setting the text alone leaves the hint and the OK button as they were; the release makes
        // the window check the name.
        entry->OnPointerUp(1);
    }
    ZOR::ZC_GUI_OBJECT* Hint() { return entry->GetGuiTree()->FindById(SG_WINDOW_PLAYERS::ID_NAME_TAKEN_HINT); }
    // Counts exact matches of the whole entry, so "title" would not find "title 0".
    size_t Count(const std::string& call) { return std::count(game.calls.begin(), game.calls.end(), call); }
    void NewProfile(const std::wstring& name) {
        ASSERT_TRUE(ClickWidget(list, SG_WINDOW_PLAYERS::ID_NEW));
        Frames(4);
        Type(name);
        // Button 3 is the entry's OK. The handler is called directly, so the button's own state
        // does not matter here.
        entry->OnButton(3);
        Frames(4);
    }
    void DeleteSelected() {
        ASSERT_TRUE(ClickWidget(list, SG_WINDOW_PLAYERS::ID_DELETE));
        // The confirmation needs a few frames to open before it can be found as a visible window.
        Frames(6);
        auto* confirm = dynamic_cast<SG_WINDOW_CONFIRM_EX*>(windows->FindVisibleWindow("player_confirm_delete"));
        ASSERT_NE(confirm, nullptr);
        // Button 3 confirms and button 4 declines, as the test for keeping a profile shows.
        confirm->OnButton(3);
        Frames(6);
    }

    SG_WINDOW_PLAYERS* list = nullptr;
    ZCWindow_Editbox* entry = nullptr;
};

TEST_F(PlayersScreen, ListsTheProfilesWithTheCurrentOneSelected) {
    AddPlayer(L"Ann");
    game.SelectPlayer(AddPlayer(L"Boris"));
    ShowAndSettle("player_list");
    ASSERT_EQ(list->GetList()->GetCount(), 2u);
    // Rows follow the order in which the profiles were added, so the selection below comes from
    // the current profile and not from the position.
    EXPECT_EQ(list->GetList()->GetItem(0), L"Ann");
    EXPECT_EQ(Selected(), L"Boris");
    EXPECT_TRUE(Enabled(SG_WINDOW_PLAYERS::ID_NEW));
    EXPECT_TRUE(Enabled(SG_WINDOW_PLAYERS::ID_DELETE));
}

TEST_F(PlayersScreen, ATakenNameShowsTheHintAndKeepsOkDisabled) {
    AddPlayer(L"Ann");
    ShowAndSettle("player_list");
    ASSERT_TRUE(ClickWidget(list, SG_WINDOW_PLAYERS::ID_NEW));
    Frames(4);
    ASSERT_NE(windows->FindVisibleWindow("player_enter_name"), nullptr);
    ASSERT_NE(Hint(), nullptr);
    EXPECT_FALSE(Hint()->IsVisible());
    auto* ok = dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(entry->GetGuiTree()->FindById(3));
    ASSERT_NE(ok, nullptr);
    Type(L"Ann");
    EXPECT_TRUE(Hint()->IsVisible());
    EXPECT_EQ(ok->GetState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
    // "Anna" begins with a taken name but is free itself, so the comparison has to cover the whole
    // name.
    Type(L"Anna");
    EXPECT_FALSE(Hint()->IsVisible());
    EXPECT_NE(ok->GetState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
    // Fifteen characters at most.
    Type(L"ABCDEFGHIJKLMNOP");
    // Sixteen letters are turned down as a whole, not cut to fifteen, so the earlier text stays.
    // The fifteen letters that follow are accepted.
    EXPECT_EQ(entry->GetText(), L"Anna");
    Type(L"ABCDEFGHIJKLMNO");
    EXPECT_EQ(entry->GetText(), L"ABCDEFGHIJKLMNO");
}

TEST_F(PlayersScreen, ANewProfileIsSelectedButTheCurrentOneStays) {
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    game.SelectPlayer(ann);
    ShowAndSettle("player_list");
    // Selecting Ann has already recorded a call, so the list is emptied to count just what the new
    // profile causes.
    game.calls.clear();
    NewProfile(L"Boris");
    ASSERT_NE(players.FindByName(L"Boris"), nullptr);
    EXPECT_EQ(Selected(), L"Boris");
    EXPECT_EQ(gcApp::Instance().GetPlayer(), ann);
    EXPECT_EQ(players.GetCurrent(), ann);
    // One save per new profile; a second would mean that the entry's answer was handled twice.
    EXPECT_EQ(Count("save"), 1u);
    EXPECT_NE(windows->FindVisibleWindow("player_list"), nullptr);
}

TEST_F(PlayersScreen, AProfileMadeAfterEveryOneWasDeletedIsNotCurrentAnywhere) {
    ShowAndSettle("player_list");
    // With no rows there is nothing to delete.
    EXPECT_FALSE(Enabled(SG_WINDOW_PLAYERS::ID_DELETE));
    NewProfile(L"Clara");
    ASSERT_NE(players.FindByName(L"Clara"), nullptr);
    EXPECT_EQ(gcApp::Instance().GetPlayer(), nullptr);
    EXPECT_EQ(players.GetCurrent(), nullptr) << "the list follows the game's current profile";
    EXPECT_EQ(Selected(), L"Clara");
}

TEST_F(PlayersScreen, DeletingTheCurrentProfileLeavesNothingPointingAtIt) {
    pugi::xml_document steps;
    ASSERT_TRUE(steps.load_string("<t><step open=\"a\" compleat=\"b\"/><step open=\"c\"/></t>"));
    ASSERT_TRUE(tutorial.Load(steps.document_element(), &strings));
    AddPlayer(L"Ann");
    gPlayer_Solitaire* boris = AddPlayer(L"Boris");
    // SelectPlayer gives the profile to the app, the player list and the tutorial alike, so the
    // deletion has three pointers to clear.
    game.SelectPlayer(boris);
    tutorial.StartStep(0);
    ASSERT_EQ(tutorial.GetCurrentIndex(), 0);
    ShowAndSettle("player_list");
    ASSERT_EQ(Selected(), L"Boris");
    game.calls.clear();
    DeleteSelected();
    // From here on the local pointer refers to a deleted profile, so the checks go by name or
    // compare with null.
    EXPECT_EQ(players.FindByName(L"Boris"), nullptr);
    EXPECT_EQ(gcApp::Instance().GetPlayer(), nullptr);
    EXPECT_EQ(players.GetCurrent(), nullptr);
    EXPECT_EQ(tutorial.GetPlayer(), nullptr);
    // With nobody current the list falls back to its first row, but that selection alone does not
    // make Ann current.
    EXPECT_EQ(Selected(), L"Ann") << "row 0 without a current profile";
    EXPECT_EQ(Count("save"), 1u);
    // The tutorial's next triggers reach no deleted profile (ASan watches).
    tutorial.CompleteStep();
    tutorial.StartStep(1);
    tutorial.Skip();
    // An index of -1 means that no step is running.
    EXPECT_EQ(tutorial.GetCurrentIndex(), -1);
}

TEST_F(PlayersScreen, TheConfirmationNamesTheProfileAndNoKeepsIt) {
    game.SelectPlayer(AddPlayer(L"Ann"));
    ShowAndSettle("player_list");
    ASSERT_TRUE(ClickWidget(list, SG_WINDOW_PLAYERS::ID_DELETE));
    Frames(6);
    auto* confirm = dynamic_cast<SG_WINDOW_CONFIRM_EX*>(windows->FindVisibleWindow("player_confirm_delete"));
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(confirm->GetMessageLabel(), nullptr);
    // Looks for the name with its question mark, which leaves the rest of the sentence free to
    // change.
    EXPECT_NE(confirm->GetMessageLabel()->GetText().find(L"Ann?"), std::wstring::npos);
    confirm->OnButton(4);
    Frames(6);
    EXPECT_NE(players.FindByName(L"Ann"), nullptr);
    EXPECT_NE(gcApp::Instance().GetPlayer(), nullptr);
}

TEST_F(PlayersScreen, AFullListDisablesNew) {
    // Eight profiles fill the list, whose row limit is checked below.
    for (int i = 0; i < 8; ++i) AddPlayer(L"P" + std::to_wstring(i));
    ShowAndSettle("player_list");
    EXPECT_EQ(list->GetList()->maxRows, 8u);
    EXPECT_FALSE(Enabled(SG_WINDOW_PLAYERS::ID_NEW));
    list->OnButton(SG_WINDOW_PLAYERS::ID_NEW);
    Frames(4);
    EXPECT_NE(windows->FindVisibleWindow("player_enter_name"), nullptr)
        << "the button is disabled; its handler itself still opens the entry";
}

TEST_F(PlayersScreen, ChooseMakesTheRowCurrentAndBringsTheTitleBack) {
    AddPlayer(L"Ann");
    gPlayer_Solitaire* boris = AddPlayer(L"Boris");
    ShowAndSettle("player_list");
    // Moves the row only; the profile becomes current when the choose button is pressed.
    list->GetList()->SelectItem(L"Boris");
    game.calls.clear();
    ASSERT_TRUE(ClickWidget(list, SG_WINDOW_PLAYERS::ID_CHOOSE));
    Frames(12);
    EXPECT_EQ(gcApp::Instance().GetPlayer(), boris);
    EXPECT_EQ(windows->FindVisibleWindow("player_list"), nullptr);
    EXPECT_EQ(Count("title 0"), 1u);
}

TEST_F(PlayersScreen, ChooseWithoutARowLeavesNoProfileCurrent) {
    ShowAndSettle("player_list");
    ASSERT_EQ(list->GetList()->GetSelectedItem(), nullptr);
    ASSERT_TRUE(ClickWidget(list, SG_WINDOW_PLAYERS::ID_CHOOSE));
    Frames(12);
    // The choice is passed on even without a row, as a null player, and SelectPlayer then clears
    // the current profile.
    EXPECT_EQ(Count("select"), 1u);
    EXPECT_EQ(gcApp::Instance().GetPlayer(), nullptr);
    EXPECT_EQ(Count("title 0"), 1u);
}

}  // namespace
}  // namespace test
