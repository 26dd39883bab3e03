#include <gtest/gtest.h>

#include <string>

#include "game/screens/level/finish_panel.h"
#include "game/screens/level/level_score_window.h"
#include "game/screens/trophy/window_trophy_get.h"
#include "game/services/trophies/trophy.h"
#include "screens/support/screens_fixture.h"

namespace test {
namespace {

// Pixels in the rectangle that are gold (the titles, words and bonuses).
int GoldPixels(const TestImage& image, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (image.Red(x, y) > 200 && image.Green(x, y) > 150 && image.Blue(x, y) < 130) ++n;
        }
    }
    return n;
}
// Pixels in the rectangle that are nearly white (the texts on panels and buttons).
int WhitePixels(const TestImage& image, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (image.Red(x, y) > 225 && image.Green(x, y) > 225 && image.Blue(x, y) > 225) ++n;
        }
    }
    return n;
}
// The felt of the table shows there: no panel drawn over it.
bool Felt(const TestImage& image, int x, int y) { return image.At(x, y) == 0xFF1E5A34u; }

// Each window as the player sees it, in both languages, saved under the
// build folder for a person to look at.
class ScreenImages : public ScreensFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Start(GetParam()); }
    std::string Name(const char* what) const { return std::string("screens_") + what + "_" + GetParam(); }
};

TEST_P(ScreenImages, FinishPanel) {
    auto* panel = WindowAs<SG_FINISH_PANEL>("gameplay_finish");
    ASSERT_NE(panel, nullptr);
    panel->ShowThrowWord(0, 0);
    panel->SetResultTexts(L"X X 9/ X", L"X X X X");
    windows->QueueWindow("gameplay_finish", false);
    Settle();
    const TestImage image = Snapshot(Name("finish_panel"));
    EXPECT_TRUE(Felt(image, 40, 40));
    EXPECT_FALSE(Felt(image, 512, 384));
    EXPECT_GT(GoldPixels(image, 312, 180, 712, 250), 150);  // the result word
    EXPECT_GT(WhitePixels(image, 312, 260, 712, 340), 150);  // level and score
    EXPECT_GT(WhitePixels(image, 320, 440, 700, 580), 300);  // icons and button labels
}

TEST_P(ScreenImages, ScoreWindowWithItsParticles) {
    auto* score = WindowAs<SG_WINDOW_LEVEL_SCORE>("gameplay_score");
    ASSERT_NE(score, nullptr);
    score->ShowThrowWord(0, 0, nullptr);
    Frames(18);
    const TestImage image = Snapshot(Name("score_window"));
    EXPECT_GT(GoldPixels(image, 312, 260, 712, 350), 800);  // the word over its banner
    EXPECT_FALSE(Felt(image, 512, 307));
}

TEST_P(ScreenImages, PauseMenu) {
    windows->Show("gameplay_pause", false);
    Settle();
    const TestImage image = Snapshot(Name("pause_menu"));
    EXPECT_FALSE(Felt(image, 512, 384));
    EXPECT_TRUE(Felt(image, 250, 384));
    EXPECT_GT(GoldPixels(image, 412, 160, 612, 210), 100);  // the title
    EXPECT_GT(WhitePixels(image, 430, 240, 620, 590), 500);  // the five labels
}

TEST_P(ScreenImages, ConfirmationOverThePauseMenu) {
    windows->Show("gameplay_pause", false);
    Settle();
    ASSERT_TRUE(Click("gameplay_pause", 4));
    Settle();
    const TestImage image = Snapshot(Name("confirmation"));
    EXPECT_GT(GoldPixels(image, 312, 280, 712, 320), 100);   // the question's title
    EXPECT_GT(WhitePixels(image, 312, 350, 712, 385), 80);   // the question
    // The menu below is dimmed: its panel is darker than the dialog's.
    EXPECT_LT(image.Blue(512, 600), image.Blue(512, 400));
}

TEST_P(ScreenImages, TrophyPage) {
    trophies->GetTrophies()[0]->SetAchieved(true);
    trophies->GetTrophies()[3]->SetAchieved(true);
    windows->Show("trophy", false);
    Settle();
    const TestImage image = Snapshot(Name("trophy_page"));
    EXPECT_FALSE(Felt(image, 512, 384));
    EXPECT_GT(GoldPixels(image, 412, 40, 612, 110), 100);   // the title
    EXPECT_GT(GoldPixels(image, 64, 150, 200, 280), 300);   // the first tile's open cup
    EXPECT_GT(WhitePixels(image, 170, 175, 500, 205), 100);  // its title
}

TEST_P(ScreenImages, TrophyPopup) {
    ZOR::G_TROPHY* trophy = trophies->Find("achievements_txt_score_max01_name");
    ASSERT_NE(trophy, nullptr);
    gcWindow_TrophyGet::QueueTrophyHook(trophy);
    windows->QueueWindow("trophy_get", false);
    Settle();
    const TestImage image = Snapshot(Name("trophy_popup"));
    EXPECT_GT(GoldPixels(image, 282, 354, 362, 434), 300);  // the cup
    EXPECT_GT(GoldPixels(image, 312, 240, 712, 280), 100);  // the title
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenImages, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace test
