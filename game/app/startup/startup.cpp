/*
 * Takes the program from its entry through loading and running to exit, by way of callbacks put
 * into the application's slots. OnAppInit mounts the resources, sets up the services and starts
 * the loading screen, whose thread runs OnLoadingDone. OnAppFrame then watches that thread from
 * the main one: a negative exit code ends the process, and a finished screen is replaced by the
 * running game. The application state steers the frame and input callbacks, so the game gets no
 * input from them before loading has ended. OnAppExit takes everything down again.
 */
#include "game/app/startup/startup.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include <pugixml.hpp>

#include "engine/core/delegate.h"
#include "engine/core/file_system.h"
#include "engine/core/plist_error.h"
#include "engine/core/property_map.h"
#include "engine/core/resource_manager.h"
#include "engine/graphics/localization.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/app_callbacks.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/main_window.h"
#include "engine/platform/app/message_box.h"
#include "engine/platform/app/process_exit.h"
#include "engine/platform/app/system_services.h"
#include "engine/platform/render/render.h"
#include "engine/platform/sound/sound_library.h"
#include "game/app/archive/archive_password.h"
#include "game/app/loading/load_trace.h"
#include "game/app/loading/loading_screen.h"
#include "game/app/startup/frame_hook.h"
#include "game/app/startup/startup_game.h"
#include "game/services/app/game_app.h"
#include "game/services/players/player_list.h"
#include "game/services/players/player_solitaire.h"

// Goes from 0 to 1 once, in OnAppFrame, after OnLoadingFinished has run.
int32_t gAppState = 0;
gcLoadingScreen* gLoadingScreen = nullptr;

namespace {

constexpr const char* kSettingsName = "game.plist";
constexpr const char* kResourceList = "data/share/main/other resource_list.xml";
constexpr float kDefaultVolume = 0.8f;
// Must stay negative: OnAppFrame takes a thread exit code below zero as a failed load.
constexpr int32_t kLoadFailed = -112;

// The folders mounted before the game's own list, in this order; unmounted
// in the opposite order at exit.
const char* const kMounts[] = {"", "data", "data/share/main/other", "data/share/image/gui",
                               "data/share/image/title"};

gcStartupGameAccess gGameAccess = nullptr;
gcFrameHook gFrameHook = nullptr;
// Filled by the loading stages and read by EndFailedLoad for the message.
gcLoadTrace gTrace;
int64_t gFrames = 0;
int64_t gRunningFrames = 0;
// Written by the loading thread as it ends, read by the main thread.
std::atomic<int32_t> gLoadingMilliseconds{-1};

ZCDelegate* Make(ZCDelegate::Function function) { return ZCDelegate::Create(function, nullptr, 0); }

// Fills the update slot with a plain answer, since OnAppFrame does both the updating and the
// drawing from the render slot.
int AnswerOne(intptr_t) { return 1; }

// Every slot the start-up fills, with the entry slot last: all are deleted
// and cleared at exit.
ZCDelegate** const kSlots[] = {&OnUpdate,  &OnRender,      &OnInit, &OnKeyDown, &OnKeyUp, &OnPointerMove,
                               &OnExit,    &OnQuitRequest, &OnResume, &OnPause, &OnEntry};

void DrawBars() { gcApp::Instance().DrawEars(); }

// A failed load, seen on the main thread once the loading thread has ended:
// the player is told what failed and the process ends with status 1. The
// loading thread has ended, so nothing is being written any more.
[[noreturn]] void EndFailedLoad(int32_t code) {
    const std::string text = "The game data could not be loaded (" + gcLoadTrace::Describe(gTrace.Get()) +
                             "; code " + std::to_string(code) + ").";
    ShowMessageBox("Error", text.c_str(), gMainWindow != nullptr ? gMainWindow->GetHandle() : nullptr);
    EndProcess(kLoadFailedStatus);
}

// The flag tells a missing key from one given with an empty value, as both return an empty string.
std::string CommandLineLevel(bool& present) {
    present = gCommandLine != nullptr && gCommandLine->Has(kLevelArgument);
    return present ? gCommandLine->Get(kLevelArgument).GetString() : std::string();
}

// The loading stages, with errors of the readers (a damaged property list
// in the template or the counters) turned into a failed load.
int32_t RunLoading(ZOR::ZC_LOADER* loader) {
    const auto begin = std::chrono::steady_clock::now();
    // Fetched before any stage, because all of them are calls on this object.
    gcStartupGame* game = GetStartupGame();
    if (game == nullptr) {
        gTrace.Fail("there is no game object");
        return kLoadFailed;
    }
    loader->SetProgress(10);
    if (!game->LoadGameData(gTrace)) return kLoadFailed;
    if (!game->LoadTitleWindows(gTrace)) return kLoadFailed;
    game->LoadPlayScreens(gTrace);
    gTrace.Begin(21, "first screen");
    if (ZCWindowManager* windows = gcApp::Instance().GetWindows()) windows->RefreshAll();
    bool hasLevel = false;
    const std::string level = CommandLineLevel(hasLevel);
    // The level is tried only when the key is present. Both a missing key and a level that fails
    // to start lead to the title, so a first screen is asked for either way.
    const bool levelShown = hasLevel && game->StartLevelByPath(level);
    if (!levelShown) {
        if (hasLevel) {
            std::fprintf(stderr, "The level \"%s\" given with -level could not be loaded; showing the title.\n",
                         level.c_str());
        }
        game->ShowTitle(true);
    }
    gLoadingMilliseconds.store(static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count()));
    // Comes last because 100 lets the main thread update and draw the window manager once the
    // splashes are through. Reported earlier, both threads could work on the windows at the same
    // time.
    loader->SetProgress(100);
    return 1;
}

}  // namespace

void SetStartupGameAccess(gcStartupGameAccess access) { gGameAccess = access; }
gcStartupGame* GetStartupGame() { return gGameAccess != nullptr ? gGameAccess() : nullptr; }
void SetStartupFrameHook(gcFrameHook hook) { gFrameHook = hook; }
gcLoadTrace& GetLoadTrace() { return gTrace; }
int32_t GetLoadingMilliseconds() { return gLoadingMilliseconds.load(); }

// Fills the slots before Init and Run, so that the callbacks are in place when the application
// starts working.
int StartApplication(intptr_t) {
    gApplication = ZCApplication::Instance();
    OnUpdate = Make(AnswerOne);
    OnRender = Make(OnAppFrame);
    OnInit = Make(OnAppInit);
    OnKeyDown = Make(OnAppPointerDown);
    OnKeyUp = Make(OnAppPointerUp);
    OnPointerMove = Make(OnAppPointerMove);
    OnExit = Make(OnAppExit);
    // A delegate already in this slot is deleted before it is replaced; deleting null does
    // nothing.
    delete OnQuitRequest;
    OnQuitRequest = Make(OnAppQuitRequest);
    OnResume = Make(OnAppResume);
    OnPause = Make(OnAppPause);
    if (gApplication->Init("") < 0) return kApplicationFailed;
    gApplication->Run();
    return kApplicationFinished;
}

int OnAppInit(intptr_t) {
    gApplication->updateLimit = 60;
    gApplication->renderLimit = 60;
    gRender->SetClearColor(0xFF000000u);
    // Handed over before the first mount, so that it is already set when the folders below are
    // loaded.
    gResourceManager->SetArchivePassword(ReadArchivePassword(ZCFileSystem::Instance()->GetAppFolder()));
    for (const char* name : kMounts) gResourceManager->Load(name);
    gcApp& app = gcApp::Instance();
    // A failure from here on returns a negative code before any loading screen or thread exists.
    if (!app.Init(kSettingsName)) return kLoadFailed;
    if (GetStartupGame() == nullptr) {
        ShowMessageBox("Error", "The game object could not be made.");
        return kLoadFailed;
    }
    if (!app.LoadResourceList(kResourceList)) {
        const std::string text = "The resource list \"" + std::string(kResourceList) +
                                 "\" or the language folder \"" + app.GetLanguageFolder() + "\" is missing.";
        ShowMessageBox("Error", text.c_str());
        return kLoadFailed;
    }
    gcLoadingScreen::SetBarsFunction(DrawBars);
    // Despite its name, OnLoadingDone is the loading work itself. The textures are loaded before
    // Start, so the screen has its pictures ready when the loading thread begins.
    gLoadingScreen = new gcLoadingScreen(OnLoadingDone);
    gLoadingScreen->StartSprites();
    gLoadingScreen->Start();
    return 1;
}

// Turns every exception into a failed load, so that none leaves the loading function. Fail changes
// only the reason, so the trace still names the step and file that were current when the exception
// was thrown. The property list handler stands first to give its errors their own prefix.
int32_t OnLoadingDone(ZOR::ZC_LOADER* loader) {
    try {
        return RunLoading(loader);
    } catch (const PlistError& error) {
        gTrace.Fail(std::string("damaged property list: ") + error.what());
    } catch (const std::exception& error) {
        gTrace.Fail(error.what());
    } catch (...) {
        gTrace.Fail("unknown error");
    }
    return kLoadFailed;
}

namespace {

// The hook gets a fresh copy of the state at each call, so the two calls of one frame can differ:
// in the frame that ends loading, Begin reports state 0 and End reports state 1 with no loading
// screen.
void CallFrameHook(gcFramePhase phase) {
    if (gFrameHook == nullptr) return;
    gcFrameInfo info;
    info.phase = phase;
    info.appState = gAppState;
    info.loading = gLoadingScreen;
    info.frame = gFrames;
    info.runningFrame = gRunningFrames;
    gFrameHook(info);
}

}  // namespace

int OnAppFrame(intptr_t) {
    ++gFrames;
    // The frame that ends loading still counts as a loading frame. If loading ends in frame 300,
    // its running number is 0 and frame 301 gets number 1.
    if (gAppState != 0) ++gRunningFrames;
    CallFrameHook(gcFramePhase::Begin);
    if (gAppState == 0) {
        if (gLoadingScreen != nullptr) {
            // Checked before the screen is updated or drawn. EndFailedLoad does not return, so the
            // code below runs only without a failure.
            const int32_t code = gLoadingScreen->GetThreadExitCode();
            if (code < 0) EndFailedLoad(code);
            gLoadingScreen->Update();
            gLoadingScreen->Render();
            if (gLoadingScreen->IsDone()) {
                // Runs while the state is still 0 and the screen still exists; the game's own
                // frames start with the next callback.
                OnLoadingFinished();
                gAppState = 1;
                gLoadingScreen->StopSprites();
                delete gLoadingScreen;  // waits for the loading thread's last steps
                // Also tells OnAppExit that loading is over, so a later close goes through the
                // full teardown.
                gLoadingScreen = nullptr;
            }
        }
    } else {
        gcApp& app = gcApp::Instance();
        if (gcStartupGame* game = GetStartupGame()) {
            game->Update();
            if (ZCSoundLibrary* sounds = app.GetSounds()) sounds->Update();
            game->Render();
        }
        // Drawn last, over the game's picture, and also when there is no game object.
        app.DrawEars();
    }
    CallFrameHook(gcFramePhase::End);
    return 1;
}

int OnLoadingFinished() {
    gcApp& app = gcApp::Instance();
    if (gcStartupGame* game = GetStartupGame()) {
        // The selection's option reactions (window mode, cursor) run here on
        // the main thread; on the loading thread they left SDL and GL alone.
        game->SelectPlayer(app.GetPlayers() != nullptr ? app.GetPlayers()->GetCurrent() : nullptr);
    }
    // The edition holds the key of a string, not the title text itself. An empty key, or a missing
    // window or string table, leaves the title as it was.
    const std::string key = app.GetEdition().GetString("window_title");
    if (gMainWindow != nullptr && app.GetStrings() != nullptr && !key.empty()) {
        gMainWindow->SetTitle(pugi::as_utf8(app.GetStrings()->TranslateWide(key)));
    }
    return 1;
}

int OnAppPointerDown(intptr_t key) {
    // While loading, the key is ignored and any press skips a splash; the game gets presses only
    // once it is running.
    if (gAppState == 0) {
        if (gLoadingScreen != nullptr) gLoadingScreen->SkipSplash();
    } else if (gcStartupGame* game = GetStartupGame()) {
        game->OnPointerDown(static_cast<int>(key));
    }
    return 1;
}

int OnAppPointerUp(intptr_t key) {
    if (gAppState != 0) {
        if (gcStartupGame* game = GetStartupGame()) game->OnPointerUp(static_cast<int>(key));
    }
    return 1;
}

int OnAppPointerMove(intptr_t) {
    if (gAppState != 0) {
        if (gcStartupGame* game = GetStartupGame()) game->OnPointerMove();
    }
    return 1;
}

// Mutes through the group volumes alone and leaves the player's settings untouched, so OnAppResume
// can read them back. While loading, it returns 1 without reaching for the sound library.
int OnAppPause(intptr_t) {
    if (GetStartupGame() == nullptr) return 0;
    if (gAppState == 0) return 1;
    if (ZCSoundLibrary* sounds = gcApp::Instance().GetSounds()) {
        sounds->SetGroupVolume("music", 0.0f);
        sounds->SetGroupVolume("sounds", 0.0f);
    }
    return 0;
}

int OnAppResume(intptr_t) {
    if (GetStartupGame() == nullptr) return 0;
    if (gAppState == 0) return 1;
    gcApp& app = gcApp::Instance();
    // Used when there is no current player to take the volumes from; otherwise both are replaced
    // below.
    float music = kDefaultVolume;
    float sound = kDefaultVolume;
    if (gPlayer_Solitaire* player = app.GetPlayer()) {
        music = player->GetMusicVolume();
        sound = player->GetSoundVolume();
    }
    if (ZCSoundLibrary* sounds = app.GetSounds()) {
        sounds->SetGroupVolume("music", music);
        sounds->SetGroupVolume("sounds", sound);
    }
    return 0;
}

int OnAppQuitRequest(intptr_t) {
    // Only lowers the flag; the teardown is left to OnAppExit.
    gApplication->running = false;
    return 1;
}

int OnAppExit(intptr_t) {
    // A close while loading: nothing is torn down or saved; the loading
    // thread may still write, and every file it writes is replaced whole.
    if (gLoadingScreen != nullptr && !gLoadingScreen->IsDone()) return 1;
    gcApp& app = gcApp::Instance();
    if (gcStartupGame* game = GetStartupGame()) {
        // The level ends before the game exits, and both come before Shutdown because the game's
        // objects still use the services while they leave.
        game->EndGameplay();
        game->Exit();
    }
    app.Shutdown();
    if (gResourceManager != nullptr) {
        gResourceManager->Cleanup();
        app.UnloadResourceFolders();
        // The folders from the resource list have gone by now, and the first mounts follow from
        // the back: with five entries the index runs from 4 to 0. It is signed so that it can drop
        // below 0 and end the loop.
        for (int i = static_cast<int>(sizeof(kMounts) / sizeof(kMounts[0])) - 1; i >= 0; --i) {
            gResourceManager->Unload(kMounts[i]);
        }
        gResourceManager->Cleanup();
    }
    const std::string folder = ZCFileSystem::Instance()->GetAppFolder();
    // Each key may name a file to open as the program closes; an empty value opens nothing. The
    // name is appended to the folder as it is, with no separator added.
    for (const char* key : {"url_file", "exe_file"}) {
        const std::string file = app.GetEdition().GetString(key);
        if (!file.empty()) OpenWithShell(folder + file);
    }
    ZCApplication::Instance()->Shutdown();
    // The table holds the addresses of the slots, so the global pointers themselves are cleared
    // and not just copies of them.
    for (ZCDelegate** slot : kSlots) {
        delete *slot;
        *slot = nullptr;
    }
    return 1;
}
