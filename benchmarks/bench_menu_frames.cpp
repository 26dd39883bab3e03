// Frames of the title, the options and the shop in the running game on the
// engine's renderer (llvmpipe in CI): the game program started in this
// process with a profile made (support/running_game.h), each screen opened
// from the title as its button does, its show over, then one frame of the
// main loop per iteration (the game object's Update and Render, the
// present). The goal is a frame under 1/60 s.
//
// BM_ShopOpen times the opening itself: the shop reloads its tiles at every
// show, so each iteration presses the title's shop button inside a frame and
// runs the frames of the shop's show transition; the iteration's time is its
// longest frame (wall). The shop is closed again between iterations.
//
// Counters per frame, in milliseconds (support/frame_counters.h): main_cpu_ms,
// wall_ms, process_cpu_ms, draw_calls, longest_wall_ms, max_main_cpu_ms and
// max_process_cpu_ms; BM_ShopOpen adds open_frames, the frames of one
// opening, and first_open_longest_ms, the longest frame of an untimed first
// opening (run alone, with --benchmark_filter=ShopOpen, that one also
// compiles the driver's shaders for the shop).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_manager.h"
#include "game/app/game/game.h"
#include "game/screens/options/options_window.h"
#include "game/screens/shop/shop_window.h"
#include "game/screens/title/title_window.h"
#include "support/frame_counters.h"
#include "support/running_game.h"

namespace {

RunningGame& Game() {
    static RunningGame& game = [] () -> RunningGame& {
        RunningGame& running = RunningGame::Get();
        running.MakePlayer(L"Bench");
        return running;
    }();
    return game;
}

template <class T>
T* Find(const char* name) {
    auto* window = dynamic_cast<T*>(Game().Windows().FindWindow(name));
    if (window == nullptr) throw std::runtime_error(std::string("no window ") + name);
    return window;
}

// The title shown and settled.
SG_WINDOW_TITLE* Title() {
    RunningGame& game = Game();
    if (game.Visible("title") == nullptr) game.Game().ShowTitle(false);
    game.Settle();
    return Find<SG_WINDOW_TITLE>("title");
}

void PressTitleButton(int32_t id) { Title()->OnButton(id); }

// Frames of a settled screen.
void MeasureFrames(benchmark::State& state, const char* screen) {
    RunningGame& game = Game();
    game.Settle();
    if (game.Visible(screen) == nullptr) {
        state.SkipWithError((std::string(screen) + " is not shown").c_str());
        return;
    }
    FrameTally tally;
    for (auto _ : state) tally.Add(game.Frame());
    ReportFrames(state, tally);
}

void BM_TitleFrame(benchmark::State& state) {
    Title();
    MeasureFrames(state, "title");
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_OptionsFrame(benchmark::State& state) {
    PressTitleButton(SG_WINDOW_TITLE::ID_OPTIONS);
    MeasureFrames(state, "options");
    Find<SG_WINDOW_OPTIONS>("options")->OnButton(SG_WINDOW_OPTIONS::ID_CANCEL);
    Game().Settle();
}
BENCHMARK(BM_OptionsFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_ShopFrame(benchmark::State& state) {
    PressTitleButton(SG_WINDOW_TITLE::ID_SHOP);
    MeasureFrames(state, "shop");
    Find<SG_WINDOW_SHOP>("shop")->OnButton(SG_WINDOW_SHOP::ID_CLOSE);
    Game().Settle();
}
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void PressShop(void* title) { static_cast<SG_WINDOW_TITLE*>(title)->OnButton(SG_WINDOW_TITLE::ID_SHOP); }

// The frame of the press on the title's shop button, then the frames of
// the shop's show transition; the shop is closed again afterwards and the
// title settled. False when the shop did not show.
bool OpenShop(FrameTally& opening) {
    RunningGame& game = Game();
    SG_WINDOW_TITLE* title = Title();
    opening.Add(game.Frame(&PressShop, title));
    const ZCWindow* shop = nullptr;
    for (float spent = 0.0f; spent < 10.0f; spent += RunningGame::kFrameTime) {
        shop = game.Visible("shop");
        if (shop != nullptr && !shop->IsInTransition()) break;
        opening.Add(game.Frame());
    }
    if (shop == nullptr) return false;
    Find<SG_WINDOW_SHOP>("shop")->OnButton(SG_WINDOW_SHOP::ID_CLOSE);
    game.Settle();
    return true;
}

void BM_ShopOpen(benchmark::State& state) {
    // One opening first, untimed: the renderer's first draws of a state
    // compile the driver's shaders.
    FrameTally first;
    if (!OpenShop(first)) {
        state.SkipWithError("the shop did not show");
        return;
    }
    FrameTally all;
    for (auto _ : state) {
        FrameTally opening;
        if (!OpenShop(opening)) {
            state.SkipWithError("the shop did not show");
            return;
        }
        state.SetIterationTime(opening.longest.wallMs / 1000.0);
        all.Add(opening);
    }
    ReportFrames(state, all);
    const double opens = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["open_frames"] = all.frames / opens;
    state.counters["first_open_longest_ms"] = first.longest.wallMs;
}
BENCHMARK(BM_ShopOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) { RunGameBenchmarks(argc, argv); }
