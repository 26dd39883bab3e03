#include <gtest/gtest.h>

#include "engine/gui/pages/gui_page_number.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/screens/help/credits_window.h"
#include "game/screens/help/help_window.h"
#include "screens/support/screen_fixture.h"

namespace test {
namespace {

class HelpScreen : public ScreenFixture {
protected:
    ZOR::ZC_GUI_OBJECT* Widget(int32_t id) { return help->GetGuiTree()->FindById(id); }
    bool Shown(int32_t id) { return Widget(id)->IsVisible() && Widget(id)->IsEnabled(); }

    void SetUp() override {
        ScreenFixture::SetUp();
        help = FindAs<SG_WINDOW_HELP>("help");
        ASSERT_NE(help, nullptr);
    }
    SG_WINDOW_HELP* help = nullptr;
};

// Stands in for the options window: brought back by help's user callback 5,
// which it clears as it fires.
struct ReturningOptions {
    ZCWindow* window = nullptr;
    int returns = 0;
    static void OnHidden(intptr_t self) {
        auto* options = reinterpret_cast<ReturningOptions*>(self);
        ++options->returns;
        options->window->SetUserCallback(5, 0, nullptr);
    }
};

TEST_F(HelpScreen, ReadsEveryRulesPageWithTranslatedTextsAndLinksTheIndicator) {
    ZCPages& pages = help->GetPages();
    ASSERT_TRUE(help->HasPages());
    EXPECT_EQ(pages.GetItems().size(), 8u);
    EXPECT_EQ(pages.GetPageCount(), 8);
    auto* indicator = dynamic_cast<ZCGUI_PageNumber*>(Widget(10));
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->IsVisible());
    // The pages' labels were keys of the string table.
    ZOR::ZC_GUI_OBJECT* title = pages.GetItems()[0]->GetGuiTree()->FindById(1);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(static_cast<ZOR::ZC_GUI_WLABEL*>(title)->GetText(), L"Pairs");
}

TEST_F(HelpScreen, OpensOnTheFirstPageWithOnlyNextAndStepsBetweenTheFirstTwo) {
    ShowAndSettle("help");
    EXPECT_EQ(help->GetPages().GetCurrentPage(), 0);
    EXPECT_FALSE(Widget(3)->IsVisible());
    EXPECT_FALSE(Widget(3)->IsEnabled()) << "a hidden arrow takes no click";
    EXPECT_TRUE(Shown(4));

    // A click where the hidden previous arrow lies turns nothing.
    ClickWidget(help, 3);
    Frames(10);
    EXPECT_EQ(help->GetPages().GetCurrentPage(), 0);

    ASSERT_TRUE(ClickWidget(help, 4));
    Frames(10);
    EXPECT_EQ(help->GetPages().GetCurrentPage(), 1);
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(Widget(4)->IsVisible());

    ASSERT_TRUE(ClickWidget(help, 3));
    Frames(10);
    EXPECT_EQ(help->GetPages().GetCurrentPage(), 0);
    EXPECT_FALSE(Widget(3)->IsVisible());
    EXPECT_TRUE(Shown(4));
}

TEST_F(HelpScreen, CloseHidesItAndTheOwnersCallbackBringsItBackOnce) {
    ReturningOptions options;
    options.window = help;
    help->SetUserCallback(5, reinterpret_cast<intptr_t>(&options), &ReturningOptions::OnHidden);
    ShowAndSettle("help");
    ASSERT_TRUE(ClickWidget(help, SG_WINDOW_HELP::ID_CLOSE));
    Frames(10);
    EXPECT_FALSE(help->IsShown());
    EXPECT_EQ(windows->FindVisibleWindow("help"), nullptr);
    EXPECT_EQ(options.returns, 1);

    // Opened later from the title, help does not bring the options back.
    ShowAndSettle("help");
    ASSERT_TRUE(ClickWidget(help, SG_WINDOW_HELP::ID_CLOSE));
    Frames(10);
    EXPECT_EQ(options.returns, 1);
}

TEST_F(HelpScreen, TheWindowGoesWithItsPagesMember) {
    // Deleting the manager deletes the window, whose pages are a member:
    // they must have left the object list first (ASan would report it).
    ShowAndSettle("help");
    windows.reset();
    SUCCEED();
}

TEST_F(HelpScreen, CreditsCloseOnlyWithButtonOne) {
    auto* credits = FindAs<SG_WINDOW_CREDITS>("credits");
    ASSERT_NE(credits, nullptr);
    ShowAndSettle("credits");
    credits->OnButton(2);
    credits->OnButton(103);
    Frames(10);
    EXPECT_TRUE(credits->IsShown());
    ASSERT_TRUE(ClickWidget(credits, SG_WINDOW_CREDITS::ID_CLOSE));
    Frames(10);
    EXPECT_FALSE(credits->IsShown());
    EXPECT_EQ(windows->FindVisibleWindow("credits"), nullptr);
}

}  // namespace
}  // namespace test
