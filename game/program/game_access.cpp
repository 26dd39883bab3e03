#include "game/program/game_access.h"

#include "game/app/startup/startup_game.h"

// The game object is not yet part of the program: the start-up finds none
// and tells the player.
void InstallGameObject() { SetStartupGameAccess(nullptr); }
