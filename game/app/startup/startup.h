#pragma once

#include <cstdint>

class gcLoadingScreen;
class gcLoadTrace;
namespace ZOR {
class ZC_LOADER;
}

// The game's start-up and lifecycle callbacks. `StartApplication` is the
// program's entry callback: it fills the application's slots, starts the
// engine (`OnAppInit`: limits, clear colour, the archive password, the
// resource folders, the game services, the resource list, the loading
// screen and its thread) and runs the main loop. While loading, only the
// loading screen runs on the main thread and any key or button skips a
// splash; once the loading thread has reported 100 and the splashes are
// over, the profile is selected on the main thread, the caption set, and
// the game object runs.
//
// A load that fails (a stage answering false, or an error raised on the
// loading thread) is seen on the next frame: the player is told which step
// and file failed and the process ends with status 1. A missing required
// file ends it earlier, with status 255, through the XML check.

// 0 while loading, 1 once the loading screen has finished; never goes back.
extern int32_t gAppState;
// The loading screen while loading; null afterwards.
extern gcLoadingScreen* gLoadingScreen;

// Process exit status of a failed load.
constexpr int kLoadFailedStatus = 1;

int StartApplication(intptr_t);

// The callbacks, for tests that drive them directly.
int OnAppInit(intptr_t);
int OnAppFrame(intptr_t);
int OnAppPointerDown(intptr_t key);
int OnAppPointerUp(intptr_t key);
int OnAppPointerMove(intptr_t);
int OnAppPause(intptr_t);
int OnAppResume(intptr_t);
int OnAppQuitRequest(intptr_t);
int OnAppExit(intptr_t);
int OnLoadingFinished();

// The loading function of the loading screen (loading thread): the three
// loading stages, then the command line's level or the title. Its answer is
// the thread's exit code: 1, or -112 when a stage failed or raised an error.
int32_t OnLoadingDone(ZOR::ZC_LOADER* loader);

// What the loading thread did last, and why it failed.
gcLoadTrace& GetLoadTrace();
// How long the loading function took, in milliseconds; -1 until it has
// finished without failing.
int32_t GetLoadingMilliseconds();
