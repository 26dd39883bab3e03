// The game object's ad requests and the ad service's notifications, and the
// leaderboard reports. Each request walks a shuffled queue of providers
// until one accepts; ids taken off stay off until the queue runs empty.
#include <utility>

#include "engine/core/random.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/system_services.h"
#include "game/app/game/game.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/app/game_app.h"
#include "game/services/gamecenter/game_center.h"
#include "game/services/leaderboards/leaderboards.h"

namespace {

// The kinds travel both ways: requests pass them to Show, and OnAdReady and OnAdFailed compare the
// service's answers against them.
constexpr int32_t kKindBanner = 0;
constexpr int32_t kKindInterstitial = 2;
constexpr int32_t kVideoProvider = AD_PROVIDER_ADCOLONY;

// Forward Fisher-Yates: entry i trades places with one of entries 0 to i, itself included. For
// three ids, i = 1 draws from 2 values and i = 2 from 3; a queue of none or one is left as it is.
void Shuffle(std::vector<int32_t>& queue) {
    for (size_t i = 1; i < queue.size(); ++i) {
        const int32_t j = ShuffleRandom(static_cast<int32_t>(i + 1));
        std::swap(queue[i], queue[static_cast<size_t>(j)]);
    }
}

// Takes ids off the end until one provider shows the ad.
void ShowFromQueue(gcAdService& ads, std::vector<int32_t>& queue, int32_t kind, const std::string& placement) {
    // The id goes even when its provider accepts, so the next request starts with the ids behind
    // it. With {A, B, C}, C is asked first; if it shows, {A, B} remain for the next call.
    while (!queue.empty()) {
        const int32_t id = queue.back();
        queue.pop_back();
        if (ads.Show(id, kind, placement)) return;
    }
}

}  // namespace

int32_t ShuffleRandom(int32_t n) {
    // Answers 0 before the modulo below, which would divide by zero for n = 0.
    if (n < 1) return 0;
    ZCRandom& random = ZCRandom::Instance();
    random.SetSeed(gFrameClock != nullptr ? gFrameClock->lastTick : 0u);
    return random.Next() % n;
}

void gcGame::ShowInterstitial(int32_t number, const char* placement) {
    (void)number;
    gcApp& app = gcApp::Instance();
    // On platform 2 the first run gets no interstitial, and the queue is not touched.
    if (app.IsFirstRun() && app.GetPlatform() == 2) return;
    gcAdService& ads = *ads_;
    // Refilled only once used up, and only with providers the service has; with neither present
    // the queue stays empty and nothing is shown.
    if (interstitialQueue_.empty()) {
        if (ads.Has(AD_PROVIDER_CHARTBOOST)) interstitialQueue_.push_back(AD_PROVIDER_CHARTBOOST);
        if (ads.Has(AD_PROVIDER_SPONSORPAY)) interstitialQueue_.push_back(AD_PROVIDER_SPONSORPAY);
        Shuffle(interstitialQueue_);
    }
    // A null placement becomes an empty string, since building a std::string from a null pointer
    // is undefined.
    ShowFromQueue(*ads_, interstitialQueue_, kKindInterstitial, placement != nullptr ? placement : "");
}

void gcGame::ShowBanner() {
    // The banner on screen may come from another provider than the next one, so both are hidden
    // before the queue is walked.
    HideBanners();
    gcAdService& ads = *ads_;
    if (bannerQueue_.empty()) {
        if (ads.Has(AD_PROVIDER_ADMOB)) bannerQueue_.push_back(AD_PROVIDER_ADMOB);
        Shuffle(bannerQueue_);
        // Taken first, unshuffled.
        if (gcApp::Instance().GetPlatform() == 2) bannerQueue_.push_back(AD_PROVIDER_IAD);
    }
    ShowFromQueue(*ads_, bannerQueue_, kKindBanner, "");
}

void gcGame::HideBanners() {
    gcAdService& ads = *ads_;
    ads.Hide(AD_PROVIDER_ADMOB, 0, "");
    ads.Hide(AD_PROVIDER_IAD, 0, "");
}

void gcGame::PrepareVideoAd() {
    ads_->Prepare(kVideoProvider, "");
}

void gcGame::PostLeaderboardScores() {
    gcApp& app = gcApp::Instance();
    const gPlayer_Solitaire* player = app.GetPlayer();
    if (player == nullptr) return;
    // Widened before the addition, so the sum is made in 64 bits: 2,000,000,000 easy and
    // 2,000,000,000 hard give 4,000,000,000, more than an int32_t holds.
    const int64_t total = static_cast<int64_t>(player->GetTotalScoreEasy()) + player->GetTotalScoreHard();
    const ZCLeaderboards* boards = app.GetLeaderboards();
    ZCGameCenter& center = ZCGameCenter::Instance();
    center.ReportScore(boards != nullptr ? boards->GetId("money") : std::string(),
                       static_cast<int64_t>(player->GetCounter("player_money_counter")));
    center.ReportScore(boards != nullptr ? boards->GetId("score") : std::string(), total);
}

// --- the ad service's notifications --------------------------------------------

void gcGame::OnReward(int32_t amount, int32_t second) {
    (void)second;
    if (gPlayer_Solitaire* player = gcApp::Instance().GetPlayer()) player->AddCounter("player_money", amount);
    // The coins are in the profiles, not only the settings.
    Save();
}

void gcGame::OnAdOpening(int32_t provider) {
    (void)provider;
    // OnAdOpened comes through here too, so banners are hidden whichever of the two notifications
    // arrives; platform 3 keeps them.
    if (GetPlatformId() != 3) HideBanners();
}

void gcGame::OnAdOpened(int32_t provider) {
    OnAdOpening(provider);
}

void gcGame::OnAdClosed(int32_t provider) {
    // Takes back one pause, then the provider is refreshed, a banner returns in place of those
    // hidden at the opening, and the next video is prepared.
    if (gameplay_ != nullptr) gameplay_->Resume();
    gcAdService& ads = *ads_;
    ads.Refresh(provider);
    ShowBanner();
    ads.Prepare(kVideoProvider, "");
}

void gcGame::OnAdReady(int32_t provider, int32_t kind, int32_t value) {
    gcAdService& ads = *ads_;
    if (kind == kKindBanner) {
        ads.Present(provider, kKindBanner, value);
    } else if (kind == kKindInterstitial) {
        const bool levelOnScreen = gameplay_ != nullptr && gameplay_->IsLoaded();
        // An interstitial that becomes ready while a level is loaded is not presented, so it
        // cannot cover play. Banners are presented at any time.
        if (!levelOnScreen) ads.Present(provider, kKindInterstitial, value);
    }
}

void gcGame::OnAdFailed(int32_t provider, int32_t kind, const std::string& placement) {
    (void)provider;
    if (kind == kKindBanner) {
        // An empty queue means the round is over, and ShowBanner starts a new one. Otherwise just
        // the next id is asked, without hiding banners first.
        if (bannerQueue_.empty()) {
            ShowBanner();
        } else {
            const int32_t id = bannerQueue_.back();
            bannerQueue_.pop_back();
            ads_->Show(id, kKindBanner, "");
        }
    } else if (kind == kKindInterstitial) {
        // Only the rest of the round is tried. ShowInterstitial would refill an empty queue, so
        // without this test a failure of the last provider would begin another round.
        if (!interstitialQueue_.empty()) ShowInterstitial(11, placement.c_str());
    }
}

void gcGame::OnOffer(int32_t offerId, int32_t second) {
    (void)second;
    if (hooks_.addOffer != nullptr) hooks_.addOffer(offerId);
}
