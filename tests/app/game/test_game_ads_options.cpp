/*
 * Tests how the game object drives advertising and how it applies a profile's options. For
 * advertising, a fake service records its calls as text, and the tests compare those records,
 * including their order, with the game's queues of providers still to ask. For options, the tests
 * select profiles or send hub events and then look at the sound groups, cursor, window and card
 * sheet. One test stands apart and checks ShuffleRandom against a frame clock of its own. Tests
 * that replace a global pointer save it and put it back at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "app/support/game_fixture.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/main_window.h"
#include "engine/platform/sound/sound_group.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/app/game_app.h"

namespace {

// Providers the test names; those in `refusing` do not take a request.
class FakeAds : public gcAdService {
public:
    bool Has(int32_t provider) override { return providers.count(provider) != 0; }
    // The call is recorded before the answer is worked out, so a refused request still shows up in
    // the list. A provider missing from the set refuses as well.
    bool Show(int32_t provider, int32_t kind, const std::string& placement) override {
        calls.push_back("show " + std::to_string(provider) + " " + std::to_string(kind) + " " + placement);
        return Has(provider) && refusing.count(provider) == 0;
    }
    void Present(int32_t provider, int32_t kind, int32_t value) override {
        calls.push_back("present " + std::to_string(provider) + " " + std::to_string(kind) + " " +
                        std::to_string(value));
    }
    void Refresh(int32_t provider) override { calls.push_back("refresh " + std::to_string(provider)); }
    void Prepare(int32_t provider, const std::string& placement) override {
        calls.push_back("prepare " + std::to_string(provider) + " " + placement);
    }
    // The text argument is left out of the record, so expectations show just the two numbers.
    void Hide(int32_t provider, int32_t a, const std::string&) override {
        calls.push_back("hide " + std::to_string(provider) + " " + std::to_string(a));
    }

    std::vector<std::string> Shows() const {
        std::vector<std::string> shows;
        // The prefix is five characters long, which is why tests read the provider with substr(5):
        // "show 3 2 a" leaves "3 2 a", and stoi stops at the space.
        for (const std::string& call : calls)
            if (call.compare(0, 5, "show ") == 0) shows.push_back(call);
        return shows;
    }

    std::set<int32_t> providers;
    std::set<int32_t> refusing;
    std::vector<std::string> calls;
};

class GameAds : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game->SetAdService(&ads);
    }
    void TearDown() override {
        // Detaches the fake before the base fixture is torn down, so the game no longer points at
        // a member of this test.
        game->SetAdService(nullptr);
        GameFixture::TearDown();
    }

    FakeAds ads;
};

TEST_F(GameAds, WithoutProvidersNothingIsTried) {
    // The second round would reveal a queue entry left behind by the first.
    for (int round = 0; round < 2; ++round) {
        game->ShowInterstitial(11, "BeforeMainMenu");
        game->ShowBanner();
    }
    EXPECT_TRUE(ads.Shows().empty());
    EXPECT_TRUE(game->GetInterstitialQueue().empty());
    EXPECT_TRUE(game->GetBannerQueue().empty());
    // The real manager of this platform has no provider either.
    game->SetAdService(nullptr);
    game->ShowInterstitial(11, "LevelGameToMainMenu");
    game->ShowBanner();
    EXPECT_TRUE(game->GetInterstitialQueue().empty());
    EXPECT_EQ(ZCAdManager::Instance().GetWrapperCount(), 0u);
}

TEST_F(GameAds, AProviderThatRefusesGivesWayToTheOtherInTheSameCall) {
    ads.providers = {AD_PROVIDER_CHARTBOOST, AD_PROVIDER_SPONSORPAY};
    // Whichever the shuffle puts last is asked first and refuses.
    ads.refusing = {AD_PROVIDER_CHARTBOOST, AD_PROVIDER_SPONSORPAY};
    // The 11 does not appear in the recorded request: the second number there is the kind,
    // expected to be 2, followed by the placement text.
    game->ShowInterstitial(11, "PacksScreenToLevelsScreen");
    std::vector<std::string> shows = ads.Shows();
    ASSERT_EQ(shows.size(), 2u);
    // Both providers must have been asked, not the same one twice.
    EXPECT_NE(shows[0], shows[1]);
    for (const std::string& show : shows) EXPECT_NE(show.find(" 2 PacksScreenToLevelsScreen"), std::string::npos);
    EXPECT_TRUE(game->GetInterstitialQueue().empty());

    // The first refuses, the second takes it: the walk stops there.
    ads.calls.clear();
    // Takes the provider asked first, so that it can be the one refusing next time. The checks
    // below rely on the refilled queue starting with that provider again.
    const int32_t first = std::stoi(shows[0].substr(5));
    ads.refusing = {first};
    game->ShowInterstitial(11, "x");
    shows = ads.Shows();
    ASSERT_EQ(shows.size(), 2u) << "refilled and walked again";
    EXPECT_EQ(std::stoi(shows[0].substr(5)), first);
    EXPECT_TRUE(game->GetInterstitialQueue().empty());
}

// With two providers, the first request uses one and leaves one queued. The second request must
// take the one that is left, without a refill, and so empties the queue.
TEST_F(GameAds, AnAcceptedProviderStaysOffTheQueueUntilItRunsEmpty) {
    ads.providers = {AD_PROVIDER_CHARTBOOST, AD_PROVIDER_SPONSORPAY};
    game->ShowInterstitial(11, "a");
    ASSERT_EQ(ads.Shows().size(), 1u);
    ASSERT_EQ(game->GetInterstitialQueue().size(), 1u);
    const int32_t left = game->GetInterstitialQueue().front();
    game->ShowInterstitial(11, "b");
    ASSERT_EQ(ads.Shows().size(), 2u);
    EXPECT_EQ(std::stoi(ads.Shows()[1].substr(5)), left);
    EXPECT_TRUE(game->GetInterstitialQueue().empty());
}

TEST_F(GameAds, BannersHideFirstThenWalkTheirQueue) {
    ads.providers = {AD_PROVIDER_ADMOB};
    game->ShowBanner();
    // Two hide calls come before the request. The trailing space in "show 2 0 " is the separator
    // before an empty placement, so it must stay.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"hide 2 0", "hide 0 0", "show 2 0 "}));
}

TEST_F(GameAds, TheDelegateTable) {
    ads.providers = {AD_PROVIDER_ADMOB};
    // With a level loaded, kind 0 is presented at once, while kinds 2 and 5 are not. Once the
    // level is unloaded, kind 2 goes through with the same provider and value.
    level->loaded = true;
    game->OnAdReady(3, 2, 7);  // an interstitial while a level is on screen waits
    game->OnAdReady(3, 0, 7);
    game->OnAdReady(3, 5, 7);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"present 3 0 7"}));
    level->loaded = false;
    ads.calls.clear();
    game->OnAdReady(3, 2, 7);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"present 3 2 7"}));

    ads.calls.clear();
    // The fixture's log is separate from ads.calls and has to be cleared too, so that "resume" can
    // be tied to the closing alone.
    log.clear();
    game->OnAdClosed(8);
    EXPECT_EQ(log, (std::vector<std::string>{"resume"}));
    // Closing refreshes the provider that closed, then runs the full banner sequence of two hides
    // and a request, and finally prepares provider 5.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"refresh 8", "hide 2 0", "hide 0 0", "show 2 0 ", "prepare 5 "}));

    ads.calls.clear();
    game->OnAdOpening(1);
    game->OnAdOpened(1);
    // Opening and opened each hide the same two banners, which gives four records for the two
    // notifications.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"hide 2 0", "hide 0 0", "hide 2 0", "hide 0 0"}));

    // A failed banner with its queue empty asks again; a failed
    // interstitial with nothing left waits for the next request.
    ads.calls.clear();
    game->OnAdFailed(2, 0, "");
    EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"show 2 0 "}));
    ads.calls.clear();
    game->OnAdFailed(3, 2, "x");
    EXPECT_TRUE(ads.calls.empty());

    ads.calls.clear();
    game->PrepareVideoAd();
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"prepare 5 "}));
}

// The generator depends on the frame clock, so the test installs its own to control the tick. The
// global must be restored before the local clock goes out of scope. Non-fatal checks let the
// function run on to that line after a failed expectation.
TEST(ShuffleRandom, OneDrawPerFrameTickInRange) {
    ZCFrameClock clock;
    ZCFrameClock* saved = gFrameClock;
    gFrameClock = &clock;
    clock.lastTick = 123456;
    const int32_t a = ShuffleRandom(7);
    EXPECT_EQ(ShuffleRandom(7), a) << "the same tick draws the same number";
    for (uint32_t tick = 0; tick < 50; ++tick) {
        // Spreads the ticks from 0 to 47873 (49 times 977) instead of trying just neighbouring
        // values.
        clock.lastTick = tick * 977u;
        const int32_t r = ShuffleRandom(3);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 3);
    }
    // An empty range is accepted and gives 0.
    EXPECT_EQ(ShuffleRandom(0), 0);
    gFrameClock = saved;
}

using GameOptions = test::GameFixture;

TEST_F(GameOptions, VolumesComeFromTheProfileOrTheTemplate) {
    game->GetTemplate().SetSoundVolume(0.3f);
    game->GetTemplate().SetMusicVolume(0.6f);
    // No profile is selected yet, so the values applied after these two events have to come from
    // the template.
    hub->Send(0, false);
    hub->Send(1, false);
    EXPECT_FLOAT_EQ(sounds->FindGroup("sounds")->volume, 0.3f);
    EXPECT_FLOAT_EQ(sounds->FindGroup("music")->volume, 0.6f);

    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    ann->SetSoundVolume(0.9f);
    ann->SetMusicVolume(0.1f);
    // Selecting a profile is enough to apply its volumes; no event is sent this time.
    game->SelectPlayer(ann);
    EXPECT_FLOAT_EQ(sounds->FindGroup("sounds")->volume, 0.9f);
    EXPECT_FLOAT_EQ(sounds->FindGroup("music")->volume, 0.1f);
}

TEST_F(GameOptions, TheCursorSwap) {
    ZCMainWindow window;
    ZCMainWindow* saved = gMainWindow;
    gMainWindow = &window;
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    gPlayer_Solitaire* bob = AddPlayer(L"Bob");
    // The two profiles hold opposite settings, so switching between them has to change both the
    // window and the game's cursor.
    ann->SetGameCursor(false);
    bob->SetGameCursor(true);

    game->SelectPlayer(ann);
    EXPECT_TRUE(window.cursorShown) << "the system cursor";
    EXPECT_FALSE(game->GetCursor().visible);
    game->SelectPlayer(bob);
    EXPECT_FALSE(window.cursorShown);
    EXPECT_TRUE(game->GetCursor().visible) << "the game's own";
    // Follows bob, whose setting gives the same result, so this shows that the game's cursor stays
    // when the profile goes.
    game->SelectPlayer(nullptr);
    EXPECT_FALSE(window.cursorShown) << "no profile: the game's cursor";
    EXPECT_TRUE(game->GetCursor().visible);
    gMainWindow = saved;
}

TEST_F(GameOptions, WindowAndCursorChangesOffTheMainThreadWaitForIt) {
    ZCMainWindow window;
    ZCMainWindow* saved = gMainWindow;
    gMainWindow = &window;
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    ann->SetGameCursor(false);
    // Both starting values are the opposite of what ann's profile asks for, so a change made too
    // early on the loading thread would be seen.
    game->GetCursor().visible = true;
    window.cursorShown = false;

    // The loading thread selects the profile.
    std::thread loader([&] { game->SelectPlayer(ann); });
    // Joining first means the checks below do not race with the loading thread.
    loader.join();
    EXPECT_TRUE(game->HasDeferredOptions());
    EXPECT_TRUE(game->GetCursor().visible) << "untouched off the main thread";
    EXPECT_FALSE(window.cursorShown);

    // Runs on the test's own thread, where the waiting changes are applied and the deferred mark
    // is cleared.
    game->Update();
    EXPECT_FALSE(game->HasDeferredOptions());
    EXPECT_FALSE(game->GetCursor().visible);
    EXPECT_TRUE(window.cursorShown);
    gMainWindow = saved;
}

TEST_F(GameOptions, WithoutAProfileTheCardSheetKeepsItsBack) {
    // A back set by hand has to survive both events when there is no profile to take another one
    // from.
    game->GetCardSheet()->SetBackIndex(4);
    hub->Send(4, false);
    hub->Send(5, false);
    EXPECT_EQ(game->GetCardSheet()->GetBackIndex(), 4);
}

}  // namespace
