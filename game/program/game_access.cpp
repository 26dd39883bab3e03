#include "game/program/game_access.h"

#include "engine/gui/windows/window_manager.h"
#include "game/app/game/game.h"
#include "game/app/game/game_hooks.h"
#include "game/app/startup/game_startup.h"
#include "game/screens/trophy/window_trophy_get.h"
#include "game/services/app/game_app.h"

namespace {

// Made with the game object on the main thread, before the loading thread
// starts; read by both threads afterwards and never changed while they run.
gcGameStartup* gStartup = nullptr;

bool QueueTrophy(ZOR::G_TROPHY* trophy) {
    ZCWindowManager* windows = gcApp::Instance().GetWindows();
    auto* window = windows != nullptr ? dynamic_cast<gcWindow_TrophyGet*>(windows->FindWindow("trophy_get")) : nullptr;
    if (window == nullptr) return false;
    window->QueueTrophy(trophy);
    return true;
}

gcGameInterface* MakeGame() {
    auto* game = new gcGame;
    gcGameHooks hooks;
    hooks.queueTrophy = QueueTrophy;
    game->SetHooks(hooks);
    delete gStartup;
    gStartup = new gcGameStartup(*game);
    return game;
}

gcStartupGame* AccessGame() {
    // The game object is gone after the services' shutdown.
    return gcApp::Instance().GetGame() != nullptr ? gStartup : nullptr;
}

}  // namespace

void InstallGameObject() {
    gcApp::Instance().SetGameFactory(MakeGame);
    SetStartupGameAccess(AccessGame);
}
