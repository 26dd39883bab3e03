// The game's entry point. The engine's application runs the program: this
// file registers the game's start-up in the application's entry slot, and
// hands the command line to the engine.
#include "engine/platform/app/application.h"
#include "game/app/startup/startup.h"
#include "game/program/game_program.h"

namespace {

[[maybe_unused]] const bool kRegistered = (RegisterApplication(StartApplication), true);

}  // namespace

int main(int argc, char** argv) { RunGameProgram(argc, argv); }
