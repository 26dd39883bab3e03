#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/plist.h"
#include "engine/core/point.h"
#include "engine/core/vector2.h"
#include "game/services/app/app_services.h"
#include "game/services/editions/editions.h"

class gPlayer_Solitaire;
class ZCWindow;
struct ZS_TROPHY_VALUE;
namespace pugi {
class xml_document;
}
namespace ZOR {
class G_SPRITE;
}

// The game's service locator: one object that holds the game's services,
// the current profile and the play-mode switch, and hands them out. Init
// creates the services in a fixed order and Shutdown deletes them; tests may
// install services of their own with SetServices instead (the locator then
// does not own them). It also owns the game's settings (the shipped
// "game.plist" with the user's "fullscreen" and "player_hash" over it), the
// edition, the resource folders of "resource_list.xml" and the language, the
// display mode with its letterbox bars, and the card-face table.
//
// The accessors are read by the loading thread while the game data load and
// by the main thread; the service pointers do not change between start-up
// and shutdown, so nothing is locked.
class gcApp {
public:
    static gcApp& Instance();

    // Puts every service in place at once (the start-up, and tests).
    // Answers the services that were in place.
    gcAppServices SetServices(const gcAppServices& services);
    const gcAppServices& GetServices() const { return services_; }

    ZCLeaderboards* GetLeaderboards() const { return services_.leaderboards; }
    gLevelManager* GetLevelManager() const { return services_.levelManager; }
    ZCSoundLibrary* GetSounds() const { return services_.sounds; }
    gListenerList* GetListeners() const { return services_.listeners; }
    ZCTrophyManager* GetTrophies() const { return services_.trophies; }
    ZCLocalization* GetStrings() const { return services_.strings; }
    ZCPlayerList* GetPlayers() const { return services_.players; }
    ZCWindowManager* GetWindows() const { return services_.windows; }
    ZCFontManager* GetFonts() const { return services_.fonts; }
    ZCTutorial* GetTutorial() const { return services_.tutorial; }
    gcGameInterface* GetGame() const { return services_.game; }
    ZCEffectLibrary* GetEffects() const { return services_.effects; }

    // The current profile; null until one is made current. The profile
    // list's current profile and this one are kept equal by the game
    // object's select.
    gPlayer_Solitaire* GetPlayer() const { return player_; }
    void SetPlayer(gPlayer_Solitaire* player) { player_ = player; }

    // The process's editions and the selected edition's keys.
    ZCEditions& GetEditions() { return editions_; }
    const ZOR::gPlist& GetEdition() const { return editions_.GetSelected(); }

    // The edition key "chain", fixed for the run by the start-up.
    bool IsChainMode() const { return chainMode_; }
    void SetChainMode(bool chain) { chainMode_ = chain; }
    // True when no user settings could be read at start-up.
    bool IsFirstRun() const { return firstRun_; }
    void SetFirstRun(bool firstRun) { firstRun_ = firstRun; }

    // A value for a trophy during play: when it achieves the trophy, the
    // game object shows it, and with a current profile the trophy's bonus
    // (when positive) goes to "player_money" and the profiles are saved.
    // False when nothing was achieved (no trophies, no such trophy, already
    // achieved, or not met).
    bool AwardTrophy(const std::string& name, const ZS_TROPHY_VALUE& value);

    // The platform code: 0 on the desktop.
    int GetPlatform() const;
    // False on the desktop.
    bool IsTouchPlatform() const { return false; }

    // The card-face texture name of a face id; the empty text for an id the
    // table does not hold (the face loader then gets the default texture).
    std::string GetCardFaceFile(int32_t id) const;
    void SetCardFaceFile(int32_t id, const std::string& file);
    void ClearCardFaceFiles() { cardFaces_.clear(); }

    // Where the profiles and user settings are saved: the application-data
    // folder, the edition's "company" and "product", each followed by "/".
    // The empty text when the system has no application-data folder (then
    // nothing is saved, never into a folder at the file-system root).
    std::string GetSaveFolder() const;

    // --- initialisation and shutdown (main thread) -------------------------

    // Makes the game object, service 11; it lives in a higher layer, so the
    // program hands its maker in before Init. Without one there is no game
    // object.
    using GameFactory = gcGameInterface* (*)();
    void SetGameFactory(GameFactory factory) { gameFactory_ = factory; }
    // The window manager's class factory (the game's window factory).
    using WindowFactory = ZCWindow* (*)(const pugi::xml_document& document);
    void SetWindowFactory(WindowFactory factory) { windowFactory_ = factory; }

    // Creates the services, reads the shipped settings of that resource
    // name, selects their edition, loads the letterbox bars, overlays the
    // user's settings, sets the display mode, reads the card faces, starts
    // the game-centre service and writes the settings. False, after telling
    // the user, when the shipped settings are missing or damaged or the
    // edition is unknown; Shutdown then still cleans up.
    bool Init(const char* settingsName);
    // Mounts every entry of the resource list that can be mounted, then the
    // language folder "data/" + "lang"; false when the list or the language
    // folder is missing.
    bool LoadResourceList(const char* resourceName);
    // Unmounts the folders of the resource list and the language folder.
    void UnloadResourceFolders();
    // Deletes the bar sprites and the services Init created, in a fixed
    // order; the current profile is cleared with them.
    void Shutdown();

    // --- settings ----------------------------------------------------------

    // Reads "fullscreen" and "player_hash" from the user's settings file of
    // that name in the save folder. False for a missing file (a first run)
    // and for a damaged one, which is first set aside as name +
    // ".damaged-" + UTC time with one message.
    bool LoadUserSettings(const char* fileName);
    // Writes the whole settings list to the save folder's "game.plist"
    // (root "root", tab indents, UTF-8 byte-order mark and declaration),
    // replacing the old file only once the new one is complete. False when
    // nothing was written; a failure is told once a run, the old file kept.
    bool SaveSettings();

    const ZOR::gPlist& GetSettings() const { return settings_; }
    ZOR::gPlist& GetSettings() { return settings_; }
    // Settings "fullscreen". Setting it does not switch the window;
    // ApplyWindowMode does.
    bool IsFullscreen() const { return settings_.GetBool("fullscreen"); }
    void SetFullscreen(bool fullscreen) { settings_.SetBool("fullscreen", fullscreen); }
    // Settings "player_hash", "" when absent.
    std::string GetPlayerHash() const { return settings_.GetString("player_hash"); }
    void SetPlayerHash(const std::string& hash) { settings_.SetString("player_hash", hash.c_str()); }
    // Settings "lang" and the folder of its strings, "data/" + language.
    const std::string& GetLanguage() const { return language_; }
    const std::string& GetLanguageFolder() const { return languageFolder_; }
    const std::vector<std::string>& GetAddedFolders() const { return addedFolders_; }

    // --- display -----------------------------------------------------------

    // A desktop smaller than the design size forces full screen; then the
    // display mode (design size, settings "fullscreen", desktop resolution)
    // and the bar orientation.
    void ApplyWindowMode();
    // The letterbox bars beside or above and below the picture, in full
    // screen only.
    void DrawEars();
    // The bar sprites of "ears.xml" (a missing file ends the program).
    void LoadEars();
    // The card-face table from "cards_faces.xml"; the first entry of an id wins.
    void LoadCardFaces();

    int32_t GetDesignWidth() const { return designWidth_; }
    int32_t GetDesignHeight() const { return designHeight_; }
    bool HasSideBars() const { return sideBars_; }
    bool HasTopBottomBars() const { return topBottomBars_; }
    // What DrawEars sizes the bars to for the current desktop.
    ZS_VECTOR2 GetEarTileSize() const;
    ZS_VECTOR2 GetEarLineSize() const;
    ZOR::G_SPRITE* GetEarTile() const { return earTile_; }
    ZOR::G_SPRITE* GetEarLine() const { return earLine_; }

    // Shows "window_black_screen", whose user callback 2 (run once it is
    // fully shown) becomes the function with the user value, and hides the
    // named window.
    using FadeCallback = void (*)(intptr_t user);
    void FadeToBlack(const std::string& windowName, FadeCallback function, intptr_t user);

    gcApp(const gcApp&) = delete;
    gcApp& operator=(const gcApp&) = delete;

private:
    gcApp() = default;

    void CreateServices();
    void DeleteServices();
    void DeleteEars();
    bool LoadShippedSettings(const char* settingsName);
    bool SelectEdition();
    ZS_POINT DesktopSize() const;
    // Tells the user once a run (later reports go to stderr only).
    static void ReportOnce(std::atomic<bool>& told, const std::string& text);

    GameFactory gameFactory_ = nullptr;
    WindowFactory windowFactory_ = nullptr;
    bool ownsServices_ = false;
    int32_t designWidth_ = 1024;
    int32_t designHeight_ = 768;
    bool sideBars_ = false;
    bool topBottomBars_ = false;
    ZOR::G_SPRITE* earTile_ = nullptr;
    ZOR::G_SPRITE* earLine_ = nullptr;
    ZOR::gPlist settings_;
    std::string language_;
    std::string languageFolder_;
    std::vector<std::string> addedFolders_;
    // A damaged user file that could not be moved aside: never overwritten.
    std::string keptSettingsPath_;
    std::atomic<bool> toldSaveFailed_{false};
    std::atomic<bool> toldNoFolder_{false};

    gcAppServices services_;
    gPlayer_Solitaire* player_ = nullptr;
    bool chainMode_ = false;
    bool firstRun_ = false;
    ZCEditions editions_;
    std::map<int32_t, std::string> cardFaces_;
};
