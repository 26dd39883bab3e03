/*
 * Renders the menu windows in each test language, looks for widgets left without an image and
 * saves a snapshot of each screen. ShowAndSave drives most of it: it shows a window, walks its
 * widget tree for the fallback texture and returns the read-back, which ExpectNear can then sample
 * at a point. Help pages hold widget trees of their own, so their test walks those separately and
 * then turns the pages one by one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/pages/pages_item.h"
#include "engine/gui/widgets/gui_object.h"
#include "game/screens/help/help_window.h"
#include "game/services/players/player_solitaire.h"
#include "screens/support/screen_fixture.h"

namespace test {
namespace {

// Widgets whose texture is the renderer's stand-in for a missing image.
void CollectMissing(const ZOR::ZC_GUI_OBJECT* widget, const ZCTexture* fallback, std::vector<int32_t>& out) {
    // Walks the tree depth first. The widget passed in is not tested itself, only what lies below
    // it, so a root without a picture is not reported.
    for (const ZOR::ZC_GUI_OBJECT* child : widget->GetChildren()) {
        if (const_cast<ZOR::ZC_GUI_OBJECT*>(child)->GetTexture() == fallback) out.push_back(child->GetId());
        CollectMissing(child, fallback, out);
    }
}

class MenuImages : public ScreenFixture, public testing::WithParamInterface<const char*> {
protected:
    // Replaces the fixture's plain SetUp, so that the language is the test parameter.
    void SetUp() override { SetUpLanguage(GetParam()); }

    // Shows the window over the felt, checks that every widget found its
    // image and saves the read-back.
    TestImage ShowAndSave(const std::string& name, const std::string& imageName) {
        ZCWindow* window = ShowAndSettle(name);
        EXPECT_NE(window, nullptr) << name;
        // The ASSERT macros need a void function, so a missing window is reported above and leaves
        // here with an empty image.
        if (window == nullptr) return TestImage();
        Frames(2);
        std::vector<int32_t> missing;
        CollectMissing(window->GetGuiTree()->GetRoot(), fixture.render.GetDefaultTexture(), missing);
        EXPECT_TRUE(missing.empty()) << name << ": widget " << (missing.empty() ? 0 : missing[0]);
        return Snapshot(imageName);
    }
    // The colour at a point is near the expected one.
    static void ExpectNear(const TestImage& image, int x, int y, uint32_t rgb, int tolerance = 24) {
        // Each channel is compared by itself. For 0x324458 the parts are 50, 68 and 88, so a
        // tolerance of 40 accepts red from 10 to 90.
        EXPECT_NEAR(image.Red(x, y), static_cast<int>((rgb >> 16) & 0xFF), tolerance) << x << "," << y;
        EXPECT_NEAR(image.Green(x, y), static_cast<int>((rgb >> 8) & 0xFF), tolerance) << x << "," << y;
        EXPECT_NEAR(image.Blue(x, y), static_cast<int>(rgb & 0xFF), tolerance) << x << "," << y;
    }
};

TEST_P(MenuImages, HelpPagesShowTheirPicturesAndTexts) {
    auto* help = FindAs<SG_WINDOW_HELP>("help");
    ASSERT_NE(help, nullptr);
    ShowAndSave("help", "help_page1");
    int index = 0;
    for (ZCPagesItem* item : help->GetPages().GetItems()) {
        std::vector<int32_t> missing;
        CollectMissing(item->GetGuiTree()->GetRoot(), fixture.render.GetDefaultTexture(), missing);
        EXPECT_TRUE(missing.empty()) << "page item " << index++;
    }
    // Every page in turn through the indicator's order.
    for (int page = 1; page < help->GetPages().GetPageCount(); ++page) {
        help->GetPages().JumpToPage(page);
        Frames(2);
        // Page 0 was already saved as help_page1, so the loop starts at 1 and file numbers run one
        // ahead: page 1 becomes help_page2.
        const TestImage image = Snapshot("help_page" + std::to_string(page + 1));
        // The panel's title strip at the top, the dim over the felt outside.
        ExpectNear(image, 200, 110, 0x324458, 40);
    }
}

TEST_P(MenuImages, CreditsModePlayersAndDialogs) {
    const TestImage credits = ShowAndSave("credits", "credits");
    ExpectNear(credits, 512, 90, 0x324458, 40);
    // Clears the screen, so that the credits do not show in the next snapshots.
    windows->HideAll(true);
    Frames(4);

    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    AddPlayer(L"Борис");
    AddPlayer(L"Clara");
    // The pack is opened first because the next line reaches into entry 0 of the same list. The
    // pushed result gives the mode window a total to draw.
    ann->OpenPack("Pack01", PACKS_EASY);
    ann->GetPacks(PACKS_EASY)[0].GetLevel(0)->GetProgress().push_back(1250);
    // With the tutorial passed, showing mode_select does not start the first step over the
    // picture.
    ann->SetPassedTutorial(true);
    game.SelectPlayer(ann);
    ShowAndSave("mode_select", "mode_select");
    // Nothing is hidden before this, so the message is captured with mode_select still open.
    ShowAndSave("mode_select_pack_lock", "mode_select_pack_lock");
    windows->HideAll(true);
    Frames(4);

    ShowAndSave("player_list", "player_list");
    ZCWindow* list = Find("player_list");
    list->OnButton(6);
    Frames(6);
    ShowAndSave("player_confirm_delete", "player_confirm_delete");
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuImages, testing::Values("en", "ru"));

}  // namespace
}  // namespace test
