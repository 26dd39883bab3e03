// The game's entry point. The engine's application runs the program: this
// file registers the start-up that fills the application's callback slots,
// and hands the command line to the engine. Until the game's own start-up
// exists, a PLACEHOLDER demo of the engine runs instead (game/demo): one
// window from the data set with its widgets, sounds, effects and music.
#include "engine/core/file_system.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/process_exit.h"
#include "game/demo/demo_application.h"

namespace {

[[maybe_unused]] const bool kRegistered = (RegisterApplication(demo::StartDemoApplication), true);

}  // namespace

int main(int argc, char** argv) {
    // The data lies beside the executable, wherever the game was started from.
    ZCFileSystem::ChangeToExecutableFolder();
    // The game's threads may still run at the end (a loading thread when the
    // window was closed during loading): end without running static
    // destructors under them.
    EndProcess(ExitStatusFor(ApplicationMain(argc, argv)));
}
