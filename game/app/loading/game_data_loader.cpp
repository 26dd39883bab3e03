/*
 * Brings the game up in numbered steps: LoadGameData runs 1 to 18, LoadTitleWindows 19 and
 * LoadPlayScreens 20. Each step is announced to the trace before its work, so the trace names the
 * step where a start stopped. The order matters, as later steps use what earlier ones loaded. A
 * missing required file ends the program, while data a loader refuses makes LoadGameData note the
 * reason and return false.
 */
#include "game/app/loading/game_data_loader.h"

#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/graphics/cursor.h"
#include "engine/graphics/effect_library.h"
#include "engine/graphics/font_manager.h"
#include "engine/graphics/localization.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/xml_check.h"
#include "engine/platform/sound/sound_library.h"
#include "game/app/loading/load_trace.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/leaderboards/leaderboards.h"
#include "game/services/players/player_list.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/trophies/trophy_manager.h"
#include "game/services/tutorial/tutorial.h"

namespace {

// A required XML resource for the span of one step: fetched and checked at
// construction (a missing or broken file ends the program naming it),
// released at the end of the step.
class RequiredXml {
public:
    explicit RequiredXml(const std::string& name) : name_(name) {
        // Without a resource manager the document stays null and goes to the same check as a
        // missing file.
        document_ = gResourceManager != nullptr ? gResourceManager->GetXml(name_.c_str()) : nullptr;
        CheckXmlLoaded(document_, name_);
    }
    ~RequiredXml() {
        if (document_ != nullptr && gResourceManager != nullptr) gResourceManager->Release(name_.c_str());
    }
    // A copy would release the same resource a second time.
    RequiredXml(const RequiredXml&) = delete;
    RequiredXml& operator=(const RequiredXml&) = delete;

    const pugi::xml_document* Document() const { return document_; }
    // Follows the pointer unchecked, relying on the check in the constructor.
    pugi::xml_node Root() const { return document_->document_element(); }

private:
    std::string name_;
    pugi::xml_document* document_ = nullptr;
};

std::string EditionText(const char* key) { return gcApp::Instance().GetEdition().GetString(key); }

bool IsLevelRequested() { return gCommandLine != nullptr && gCommandLine->Has(kLevelArgument); }

// Returns false so that a step can note the reason and leave in one statement.
bool Fail(gcLoadTrace& trace, const char* reason) {
    trace.Fail(reason);
    return false;
}

}  // namespace

bool LoadGameData(gcGameDataTarget& game, gcLoadTrace& trace) {
    gcApp& app = gcApp::Instance();

    trace.Begin(1, "profiles", "players.save");
    // The hash is the one gcGame::Save stored with the app when it wrote the profiles.
    app.GetPlayers()->Load(app.GetSaveFolder(), app.GetPlayerHash());

    trace.Begin(2, "fonts", kFontsResource);
    {
        RequiredXml fonts(kFontsResource);
        // Only 1 counts as success. On the early return the destructor still releases the file.
        if (app.GetFonts()->Load(fonts.Document()->child("fonts")) != 1) {
            return Fail(trace, "the fonts did not load");
        }
    }

    trace.Begin(3, "strings", kStringsResource);
    {
        RequiredXml strings(kStringsResource);
        app.GetStrings()->Load(strings.Document(), 0, 0);
    }

    trace.Begin(4, "sounds", kSoundResource);
    {
        RequiredXml sound(kSoundResource);
        ZCSoundLibrary* sounds = app.GetSounds();
        sounds->Load(sound.Document()->child("sound"));
        sounds->LoadGroup("music");
        sounds->LoadGroup("sounds");
    }

    trace.Begin(5, "effects", kEffectsResource);
    // The effects are optional: no check is made, and without the file the step is passed over.
    if (pugi::xml_document* fx = gResourceManager->GetXml(kEffectsResource)) {
        app.GetEffects()->Load(fx->document_element());
        gResourceManager->Release(kEffectsResource);
    }

    trace.Begin(6, "shop", kShopResource);
    {
        RequiredXml shop(kShopResource);
        LoadStoreItems(game.ShopItems(), shop.Root());
    }

    const std::string ad = EditionText("ad");
    trace.Begin(7, "ads", ad);
    // Only touch platforms whose edition names an ad list load one.
    if (app.IsTouchPlatform() && !ad.empty()) {
        RequiredXml ads(ad);
        // Set before the list is loaded and the first banner asked for, so notifications raised by
        // either already reach the game.
        ZCAdManager::Instance().SetDelegate(game.AdDelegate());
        if (!ZCAdManager::Instance().Load(ads.Root())) return Fail(trace, "the ad list did not load");
        game.ShowBanner();
        game.PrepareVideoAd();
    }

    trace.Begin(8, "packs");
    // Packs and trophies have to be in before step 12: selecting a profile updates the trophies,
    // which asks the level manager whether all packs are won.
    app.GetLevelManager()->LoadPacks();

    const std::string trophies = EditionText("trophies");
    trace.Begin(9, "trophies", trophies);
    {
        RequiredXml list(trophies);
        if (!app.GetTrophies()->Load(list.Root())) return Fail(trace, "the trophies did not load");
    }

    const std::string leaderboard = EditionText("leaderboard");
    trace.Begin(10, "leaderboards", leaderboard);
    if (!leaderboard.empty()) app.GetLeaderboards()->Load(leaderboard);

    const std::string player = EditionText("player");
    trace.Begin(11, "profile template", player);
    {
        RequiredXml profile(player);
        // CreatePlayer copies this template, so it must be filled before step 12 can make the
        // default profile.
        game.TemplatePlayer().LoadXml(profile.Root());
    }

    trace.Begin(12, "current profile");
    ZCPlayerList* players = app.GetPlayers();
    if (players->GetCount() == 0) {
        // A level asked for on the command line is played at once, and a
        // level needs a profile (its counters, the card faces, the slots):
        // the first start makes the default one then, as an edition with
        // "default_player" always does.
        if (app.GetEdition().GetBool("default_player") || IsLevelRequested()) {
            // CreatePlayer may answer null, which SelectPlayer accepts. When neither condition
            // holds, no profile is current and the volumes come from the template.
            game.SelectPlayer(game.CreatePlayer(kDefaultPlayerName));
        }
    } else {
        game.SelectPlayer(players->GetCurrent());
    }

    const std::string tutorial = EditionText("tutorial");
    trace.Begin(13, "tutorial", tutorial);
    {
        RequiredXml steps(tutorial);
        // Takes its texts from the string table loaded in step 3.
        app.GetTutorial()->Load(steps.Root(), app.GetStrings());
        app.GetTutorial()->SetDelegate(game.TutorialDelegate());
    }

    trace.Begin(14, "ad delegate");
    // Step 7 sets the delegate only where an ad list is loaded; this sets it in the other cases
    // too.
    ZCAdManager::Instance().SetDelegate(game.AdDelegate());

    trace.Begin(15, "cursor", kCursorResource);
    if (!game.Cursor().Load(kCursorResource)) return Fail(trace, "the cursor did not load");

    const std::string scenes = EditionText("scenes");
    trace.Begin(16, "windows", scenes);
    if (!app.GetWindows()->LoadWindowList(scenes)) return Fail(trace, "the window list did not load");

    trace.Begin(17, "gameplay", EditionText("gameplay_settings"));
    game.CreateGameplay();

    trace.Begin(18, "music");
    game.PlayMusic();
    return true;
}

bool LoadTitleWindows(gcGameDataTarget& game, gcLoadTrace& trace) {
    gcApp& app = gcApp::Instance();
    trace.Begin(19, "title windows");
    app.GetEffects()->LoadResources();
    game.Cursor().LoadTexture();
    ZCWindowManager* windows = app.GetWindows();
    // Old windows go first, so the list below is opened afresh.
    windows->CloseAll(false);
    for (const char* name : {"window_background", "title", "title_top", "title_logo", "options", "title_exit",
                             "player_list"}) {
        // Opened here so that they are there when gcGame::ShowTitle asks for the background and
        // the title.
        windows->Open(name);
    }
    return true;
}

void LoadPlayScreens(gcGameDataTarget& game, gcLoadTrace& trace) {
    gcApp& app = gcApp::Instance();
    trace.Begin(20, "play screens");
    // Needs the gameplay that step 17 created, so LoadGameData must have succeeded before.
    game.PrepareGameplay();
    app.GetTutorial()->LoadResources();
    app.GetWindows()->Open("packs");
}
