#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/cursor.h"
#include "game/app/game/ad_service.h"
#include "game/app/game/game_hooks.h"
#include "game/app/game/level_control.h"
#include "game/gameplay/tutorial/tutorial_object.h"
#include "game/services/ads/ad_delegate.h"
#include "game/services/app/game_interface.h"
#include "game/services/gamecenter/game_center_delegate.h"
#include "game/services/options/options_listener.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/shop/store_items.h"

class gcCardSheet;
class gcGameplay;
class ZCFontManager;
class ZCLocalization;
class ZCStoreItem;
class ZCWindowManager;

// The game's central object, the locator's eleventh service: the profile
// template, the game's mouse cursor, the coin-shop catalogue, the card-face
// sheet and the running level's controller belong to it. The engine's
// callbacks hand it every frame and pointer event; windows, the HUD and the
// screens hand it command texts. It starts levels, reacts to their end,
// makes profiles current and writes the save files. It follows the option
// events and is the delegate of the ad and game-centre services.
//
// Main thread, except while the game data load: the profile selection of
// the loading thread sends the option events there, and the window-mode and
// cursor reactions, which touch the window system, then wait for the main
// thread (ApplyDeferredOptions, also run by every Update).
class gcGame : public gOptionsListener,
               public ZIAdDelegate,
               public ZCGameCenter_Delegate,
               public gcGameInterface {
public:
    // Caches the window manager, fonts and strings of the locator and joins
    // its event hub. The constructing thread is taken as the main thread.
    gcGame();
    ~gcGame() override;
    gcGame(const gcGame&) = delete;
    gcGame& operator=(const gcGame&) = delete;

    // The locator's game maker (gcApp::SetGameFactory): a game object with
    // the program's hooks.
    static gcGameInterface* Create();
    // The hooks every game object made afterwards starts with (the program's
    // entry sets them once, before the start-up).
    static void SetProgramHooks(const gcGameHooks& hooks) { programHooks_ = hooks; }

    void SetHooks(const gcGameHooks& hooks) { hooks_ = hooks; }
    const gcGameHooks& GetHooks() const { return hooks_; }

    // --- frame and input (main thread) --------------------------------------

    // The level, the screens, the hub's queued events, the effects. 1.
    int Update();
    // The level, the screens, the tutorial, the effects, the cursor last.
    void Render();
    // Offered to the tutorial, the screens, then the level; the first that
    // takes it ends the walk. 1.
    int OnPointerDown(int key);
    int OnPointerUp(int key);
    int OnPointerMove();

    // --- commands and the coin shop -------------------------------------------

    // "level_..." to the level (nothing without one), "buy..." to the shop.
    void OnCommand(const char* command) override;
    // Word and item name, blank-separated: "buy", "buy_force", "buy_fail" or
    // "buy_thanks" and an item's counter name.
    void BuyShopItem(const std::string& text);
    // The first item of that name still below its limit for the current
    // profile; null without a profile.
    ZCStoreItem* FindShopItem(const std::string& name) override;
    const ZCPropertyValue* ResolveStoreLink(const char* link) override;
    ZCStoreItemList& GetShopItems() { return shopItems_; }

    // --- levels and screens -----------------------------------------------

    void StartLevel(int32_t levelIndex, const std::string& packName) override;
    // A pack folder, "/" and a level file; false when nothing was loaded.
    bool StartLevelByPath(const std::string& path);
    void OnLevelFinished() override;
    void EndGameplay();
    void ShowTitle(bool first) override;
    // True while the gameplay holds a loaded level.
    bool IsLevelLoaded() override;

    // The level controller; null until the game data have loaded it.
    gcGameplay* GetGameplay() const;
    gcLevelControl* GetLevelControl() const { return gameplay_.get(); }
    // Takes the controller (the game data loading, tests).
    void SetLevelControl(std::unique_ptr<gcLevelControl> control);
    // The controller wrapped for the game object.
    void SetGameplay(std::unique_ptr<gcGameplay> gameplay);

    // --- profiles and saving ----------------------------------------------

    // A copy of the template with that name, owned by the profile list;
    // null for an empty or taken name.
    gPlayer_Solitaire* CreatePlayer(const std::wstring& name) override;
    void SelectPlayer(gPlayer_Solitaire* player) override;
    void Save() override;
    void OnPlayerPropertyChanged(const char* key, const ZOR::gPlist* list) override;
    void UpdateTrophyProgress() override;
    void ShowTrophyGet(ZOR::G_TROPHY* trophy) override;

    // --- sound and exit ---------------------------------------------------

    int PlaySound(const char* name) override;
    void PlayMusic();
    void Exit();

    // --- option events ----------------------------------------------------

    void OnSoundVolumeChanged() override;
    void OnMusicVolumeChanged() override;
    void OnFullscreenChanged() override;
    void OnGameCursorChanged() override;
    void OnCardFacesChanged() override;
    void OnCardBackChanged() override;

    // The thread that may touch the window system (the constructing one
    // unless set).
    void SetMainThread(std::thread::id id) { mainThread_ = id; }
    // Runs the window-mode and cursor reactions that came on another thread;
    // main thread only. Nothing when none is waiting.
    void ApplyDeferredOptions();
    bool HasDeferredOptions() const { return deferred_.load() != 0; }

    // --- ads, game centre, leaderboards -------------------------------------

    void OnReward(int32_t amount, int32_t second) override;
    void OnAdOpening(int32_t provider) override;
    void OnAdOpened(int32_t provider) override;
    void OnAdClosed(int32_t provider) override;
    void OnAdReady(int32_t provider, int32_t kind, int32_t value) override;
    void OnAdFailed(int32_t provider, int32_t kind, const std::string& placement) override;
    void OnOffer(int32_t offerId, int32_t second) override;

    void OnSignedIn() override {}
    void OnSignedOut() override {}

    // The number is not looked at; the placement names the transition.
    void ShowInterstitial(int32_t number, const char* placement) override;
    void ShowBanner();
    void HideBanners();
    void PrepareVideoAd();
    void PostLeaderboardScores() override;

    // Where the ad requests go (the ad manager unless set; not owned).
    void SetAdService(gcAdService* service) { ads_ = service != nullptr ? service : &gcAdService::Default(); }

    const std::vector<int32_t>& GetInterstitialQueue() const { return interstitialQueue_; }
    const std::vector<int32_t>& GetBannerQueue() const { return bannerQueue_; }

    // The run's one title interstitial is still to come (tests reset it).
    static bool IsTitleInterstitialPending() { return titleInterstitialPending_.load(); }
    static void SetTitleInterstitialPending(bool pending) { titleInterstitialPending_.store(pending); }

    // --- owned parts --------------------------------------------------------

    gPlayer_Solitaire& GetTemplate() { return template_; }
    gCursor& GetCursor() { return cursor_; }
    gcCardSheet* GetCardSheet() const { return cardSheet_.get(); }
    gcTutorialObject& GetTutorialObject() { return tutorialObject_; }

    // The change callback of the current profile's counters and of the
    // level's properties.
    static void PlayerPropertyChangedCallback(void* user, const char* key, const ZOR::gPlist& list);

private:
    enum : unsigned { DEFER_WINDOW_MODE = 1u, DEFER_CURSOR = 2u };
    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }
    void ApplyWindowModeNow();
    void ApplyGameCursorNow();
    void SendCounter(const char* key);
    // Makes the catalogue's pack and level that a "folder/file" path names
    // the current ones; a path outside the catalogue changes nothing.
    void SelectCatalogueLevel(const std::string& path);

    gPlayer_Solitaire template_;
    gCursor cursor_;
    ZCStoreItemList shopItems_;
    gcTutorialObject tutorialObject_;
    std::unique_ptr<gcCardSheet> cardSheet_;
    std::unique_ptr<gcLevelControl> gameplay_;
    ZCWindowManager* windows_ = nullptr;
    ZCFontManager* fonts_ = nullptr;
    ZCLocalization* strings_ = nullptr;
    std::vector<int32_t> interstitialQueue_;
    std::vector<int32_t> bannerQueue_;
    gcGameHooks hooks_;
    gcAdService* ads_ = &gcAdService::Default();
    std::thread::id mainThread_;
    std::atomic<unsigned> deferred_{0};

    static std::atomic<bool> titleInterstitialPending_;
    static gcGameHooks programHooks_;
};

// The random source of the ad queues' shuffles: the program-wide generator
// seeded with the frame clock's last tick in milliseconds, one step, modulo
// n; in [0, n). 0 for n below 1.
int32_t ShuffleRandom(int32_t n);
