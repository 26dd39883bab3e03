// The largest shipped level on the engine's renderer (llvmpipe in CI): one
// frame is the board's update (cards and piles), its drawing, the hub's
// flush and the end of the frame. Measured during the deal (cards flying
// in, the level reloaded whenever the deal is over) and at rest with a deal
// on the slots. main_cpu_ms is the main thread's own CPU time per frame (the
// goal is under 1 ms); draw_calls counts the GL draws of one frame. A third
// benchmark times the level load alone.
#include <benchmark/benchmark.h>
#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "engine/core/file_system.h"
#include "engine/core/listener_list.h"
#include "engine/core/resource_manager.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/resource_registration.h"
#include "engine/platform/render/render.h"
#include "engine/platform/render/render_window.h"
#include "game/gameplay/board/board.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"

namespace {

// The clock counts CPU time of the calling thread only, so work done on the rasteriser's threads
// is left out. Seconds and nanoseconds are both scaled to milliseconds: 2 s and 500,000 ns give
// 2000.5. Only the difference of two readings taken on the same thread has a meaning.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The window, renderer, resources, hub and board, made once.
class Table {
public:
    // Built at the first call, which comes from a benchmark's setup, before its timed loop. The
    // benchmarks share this one table, so each starts from the board the previous one left and has
    // to load the level itself.
    static Table& Get() {
        static Table table;
        return table;
    }

    // Reads the document already parsed in memory, so neither disk access nor XML parsing enters
    // the measured time.
    void LoadLevel() { board->LoadLevel(level.child("level")); }
    // The order matters: the batch is flushed before the counter is read, so draws still held in
    // it are counted, and the count is taken before EndFrame closes the frame.
    void Frame() {
        render->BeginFrame();
        render->Clear();
        board->Update();
        board->Draw();
        hub.Flush();
        render->FlushBatch();
        draws = render->GetDrawCounter().drawCalls;
        render->EndFrame();
    }
    // Runs whole frames until nothing moves. The cap of 2000 frames, about 33 s of game time at
    // 1/60 s each, keeps a board that never stops from hanging the run; reaching it raises no
    // error.
    void Settle() {
        for (int i = 0; i < 2000 && board->IsMoving(); ++i) Frame();
    }

    std::unique_ptr<ZCRender> render;
    std::unique_ptr<gcBoard> board;
    gListenerList hub;
    pugi::xml_document level;
    std::string levelName;
    size_t levelCards = 0;
    int draws = 0;

private:
    Table() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        SetRenderWindowAttributes();
        window = SDL_CreateWindow("board", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN | kRenderWindowFlags);
        render = std::make_unique<ZCRender>();
        // The window is tested first, so Init never gets a null one. Init reports success as 1.
        if (!window || render->Init(window, 0.1f, 0.0f) != 1) throw std::runtime_error("no renderer");
        RegisterResourceConverters();
        gResourceManager = &resources;
        const std::string folder = ZCFileSystem::Instance()->GetResourceFolder();
        for (const char* repository : {"data/share/main/other", "data/share/font", "data/share/image/cards"}) {
            resources.MountRepository(repository);
        }
        // The level with the most cards.
        for (const auto& pack : std::filesystem::directory_iterator(folder)) {
            // rfind with position 0 can match only at the start of the name, so this is a prefix
            // test.
            if (pack.path().filename().string().rfind("Pack", 0) != 0) continue;
            for (const auto& file : std::filesystem::directory_iterator(pack.path())) {
                if (file.path().filename().string().rfind("Level", 0) != 0) continue;
                pugi::xml_document candidate;
                if (!candidate.load_file(file.path().c_str())) continue;
                const auto cards = candidate.child("level").children("card");
                const size_t count = static_cast<size_t>(std::distance(cards.begin(), cards.end()));
                // The strict comparison keeps the first of several equal levels, and a level
                // without cards is never chosen.
                if (count > levelCards) {
                    levelCards = count;
                    levelName = file.path().string();
                }
            }
        }
        // The candidates were local to the loop, so the chosen file is parsed again into the
        // member that LoadLevel reads from.
        if (levelName.empty() || !level.load_file(levelName.c_str())) throw std::runtime_error("no level");
        gcAppServices services;
        services.listeners = &hub;
        gcApp::Instance().SetServices(services);
        sheet.SetTexture(resources.GetTexture("data/share/image/cards cards_classic.png"));
        board = std::make_unique<gcBoard>(&sheet);
        pugi::xml_document settings;
        settings.load_file((folder + "data/share/main/other/gameplay_settings.xml").c_str());
        board->ReadSettings(settings.document_element());
        board->GetPileSet().ReadSettings(settings.document_element().child("cards_deck"));
        board->GetPileSet().LoadResources();
        hub.Send(GAME_EVENT_PROPERTY_CHANGED, "player_slots_amount", nullptr);
        // Set once and not touched again here, so game time advances by the same step per frame
        // however long a frame really takes.
        gFrameDelta = 1.0f / 60.0f;
    }

    SDL_Window* window = nullptr;
    ZCResourceManager resources;
    gcCardSheet sheet;
};

// Call it after the loop, with the CPU time summed over all iterations: 500 ms over 1000
// iterations reports 0.5. draw_calls is the count of the last frame drawn, not an average;
// BM_LevelLoad draws none, so it shows what an earlier benchmark left, or 0 when run alone.
void Report(benchmark::State& state, double cpu) {
    state.counters["main_cpu_ms"] = cpu / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = Table::Get().draws;
    state.counters["cards"] = static_cast<double>(Table::Get().levelCards);
}

void BM_BoardDealing(benchmark::State& state) {
    Table& table = Table::Get();
    table.LoadLevel();
    double cpu = 0.0;
    for (auto _ : state) {
        if (!table.board->IsBusy()) {
            // The reload is kept out of the benchmark's own timer here, and out of main_cpu_ms
            // because the start reading is taken only afterwards.
            state.PauseTiming();
            table.LoadLevel();
            state.ResumeTiming();
        }
        const double start = ThreadCpuMilliseconds();
        table.Frame();
        cpu += ThreadCpuMilliseconds() - start;
    }
    Report(state, cpu);
}
BENCHMARK(BM_BoardDealing)->Unit(benchmark::kMillisecond);

void BM_BoardAtRest(benchmark::State& state) {
    Table& table = Table::Get();
    table.LoadLevel();
    // The deal has to finish before cards are taken from the add deck, and the second Settle lets
    // that move end too, so the loop sees only a still board.
    table.Settle();
    table.board->GetPileSet().TakeFromAddDeck();
    table.Settle();
    double cpu = 0.0;
    for (auto _ : state) {
        const double start = ThreadCpuMilliseconds();
        table.Frame();
        cpu += ThreadCpuMilliseconds() - start;
    }
    Report(state, cpu);
}
BENCHMARK(BM_BoardAtRest)->Unit(benchmark::kMillisecond);

void BM_LevelLoad(benchmark::State& state) {
    Table& table = Table::Get();
    double cpu = 0.0;
    for (auto _ : state) {
        const double start = ThreadCpuMilliseconds();
        // Each load replaces the level of the previous one with no frame in between, so clearing
        // the old board is part of the time.
        table.LoadLevel();
        cpu += ThreadCpuMilliseconds() - start;
    }
    Report(state, cpu);
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
