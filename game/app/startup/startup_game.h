#pragma once

#include <string>

#include "game/app/loading/game_data_loader.h"

class gPlayer_Solitaire;

// What the start-up and the lifecycle callbacks call on the game object:
// its three loading stages, the first screen, the per-frame update and
// drawing, the pointer, the profile selection and the teardown. The game
// object answers them through an adapter; tests give a fake.
class gcStartupGame {
public:
    virtual ~gcStartupGame() = default;

    // Loading thread.
    virtual bool LoadGameData(gcLoadTrace& trace) = 0;
    virtual bool LoadTitleWindows(gcLoadTrace& trace) = 0;
    virtual void LoadPlayScreens(gcLoadTrace& trace) = 0;
    virtual bool StartLevelByPath(const std::string& path) = 0;
    virtual void ShowTitle(bool first) = 0;

    // Main thread, once loading is over.
    virtual void Update() = 0;
    virtual void Render() = 0;
    virtual void OnPointerDown(int key) = 0;
    virtual void OnPointerUp(int key) = 0;
    virtual void OnPointerMove() = 0;
    virtual void SelectPlayer(gPlayer_Solitaire* player) = 0;
    virtual void EndGameplay() = 0;
    virtual void Exit() = 0;
};

// How the start-up reaches the game object: the program hands in a function
// that answers it (null while there is none, before the services exist).
using gcStartupGameAccess = gcStartupGame* (*)();
void SetStartupGameAccess(gcStartupGameAccess access);
gcStartupGame* GetStartupGame();
