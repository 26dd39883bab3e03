/*
 * Shows the trophy popup and the trophy list in the fixture's window manager and checks what they
 * display and what they ask of the game object. The popup tests queue trophies and then the
 * window, read its labels once it has settled, and press OK to bring up the next one. The list
 * tests compare tiles, page dots and arrows with the trophy collection while they click through
 * the pages. Windows and pages need frames to come in and leave, so the tests run frames between
 * an action and the check of its result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_image.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/screens/level/level_score_window.h"
#include "game/screens/trophy/pages_item_trophy.h"
#include "game/screens/trophy/window_trophy.h"
#include "game/screens/trophy/window_trophy_get.h"
#include "game/services/trophies/trophy.h"
#include "screens/support/screens_fixture.h"

namespace test {
namespace {

std::wstring LabelText(ZCGuiTree* tree, int id) {
    auto* label = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(tree->FindById(id));
    return label != nullptr ? label->GetText() : L"<none>";
}

class TrophyPopup : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests use this pointer
        // without checking it again.
        popup = WindowAs<gcWindow_TrophyGet>("trophy_get");
        ASSERT_NE(popup, nullptr);
    }
    // The game object's award: the trophy is queued, then the window.
    void Award(const char* name) {
        ZOR::G_TROPHY* trophy = trophies->Find(name);
        ASSERT_NE(trophy, nullptr) << name;
        // On an idle screen QueueWindow shows the popup at once, so the trophy has to be in the
        // popup's list before the window is queued.
        gcWindow_TrophyGet::QueueTrophyHook(trophy);
        windows->QueueWindow("trophy_get", false);
    }

    gcWindow_TrophyGet* popup = nullptr;
};

// The pending trophies come out last in, first out: queued as joker, reshuffle, slots, they show
// as slots, reshuffle, joker.
TEST_F(TrophyPopup, ThreeTrophiesShowThreeTimesLastFirstWithThePauseBalanced) {
    // The level's last pair: the score window is up when one counter change
    // achieves three trophies.
    auto* score = WindowAs<SG_WINDOW_LEVEL_SCORE>("gameplay_score");
    ASSERT_NE(score, nullptr);
    score->ShowThrowWord(0, 0, nullptr);
    Award("achievements_txt_joker01_name");
    Award("achievements_txt_reshuffle01_name");
    Award("trophy_slots");
    // The popup waits in the window queue as long as the score window is up.
    EXPECT_FALSE(IsVisible("trophy_get"));
    // The score window leaves without a click. The limit of 120 frames turns a popup that never
    // comes into a failed assertion below instead of an endless loop.
    for (int i = 0; i < 120 && !IsVisible("trophy_get"); ++i) Frames(1);
    std::vector<std::wstring> titles;
    int maxPauses = 0;
    for (int shown = 0; shown < 3; ++shown) {
        Settle();
        ASSERT_TRUE(IsVisible("trophy_get")) << shown;
        titles.push_back(LabelText(popup->GetGuiTree(), 3));
        maxPauses = std::max(maxPauses, game.pauses);
        // The count is a balance, not a total: it has to read 1 at the second and third showing
        // too, where a missing resume would leave 2.
        EXPECT_EQ(game.pauses, 1);
        ASSERT_TRUE(Click("trophy_get", gcWindow_TrophyGet::ID_OK));
        // Gives the closing popup time to go and the next one time to start; Settle at the top of
        // the loop then waits for it.
        Frames(25);
    }
    Frames(30);
    EXPECT_FALSE(IsVisible("trophy_get"));
    EXPECT_EQ(titles, (std::vector<std::wstring>{strings.TranslateWide("trophy_slots"),
                                                 strings.TranslateWide("achievements_txt_reshuffle01_name"),
                                                 strings.TranslateWide("achievements_txt_joker01_name")}));
    EXPECT_EQ(maxPauses, 1);
    EXPECT_EQ(game.pauses, 0);
    EXPECT_EQ(popup->GetPendingCount(), 0u);
    std::vector<std::string> calls;
    // Keeps only the calls that matter for the order: those with "_input" anywhere in them are
    // dropped, and so are those that begin with "sound" (rfind from position 0 matches only at the
    // start).
    for (const std::string& call : game.calls)
        if (call.find("_input") == std::string::npos && call.rfind("sound", 0) != 0) calls.push_back(call);
    // Each showing must finish its own pause, save and resume before the next one pauses.
    // Comparing the whole list also catches an extra or a missing save.
    EXPECT_EQ(calls, (std::vector<std::string>{"command level_pause", "save", "command level_resume",
                                                    "command level_pause", "save", "command level_resume",
                                                    "command level_pause", "save", "command level_resume"}));
}

// The first trophy leaves the pending list as soon as it shows, so the last-first order applies
// only to the two added behind it: joker, then slots, then reshuffle.
TEST_F(TrophyPopup, OnAnIdleScreenTheFirstAwardShowsAtOnce) {
    Award("achievements_txt_joker01_name");
    EXPECT_TRUE(IsVisible("trophy_get"));
    Award("achievements_txt_reshuffle01_name");
    Award("trophy_slots");
    std::vector<std::wstring> titles;
    for (int shown = 0; shown < 3; ++shown) {
        Settle();
        ASSERT_TRUE(IsVisible("trophy_get")) << shown;
        titles.push_back(LabelText(popup->GetGuiTree(), 3));
        // The button's handler is called directly here, so this test does not depend on a click
        // reaching the widget.
        popup->OnButton(gcWindow_TrophyGet::ID_OK);
        Frames(25);
    }
    EXPECT_EQ(titles, (std::vector<std::wstring>{strings.TranslateWide("achievements_txt_joker01_name"),
                                                 strings.TranslateWide("trophy_slots"),
                                                 strings.TranslateWide("achievements_txt_reshuffle01_name")}));
    EXPECT_EQ(game.pauses, 0);
}

TEST_F(TrophyPopup, FillsTitleDescriptionBonusAndTheOpenImage) {
    Award("achievements_txt_joker02_name");
    Settle();
    ZOR::G_TROPHY* trophy = trophies->Find("achievements_txt_joker02_name");
    // The trophy holds text keys, and the popup's labels show their translations.
    EXPECT_EQ(LabelText(popup->GetGuiTree(), 3), strings.TranslateWide(trophy->GetName()));
    EXPECT_EQ(LabelText(popup->GetGuiTree(), 4), strings.TranslateWide(trophy->GetDescription()));
    EXPECT_EQ(LabelText(popup->GetGuiTree(), 5), L"+150 coins");
    auto* image = dynamic_cast<ZOR::ZC_GUI_IMAGE*>(popup->GetGuiTree()->FindById(1));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetTexturePath(), trophy->GetImageOpen().GetTexturePath());
    // "set_trophy" fills it with another without touching the list.
    popup->OnCommand("set_trophy", "trophy_slots");
    EXPECT_EQ(LabelText(popup->GetGuiTree(), 5), L"+200 coins");
    // Neither an unknown trophy name nor an unknown command may change the popup, so the bonus of
    // "trophy_slots" stays.
    popup->OnCommand("set_trophy", "no such trophy");
    popup->OnCommand("other", "achievements_txt_joker01_name");
    EXPECT_EQ(LabelText(popup->GetGuiTree(), 5), L"+200 coins");
}

// Shown directly with nothing queued, the popup sends no pause. Hiding it must then send no resume
// either, or the balance would drop below 0.
TEST_F(TrophyPopup, AShowingWithoutATrophyNeitherPausesNorResumes) {
    windows->Show("trophy_get", false);
    Settle();
    EXPECT_EQ(game.pauses, 0);
    windows->Hide("trophy_get", false);
    Frames(30);
    EXPECT_FALSE(IsVisible("trophy_get"));
    EXPECT_EQ(game.pauses, 0);
    EXPECT_TRUE(game.Commands().empty());
    // A null trophy is ignored, not stored, so it never counts as pending.
    popup->QueueTrophy(nullptr);
    EXPECT_EQ(popup->GetPendingCount(), 0u);
}

class TrophyList : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        list = WindowAs<gcWindow_Trophy>("trophy");
        ASSERT_NE(list, nullptr);
    }
    ZOR::ZC_GUI_BUTTON5* Button(int id) const {
        return dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(list->GetGuiTree()->FindById(id));
    }
    // The id must belong to a button of this class: the result of the cast is used without a null
    // check.
    bool Enabled(int id) const { return Button(id)->GetState() != ZOR::ZC_GUI_BUTTON5::DISABLED; }
    // at() throws for an index past the last tile, which fails the test; a null result means the
    // item is of another class.
    gcPagesItem_Trophy* Tile(size_t index) const {
        return dynamic_cast<gcPagesItem_Trophy*>(list->GetPages().GetItems().at(index));
    }

    gcWindow_Trophy* list = nullptr;
};

// The window is not shown here, so the tiles and dots must already exist once it is loaded, in the
// order of the trophy collection.
TEST_F(TrophyList, HasATilePerTrophyAndPageDots) {
    ASSERT_EQ(list->GetPages().GetItems().size(), trophies->GetTrophies().size());
    for (size_t i = 0; i < trophies->GetTrophies().size(); ++i) {
        ASSERT_NE(Tile(i), nullptr);
        EXPECT_EQ(Tile(i)->GetTrophyName(), trophies->GetTrophies()[i]->GetName());
        EXPECT_EQ(LabelText(Tile(i)->GetGuiTree(), 3), strings.TranslateWide(trophies->GetTrophies()[i]->GetName()));
    }
    const int32_t pages = list->GetPages().GetPageCount();
    // Six tiles fit on a page, and adding 5 rounds the division up: 12 trophies give 17 / 6 = 2
    // pages, 13 give 18 / 6 = 3.
    EXPECT_EQ(pages, static_cast<int32_t>((trophies->GetTrophies().size() + 5) / 6));
    ASSERT_NE(list->GetPageDots(), nullptr);
    EXPECT_EQ(list->GetPageDots()->GetCount(), static_cast<uint32_t>(pages));
}

TEST_F(TrophyList, ArrowsFollowThePage) {
    windows->Show("trophy", false);
    Settle();
    const int32_t pages = list->GetPages().GetPageCount();
    // With at least three pages there is a middle one where both arrows are enabled, and the step
    // back from the last page does not end on the first.
    ASSERT_GT(pages, 2);
    EXPECT_FALSE(Enabled(gcWindow_Trophy::ID_PREVIOUS));
    EXPECT_TRUE(Enabled(gcWindow_Trophy::ID_NEXT));
    for (int32_t page = 1; page < pages; ++page) {
        ASSERT_TRUE(Click("trophy", gcWindow_Trophy::ID_NEXT)) << page;
        // The page change takes some frames; the page, dots and arrows are read after it.
        Frames(60);
        EXPECT_EQ(list->GetPages().GetCurrentPage(), page);
        EXPECT_EQ(list->GetPageDots()->GetCurrent(), page);
        EXPECT_TRUE(Enabled(gcWindow_Trophy::ID_PREVIOUS)) << page;
        // The next arrow goes off only on the last page: of 3 pages, page 1 gives 2 < 3 and page 2
        // gives 3 < 3.
        EXPECT_EQ(Enabled(gcWindow_Trophy::ID_NEXT), page + 1 < pages) << page;
    }
    ASSERT_TRUE(Click("trophy", gcWindow_Trophy::ID_PREVIOUS));
    Frames(60);
    EXPECT_EQ(list->GetPages().GetCurrentPage(), pages - 2);
    EXPECT_TRUE(Enabled(gcWindow_Trophy::ID_NEXT));
}

TEST_F(TrophyList, ATileShowsTheClosedImageThenTheOpenOneOnceAchieved) {
    ZOR::G_TROPHY* trophy = trophies->GetTrophies().front();
    windows->Show("trophy", false);
    Settle();
    EXPECT_EQ(Tile(0)->GetImage()->GetTexturePath(), trophy->GetImageClose().GetTexturePath());
    EXPECT_EQ(LabelText(Tile(0)->GetGuiTree(), 5), L"+50 coins");
    trophy->SetAchieved(true);
    // The window is hidden and shown again before the image is read, so what is checked is the
    // image a tile has at a new showing.
    ASSERT_TRUE(Click("trophy", gcWindow_Trophy::ID_BACK));
    Frames(30);
    EXPECT_FALSE(IsVisible("trophy"));
    windows->Show("trophy", false);
    Settle();
    EXPECT_EQ(Tile(0)->GetImage()->GetTexturePath(), trophy->GetImageOpen().GetTexturePath());
    // The neighbour keeps its closed image: only the achieved trophy's tile changes.
    EXPECT_EQ(Tile(1)->GetImage()->GetTexturePath(), trophies->GetTrophies()[1]->GetImageClose().GetTexturePath());
}

TEST_F(TrophyList, BackHidesItAndShowsTheTitle) {
    windows->Show("trophy", false);
    Settle();
    ASSERT_TRUE(Click("trophy", gcWindow_Trophy::ID_BACK));
    Frames(30);
    EXPECT_FALSE(IsVisible("trophy"));
    // The whole record is compared, so leaving the list makes this one call and no pause, resume
    // or save.
    EXPECT_EQ(game.calls, std::vector<std::string>{"title 0"});
}

}  // namespace
}  // namespace test
