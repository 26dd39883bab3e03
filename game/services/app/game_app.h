#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/services/app/app_services.h"
#include "game/services/editions/editions.h"

class gPlayer_Solitaire;
struct ZS_TROPHY_VALUE;
namespace ZOR {
class gPlist;
}

// The game's service locator: one object that holds the game's services,
// the current profile and the play-mode switch, and hands them out. The
// game's start-up installs the services (all null until then) and its
// shutdown takes them out again; the locator never owns them.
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

    gcApp(const gcApp&) = delete;
    gcApp& operator=(const gcApp&) = delete;

private:
    gcApp() = default;

    gcAppServices services_;
    gPlayer_Solitaire* player_ = nullptr;
    bool chainMode_ = false;
    bool firstRun_ = false;
    ZCEditions editions_;
    std::map<int32_t, std::string> cardFaces_;
};
