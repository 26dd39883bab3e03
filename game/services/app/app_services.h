#pragma once

// The game's services as the service locator hands them out. The classes of
// later services are only declared here; whoever creates a service includes
// its header. Every pointer is null until installed.
class ZCLeaderboards;
class gLevelManager;
class ZCSoundLibrary;
class gListenerList;
class ZCTrophyManager;
class ZCLocalization;
class ZCPlayerList;
class ZCWindowManager;
class ZCFontManager;
class ZCTutorial;
class gcGameInterface;
class ZCEffectLibrary;

// In creation order. The locator does not own them: the game's start-up
// creates them and its shutdown deletes them.
struct gcAppServices {
    ZCLeaderboards* leaderboards = nullptr;
    gLevelManager* levelManager = nullptr;
    ZCSoundLibrary* sounds = nullptr;
    gListenerList* listeners = nullptr;
    ZCTrophyManager* trophies = nullptr;
    ZCLocalization* strings = nullptr;
    ZCPlayerList* players = nullptr;
    ZCWindowManager* windows = nullptr;
    ZCFontManager* fonts = nullptr;
    ZCTutorial* tutorial = nullptr;
    gcGameInterface* game = nullptr;
    ZCEffectLibrary* effects = nullptr;
};
