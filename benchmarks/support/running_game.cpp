/*
 * Runs the game inside the benchmark process and measures what its frames cost. The first Get
 * builds the one instance: the constructor sets the environment, fills the callback slots, starts
 * the application and draws frames until loading ends. From then on everything goes through Frame,
 * which reads three clocks around one pass of the main loop; Settle and MakePlayer are built on
 * it. The game's state lives in engine globals, so frames must be driven from one thread.
 */
#include "support/running_game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "engine/core/delegate.h"
#include "engine/core/file_system.h"
#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/app_callbacks.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"
#include "engine/platform/app/main_window.h"
#include "engine/platform/app/message_pump.h"
#include "engine/platform/app/process_exit.h"
#include "engine/platform/render/gl_api.h"
#include "engine/platform/render/render.h"
#include "game/app/game/game.h"
#include "game/app/startup/startup.h"
#include "game/program/game_program.h"
#include "game/services/app/game_app.h"
#include "game/services/players/player_solitaire.h"

namespace {

// Seconds and nanoseconds both become milliseconds: 2 s and 500000000 ns give 2500.
double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Loading frames at most before the start is given up (a minute of frames).
constexpr int kLoadingFrameLimit = 3600;

// The slot owns its delegate: the old one is deleted first, so a slot must hold null or a heap
// object nobody else frees.
void Fill(ZCDelegate*& slot, ZCDelegate::Function function) {
    delete slot;
    slot = ZCDelegate::Create(function, nullptr, 0);
}

}  // namespace

void FrameTally::Add(const FrameCost& cost) {
    ++frames;
    wallMs += cost.wallMs;
    mainCpuMs += cost.mainCpuMs;
    processCpuMs += cost.processCpuMs;
    drawCalls += cost.drawCalls;
    // The whole cost is copied, so the CPU times and draws in `longest` belong to that same frame;
    // on a tie the earlier frame stays. The maxima below are tracked apart and may come from other
    // frames.
    if (cost.wallMs > longest.wallMs) longest = cost;
    maxMainCpuMs = std::max(maxMainCpuMs, cost.mainCpuMs);
    maxProcessCpuMs = std::max(maxProcessCpuMs, cost.processCpuMs);
}

void FrameTally::Add(const FrameTally& other) {
    frames += other.frames;
    wallMs += other.wallMs;
    mainCpuMs += other.mainCpuMs;
    processCpuMs += other.processCpuMs;
    drawCalls += other.drawCalls;
    if (other.longest.wallMs > longest.wallMs) longest = other.longest;
    maxMainCpuMs = std::max(maxMainCpuMs, other.maxMainCpuMs);
    maxProcessCpuMs = std::max(maxProcessCpuMs, other.maxProcessCpuMs);
}

RunningGame& RunningGame::Get() {
    // If the constructor throws, the static stays unbuilt and the next Get tries the start again.
    static RunningGame game;
    return game;
}

void RunningGame::End(int status) {
    std::error_code ignored;
    // Removed by hand before the process ends; the error-code overload keeps a failed removal from
    // throwing, so the exit status still gets through.
    std::filesystem::remove_all(Get().home_.Path(), ignored);
    EndProcess(status);
}

RunningGame::RunningGame() {
    // A zero last argument keeps a driver the caller has already chosen. The data folder is always
    // overwritten, so that runs neither read nor change the user's own profiles.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("XDG_DATA_HOME", home_.Path().c_str(), 1);
    // The data lie beside the executable, as beside the game program.
    ZCFileSystem::ChangeToExecutableFolder();
    PrepareGameProgram();

    // The start-up's slots, as its entry fills them; the main loop is this
    // class's own.
    gApplication = ZCApplication::Instance();
    Fill(OnUpdate, [](intptr_t) { return 1; });
    Fill(OnRender, OnAppFrame);
    Fill(OnInit, OnAppInit);
    Fill(OnKeyDown, OnAppPointerDown);
    Fill(OnKeyUp, OnAppPointerUp);
    Fill(OnPointerMove, OnAppPointerMove);
    Fill(OnQuitRequest, OnAppQuitRequest);
    Fill(OnResume, OnAppResume);
    Fill(OnPause, OnAppPause);
    if (gApplication->Init("") != 1) throw std::runtime_error("the game did not start");
    gApplication->running = true;

    // Every splash skipped by a press, as a player in a hurry would.
    for (int i = 0; gAppState == 0; ++i) {
        // Checked before the frame, so exactly 3600 frames may run before the start is given up.
        if (i == kLoadingFrameLimit) throw std::runtime_error("the game data did not load");
        Frame();
        OnAppPointerDown(1);
        OnAppPointerUp(1);
    }
    // Game and Windows dereference these pointers without a check of their own, so a missing one
    // has to stop the start here.
    if (gcApp::Instance().GetGame() == nullptr || gcApp::Instance().GetWindows() == nullptr) {
        throw std::runtime_error("the game object is missing");
    }
    Settle();
}

gcGame& RunningGame::Game() { return *dynamic_cast<gcGame*>(gcApp::Instance().GetGame()); }

ZCWindowManager& RunningGame::Windows() { return *gcApp::Instance().GetWindows(); }

ZCWindow* RunningGame::Visible(const std::string& name) { return Windows().FindVisibleWindow(name); }

FrameCost RunningGame::Frame(void (*before)(void*), void* user) {
    const double wall = WallMilliseconds();
    const double mainCpu = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double processCpu = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);

    if (gFrameClock != nullptr) gFrameClock->Tick();
    gInput->AgeStates();
    PumpMessages(gInput, gMainWindow);
    // Runs after the pump and before the render step, so its effects show in this same frame and
    // its time counts in the cost.
    if (before != nullptr) before(user);
    FrameCost cost;
    if (gRender->BeginFrame() == 1) {
        // Set right before the callback, so the game advances by 1/60 s however long the frame
        // really took. When BeginFrame does not answer 1, the callback is skipped and the draw
        // count stays 0.
        gFrameDelta = kFrameTime;
        OnAppFrame(0);
        gRender->EndFrame();
        cost.drawCalls = gRender->GetDrawCounter().drawCalls;
    }
    glFinish();

    cost.wallMs = WallMilliseconds() - wall;
    cost.mainCpuMs = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - mainCpu;
    cost.processCpuMs = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processCpu;
    return cost;
}

void RunningGame::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

bool RunningGame::AnyInTransition() {
    for (const ZCWindow* window : Windows().GetVisibleWindows()) {
        if (window->IsInTransition()) return true;
    }
    return false;
}

FrameTally RunningGame::Settle(float seconds) {
    FrameTally tally;
    // A show may start a frame after the transition that asked for it.
    tally.Add(Frame());
    // The limit counts game time, not wall time: 10 s allows about 600 frames here, besides the
    // one before and the one after.
    for (float spent = 0.0f; spent < seconds && AnyInTransition(); spent += kFrameTime) tally.Add(Frame());
    tally.Add(Frame());
    return tally;
}

void RunningGame::MakePlayer(const std::wstring& name) {
    gcGame& game = Game();
    gPlayer_Solitaire* player = game.CreatePlayer(name);
    if (player == nullptr) throw std::runtime_error("no profile could be made");
    // Set before the profile is selected, so that it is already past the tutorial when it becomes
    // current.
    player->SetPassedTutorial(true);
    game.SelectPlayer(player);
    Settle();
}
