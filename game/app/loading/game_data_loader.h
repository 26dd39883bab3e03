#pragma once

#include <string>

#include "game/services/shop/store_items.h"

class gCursor;
class gPlayer_Solitaire;
class ZIAdDelegate;
class ZITutorialDelegate;
class gcLoadTrace;

// The parts of the game object that the game data loading fills or calls,
// beside the services the locator hands out. The game object answers them
// (through a small adapter); tests give a fake that records the order.
class gcGameDataTarget {
public:
    virtual ~gcGameDataTarget() = default;

    virtual ZCStoreItemList& ShopItems() = 0;
    virtual ZIAdDelegate* AdDelegate() = 0;
    virtual void ShowBanner() = 0;
    virtual void PrepareVideoAd() = 0;
    // The profile every new profile is copied from.
    virtual gPlayer_Solitaire& TemplatePlayer() = 0;
    virtual gPlayer_Solitaire* CreatePlayer(const std::wstring& name) = 0;
    virtual void SelectPlayer(gPlayer_Solitaire* player) = 0;
    virtual ZITutorialDelegate* TutorialDelegate() = 0;
    virtual gCursor& Cursor() = 0;
    // Makes the level controller (the last thing the data loading makes).
    virtual void CreateGameplay() = 0;
    // The level controller prepares its resources; nothing without one.
    virtual void PrepareGameplay() = 0;
    virtual void PlayMusic() = 0;
};

// The resources the loading reads by these names.
constexpr const char* kFontsResource = "data/share/font fonts.xml";
constexpr const char* kStringsResource = "strings.xml";
constexpr const char* kSoundResource = "data/share/main/other sound.xml";
constexpr const char* kEffectsResource = "data/share/fx fx.xml";
constexpr const char* kShopResource = "data/share/main/other shop_items.xml";
constexpr const char* kCursorResource = "data/share/main/other gCursor.xml";

// The command-line key of a level started instead of the title (a pack
// folder, "/" and a level file).
constexpr const char* kLevelArgument = "level";
// The name of the profile a first start makes by itself.
constexpr const wchar_t* kDefaultPlayerName = L"player";

// Fills the services and the game object from the data files in their fixed
// order (profiles, fonts, strings, sounds, effects, shop, ads, packs,
// trophies, leaderboards, profile template, current profile, tutorial, ad
// delegate, cursor, window list, level controller, music). Without saved
// profiles, the current profile is a new default one, saved at once, when
// the edition sets "default_player" or a level is asked for on the command
// line. A required XML file that is missing or broken ends the program with
// its message (CheckXmlLoaded). False, with the step and its file in the
// trace, when the fonts, trophies, cursor or window list do not load. Runs
// on the loading thread.
bool LoadGameData(gcGameDataTarget& game, gcLoadTrace& trace);

// The title windows opened without showing: "window_background", "title",
// "title_top", "title_logo", "options", "title_exit", "player_list", after
// the effects' and the cursor's textures and closing every open window.
// Always true.
bool LoadTitleWindows(gcGameDataTarget& game, gcLoadTrace& trace);

// The level controller's resources, the tutorial's, and the "packs" window.
void LoadPlayScreens(gcGameDataTarget& game, gcLoadTrace& trace);
