// A frame of the running game in a level, on the engine's renderer (llvmpipe
// in CI): the game program started in this process, a profile made, the
// shipped level with the most cards started from its pack and dealt, the HUD
// over it, and the effects "particle_win" (the bonus bar's stars) and
// "pair_sprite" (the sparks of a removed pair, started again whenever it
// ends) running. Each iteration is one frame of the main loop: the game
// object's Update and Render and the present (support/running_game.h).
//
// Counters, per frame: main_cpu_ms, the main thread's own CPU time (the goal
// is under 1.67 ms, a tenth of a 60 Hz frame); wall_ms; process_cpu_ms, the
// whole process's CPU time, llvmpipe's rasteriser threads included;
// draw_calls, the GL draws; longest_wall_ms, max_main_cpu_ms and
// max_process_cpu_ms, the largest of one frame (support/frame_counters.h).
// cards is the level's card count, hud_windows the HUD windows shown,
// live_particles the two effects' particles at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/graphics/effect_library.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/particles.h"
#include "engine/gui/windows/window_manager.h"
#include "game/app/game/game.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_file.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/catalogue/pack_info.h"
#include "support/frame_counters.h"
#include "support/running_game.h"

namespace {

struct LevelChoice {
    int32_t pack = -1;
    int32_t level = -1;
    size_t cards = 0;
    std::string name;
};

// The catalogue's level with the most cards, read as the game reads it.
LevelChoice LargestLevel() {
    LevelChoice best;
    const gLevelManager* levels = gcApp::Instance().GetLevelManager();
    if (levels == nullptr) return best;
    for (int32_t p = 0; p < levels->GetPackCount(); ++p) {
        const gPackInfo* pack = levels->GetPack(p);
        for (int32_t l = 0; l < pack->GetLevelCount(); ++l) {
            const std::string name = pack->GetFolder() + " " + pack->GetLevelFile(l)->GetFileName();
            const pugi::xml_document* document = gResourceManager->GetXml(name.c_str());
            if (document == nullptr) continue;
            const auto cards = document->document_element().children("card");
            const size_t count = static_cast<size_t>(std::distance(cards.begin(), cards.end()));
            gResourceManager->Release(name.c_str());
            if (count > best.cards) best = {p, l, count, name};
        }
    }
    return best;
}

ZCEffectLibrary& Effects() {
    ZCEffectLibrary* effects = gcApp::Instance().GetEffects();
    if (effects == nullptr) throw std::runtime_error("no effects");
    return *effects;
}

int LiveParticles() {
    int live = 0;
    for (const char* name : {"particle_win", "pair_sprite"}) {
        if (ZCParticles* effect = Effects().Get(name)) live += effect->GetSystem().GetLiveCount();
    }
    return live;
}

// The level, dealt, with the stars pouring; made once.
struct LevelScene {
    LevelChoice level;
    gcGameplay* gameplay = nullptr;

    LevelScene() {
        RunningGame& game = RunningGame::Get();
        game.MakePlayer(L"Bench");
        level = LargestLevel();
        if (level.pack < 0) throw std::runtime_error("no shipped level");
        gLevelManager* levels = gcApp::Instance().GetLevelManager();
        levels->SelectPack(level.pack);
        game.Game().StartLevel(level.level, levels->GetPack(level.pack)->GetName());
        gameplay = game.Game().GetGameplay();
        if (gameplay == nullptr || !gameplay->IsLoaded()) throw std::runtime_error("the level did not load");
        for (int i = 0; i < 3000 && (gameplay->GetBoard().IsMoving() || game.AnyInTransition()); ++i) game.Frame();
        std::printf("level %s: %zu cards\n", level.name.c_str(), level.cards);
        Effects().Start("particle_win");
        if (ZCParticles* sparks = Effects().Get("pair_sprite")) sparks->SetPosition(512.0f, 384.0f);
        // The effects up to their full particle counts.
        for (int i = 0; i < 120; ++i) game.Frame(&KeepSparks);
    }

    static void KeepSparks(void*) {
        if (ZCParticles* sparks = Effects().Get("pair_sprite")) sparks->Start();
    }

    static LevelScene& Get() {
        static LevelScene scene;
        return scene;
    }
};

void BM_LevelFrame(benchmark::State& state) {
    LevelScene& scene = LevelScene::Get();
    RunningGame& game = RunningGame::Get();
    FrameTally tally;
    for (auto _ : state) tally.Add(game.Frame(&LevelScene::KeepSparks));
    ReportFrames(state, tally);
    state.counters["cards"] = static_cast<double>(scene.level.cards);
    const ZCWindowManager* hud = scene.gameplay->GetWindows().GetManager();
    state.counters["hud_windows"] = hud != nullptr ? static_cast<double>(hud->GetVisibleWindows().size()) : 0.0;
    state.counters["live_particles"] = LiveParticles();
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) { RunGameBenchmarks(argc, argv); }
