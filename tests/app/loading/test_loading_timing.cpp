/*
 * Runs the loading screen at fixed time steps and checks when each splash starts to fade and when
 * the screen first answers done. In the table test a frame may press, then sets progress once it
 * is due, then steps; a rise in GetShown is recorded as a fade starting. The single tests after it
 * cover the progress threshold, the latch on done, extra presses and the times read from the
 * description.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/support/loading_fixture.h"

namespace {

using test::SplashPicture;

// One run of the loading screen at a steady 0.1 s a frame for ten seconds.
struct TimingCase {
    // Printed for a failing case and used as the test's name suffix, so it must be unique in the
    // table and hold only letters, digits and underscores.
    const char* name;
    int splashes;
    std::vector<int> missing;   // splash files left off the disk
    float pressAt;              // a pointer press at this time; < 0 for none
    float progressAt;           // progress 100 from this time on
    std::vector<float> fadeAt;  // when each splash starts fading
    float doneAt;               // when the screen first answers done
};

// GoogleTest prints parameters through this; without it a failure would show the struct as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const TimingCase& c) { return out << c.name; }

// The TEST_F cases share this class but have no parameter set, so they must not call GetParam.
class LoadingTiming : public test::LoadingFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(LoadingTiming, SplashesFadeOnTimeAndTheScreenIsDoneOnlyAfterLoading) {
    const TimingCase& c = GetParam();
    std::vector<SplashPicture> pictures(static_cast<size_t>(c.splashes));
    for (int index : c.missing) pictures[static_cast<size_t>(index)].present = false;
    Describe(pictures);
    auto screen = MakeScreen();
    ASSERT_EQ(screen->GetSplashCount(), static_cast<size_t>(c.splashes) - c.missing.size());
    // The process's very first update does nothing; take it out of the run.
    Step(*screen, 0.0f);

    const float frame = 0.1f;
    std::vector<float> fadeAt;
    float doneAt = -1.0f;
    bool pressed = false;
    for (int k = 1; k <= 100; ++k) {
        const float now = static_cast<float>(k) * frame;
        // A multiple of 0.1f can land just under the wanted time; the 1e-4 keeps the press from
        // slipping to the next frame.
        if (c.pressAt >= 0.0f && !pressed && now >= c.pressAt - 1e-4f) {
            pressed = true;
            const int before = screen->GetShown();
            screen->SkipSplash();
            // GetShown goes on rising when a press comes after the last splash, so only a rise
            // from below the splash count is a fade.
            if (screen->GetShown() > before && before < static_cast<int>(screen->GetSplashCount()))
                fadeAt.push_back(now);
        }
        if (now >= c.progressAt - 1e-4f) screen->SetProgress(100);
        // Read again after the press, so that a splash the press has already started is not
        // recorded twice.
        const int before = screen->GetShown();
        Step(*screen, frame);
        if (screen->GetShown() > before) fadeAt.push_back(now);
        if (doneAt < 0.0f && screen->IsDone()) doneAt = now;
    }
    // Must stop the test on a mismatch, because the loop after it indexes both lists by the same
    // i.
    ASSERT_EQ(fadeAt.size(), c.fadeAt.size());
    for (size_t i = 0; i < fadeAt.size(); ++i) EXPECT_NEAR(fadeAt[i], c.fadeAt[i], 0.15f) << "splash " << i;
    EXPECT_NEAR(doneAt, c.doneAt, 0.15f);
    // Every splash that started fading has reached transparent white.
    for (size_t i = 0; i < screen->GetSplashCount(); ++i)
        EXPECT_EQ(screen->GetSplash(i)->GetVertexColor(0), gcLoadingScreen::kFadedColor) << "splash " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadingTiming,
    ::testing::Values(
        TimingCase{"ThreeSplashesLoadedEarly", 3, {}, -1.0f, 0.1f, {2.0f, 4.0f, 6.0f}, 6.0f},
        TimingCase{"PressAtHalfASecond", 3, {}, 0.5f, 0.1f, {0.5f, 2.5f, 4.5f}, 4.5f},
        TimingCase{"LoadedAtOneSecondWithSplashesPending", 3, {}, -1.0f, 1.0f, {2.0f, 4.0f, 6.0f}, 6.0f},
        TimingCase{"LoadedAfterTheLastSplash", 3, {}, -1.0f, 8.0f, {2.0f, 4.0f, 6.0f}, 8.0f},
        TimingCase{"NoSplashes", 0, {}, -1.0f, 1.0f, {}, 1.0f},
        TimingCase{"MissingSplashFileIsSkipped", 3, {1}, -1.0f, 0.1f, {2.0f, 4.0f}, 4.0f}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST_F(LoadingTiming, NeverDoneBeforeProgressReachesOneHundred) {
    Describe({SplashPicture{}});
    auto screen = MakeScreen();
    Step(*screen, 0.0f);
    screen->SetProgress(99);
    for (int k = 0; k < 50; ++k) Step(*screen, 0.1f);
    EXPECT_EQ(screen->GetShown(), 1);
    EXPECT_FALSE(screen->IsDone());
    screen->SetProgress(100);
    EXPECT_TRUE(screen->IsDone());
}

TEST_F(LoadingTiming, DoneIsLatched) {
    Describe({});
    auto screen = MakeScreen();
    screen->SetProgress(100);
    ASSERT_TRUE(screen->IsDone());
    // Done was read at 100 before this drop, so the next answer has to come from the latch and not
    // from the current progress.
    screen->SetProgress(10);
    EXPECT_TRUE(screen->IsDone());
}

TEST_F(LoadingTiming, PressesAfterTheLastSplashAreHarmless) {
    Describe({SplashPicture{}});
    auto screen = MakeScreen();
    screen->SkipSplash();
    screen->SkipSplash();
    screen->SkipSplash();
    EXPECT_EQ(screen->GetShown(), 3);
    EXPECT_FALSE(screen->NextSplash());
    // No zero step was taken first, so one of these five may be the process's idle first update;
    // four still move the fade.
    for (int k = 0; k < 5; ++k) Step(*screen, 0.1f);
    screen->SetProgress(100);
    EXPECT_TRUE(screen->IsDone());
    EXPECT_EQ(screen->GetSplash(0)->GetVertexColor(0), gcLoadingScreen::kFadedColor);
}

TEST_F(LoadingTiming, DefaultTimesWithoutAttributes) {
    Describe({SplashPicture{}}, "");
    auto screen = MakeScreen();
    EXPECT_FLOAT_EQ(screen->GetTimePerSplash(), 2.0f);
    EXPECT_FLOAT_EQ(screen->GetFadeTime(), 0.2f);
    EXPECT_FALSE(screen->GetBackSprite().HasTexture());
}

TEST_F(LoadingTiming, TimesFromTheDescription) {
    // Both values differ from the 2.0 and 0.2 expected in the test before, so ignored attributes
    // would fail here.
    Describe({SplashPicture{}}, "time_per_splash=\"1.5\" time_fade=\"0.5\"");
    auto screen = MakeScreen();
    EXPECT_FLOAT_EQ(screen->GetTimePerSplash(), 1.5f);
    EXPECT_FLOAT_EQ(screen->GetFadeTime(), 0.5f);
}

}  // namespace
