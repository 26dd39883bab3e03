// The fade from the packs screen to the levels screen and back in the
// running game on the engine's renderer (llvmpipe in CI): the game program
// started in this process (support/running_game.h) with a profile that has
// played every level of the first pack, the packs reached from the title
// through the mode choice. Each iteration presses the first pack's tile
// inside a frame and runs the frames of the fade to black and the levels'
// show (the levels screen loads its grid's textures and fills every tile at
// its show), then presses the levels' back button and runs the frames of the
// fade back until the packs are shown again. The iteration's time is its
// longest frame (wall); the goal is under 1/60 s.
//
// Counters per frame, in milliseconds (support/frame_counters.h), over both
// ways: main_cpu_ms, wall_ms, process_cpu_ms, draw_calls, longest_wall_ms,
// max_main_cpu_ms and max_process_cpu_ms; each way's own longest frame
// (to_levels_longest_ms, to_packs_longest_ms), frames (to_levels_frames,
// to_packs_frames) and largest main-thread CPU time of a frame
// (to_levels_max_main_cpu_ms, to_packs_max_main_cpu_ms); and
// first_round_longest_ms, the longest frame of an untimed first round (which
// also compiles the driver's shaders for the levels screen).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_manager.h"
#include "game/app/game/game.h"
#include "game/screens/levels/levels_window.h"
#include "game/screens/mode/game_mode_window.h"
#include "game/screens/packs/packs_window.h"
#include "game/screens/title/title_window.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/catalogue/pack_info.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/progress/level_info.h"
#include "game/services/progress/pack_progress.h"
#include "support/frame_counters.h"
#include "support/running_game.h"

namespace {

template <class T>
T* Find(const char* name) {
    auto* window = dynamic_cast<T*>(RunningGame::Get().Windows().FindWindow(name));
    if (window == nullptr) throw std::runtime_error(std::string("no window ") + name);
    return window;
}

// Every level of the first pack open with two results, in the normal mode.
void PlayFirstPack() {
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    const gPackInfo* pack = gcApp::Instance().GetLevelManager()->GetPack(0);
    if (player == nullptr || pack == nullptr) throw std::runtime_error("no profile or no pack");
    player->OpenPack(pack->GetName(), PACKS_EASY);
    gPackProgress* progress = player->FindPackProgress(pack->GetName(), PACKS_EASY);
    progress->GetLevels().clear();
    for (int32_t level = 0; level < pack->GetLevelCount(); ++level) {
        gLevelInfo record;
        record.SetOpen(true);
        record.GetProgress() = {1250, 900};
        progress->GetLevels().push_back(record);
    }
    progress->SetLastLevel(pack->GetLevelCount() - 1);
}

// The packs shown from the title through the mode choice; made once.
RunningGame& Packs() {
    static RunningGame& game = []() -> RunningGame& {
        RunningGame& running = RunningGame::Get();
        running.MakePlayer(L"Bench");
        PlayFirstPack();
        Find<SG_WINDOW_TITLE>("title")->OnButton(SG_WINDOW_TITLE::ID_PLAY);
        running.Settle();
        Find<SG_WINDOW_GAME_MODE>("mode_select")->OnButton(SG_WINDOW_GAME_MODE::ID_NORMAL);
        running.Settle();
        if (running.Visible("packs") == nullptr) throw std::runtime_error("the packs are not shown");
        return running;
    }();
    return game;
}

void PressFirstPack(void* packs) {
    auto* window = static_cast<gcWindow_Pack*>(packs);
    window->OnItemClicked(window->GetPages().GetItems().at(0));
}

void PressBack(void* levels) { static_cast<SG_WINDOW_LEVEL*>(levels)->OnButton(SG_WINDOW_LEVEL::ID_BACK); }

// The frame of the press, then frames until the target is shown, the black
// screen gone and no window in a transition (at most ten seconds of game
// time). False when the target never settled.
bool Fade(FrameTally& tally, void (*press)(void*), void* window, const char* target) {
    RunningGame& game = RunningGame::Get();
    tally.Add(game.Frame(press, window));
    for (float spent = 0.0f; spent < 10.0f; spent += RunningGame::kFrameTime) {
        if (game.Visible(target) != nullptr && game.Visible(SG_WINDOW_LEVEL::kBlackWindow) == nullptr &&
            !game.AnyInTransition()) {
            return true;
        }
        tally.Add(game.Frame());
    }
    return false;
}

void BM_PacksLevelsFade(benchmark::State& state) {
    RunningGame& game = Packs();
    auto* packs = Find<gcWindow_Pack>("packs");
    auto* levels = Find<SG_WINDOW_LEVEL>("levels");
    // One round first, untimed: the renderer's first draws of a state
    // compile the driver's shaders.
    FrameTally firstToLevels;
    FrameTally firstToPacks;
    if (!Fade(firstToLevels, &PressFirstPack, packs, "levels") || !Fade(firstToPacks, &PressBack, levels, "packs")) {
        state.SkipWithError("the fade did not end on its screen");
        return;
    }
    game.Frames(2);
    FrameTally all;
    FrameTally toLevelsAll;
    FrameTally toPacksAll;
    double toLevelsLongest = 0.0;
    double toPacksLongest = 0.0;
    for (auto _ : state) {
        FrameTally toLevels;
        FrameTally toPacks;
        if (!Fade(toLevels, &PressFirstPack, packs, "levels") || !Fade(toPacks, &PressBack, levels, "packs")) {
            state.SkipWithError("the fade did not end on its screen");
            return;
        }
        state.SetIterationTime(std::max(toLevels.longest.wallMs, toPacks.longest.wallMs) / 1000.0);
        toLevelsLongest = std::max(toLevelsLongest, toLevels.longest.wallMs);
        toPacksLongest = std::max(toPacksLongest, toPacks.longest.wallMs);
        toLevelsAll.Add(toLevels);
        toPacksAll.Add(toPacks);
        all.Add(toLevels);
        all.Add(toPacks);
        game.Frames(2);
    }
    ReportFrames(state, all);
    const double fades = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["to_levels_longest_ms"] = toLevelsLongest;
    state.counters["to_packs_longest_ms"] = toPacksLongest;
    state.counters["to_levels_frames"] = toLevelsAll.frames / fades;
    state.counters["to_packs_frames"] = toPacksAll.frames / fades;
    state.counters["to_levels_max_main_cpu_ms"] = toLevelsAll.maxMainCpuMs;
    state.counters["to_packs_max_main_cpu_ms"] = toPacksAll.maxMainCpuMs;
    state.counters["first_round_longest_ms"] = std::max(firstToLevels.longest.wallMs, firstToPacks.longest.wallMs);
}
BENCHMARK(BM_PacksLevelsFade)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) { RunGameBenchmarks(argc, argv); }
