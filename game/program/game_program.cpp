#include "game/program/game_program.h"

#include "engine/core/file_system.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/process_exit.h"
#include "game/app/startup/startup_game.h"
#include "game/program/game_access.h"
#include "game/screens/factory/window_factory.h"
#include "game/services/app/game_app.h"

void PrepareGameProgram() {
    RegisterGameWindowClasses();
    gcApp::Instance().SetWindowFactory(CreateGameWindow);
    InstallGameObject();
}

void RunGameProgram(int argc, char** argv) {
    // The data lies beside the executable, wherever the game was started from.
    ZCFileSystem::ChangeToExecutableFolder();
    PrepareGameProgram();
    // The loading thread may still run at the end (the window closed while
    // loading): end without running static destructors under it.
    EndProcess(ExitStatusFor(ApplicationMain(argc, argv)));
}
