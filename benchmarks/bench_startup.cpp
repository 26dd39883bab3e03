// From process start to the first frame of the running game: the real
// start-up on the staged data, each splash skipped by a press, one process
// a start. Reports the wall time the program measured itself (its first
// running frame after process start) and the loading thread's own time.
//   Fresh:        a fresh application-data folder every start.
//   SavedProfile: the second start of a folder that holds a saved profile
//                 (the edition's default profile made on the first start).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/support/game_copy.h"

namespace {

const char kEditions[] = "data/share/main/other editions.plist";

// The number after `label` in the probe's output; -1 when missing.
double Reported(const std::string& out, const std::string& label) {
    const size_t at = out.find(label);
    if (at == std::string::npos) return -1.0;
    return std::atof(out.c_str() + at + label.size());
}

std::string DefaultPlayerOn() {
    std::string text = GameCopy::StagedText(kEditions);
    const std::string from = "<key>default_player</key>\n    <false/>";
    const size_t at = text.find(from, text.find("<key>classic</key>"));
    if (at != std::string::npos) text.replace(at, from.size(), "<key>default_player</key>\n    <true/>");
    return text;
}

// Answers the loading thread's milliseconds of the start.
double Measure(benchmark::State& state, GameCopy& copy) {
    const GameCopy::Result result = copy.Run({}, {"ZOR_PROBE=skip run=1"});
    const double toRunning = Reported(result.out, "probe: first running frame after ");
    const double loading = Reported(result.out, "probe: loading thread ");
    if (result.status != 0 || toRunning < 0) {
        state.SkipWithError(("start failed: " + result.err).c_str());
        return 0.0;
    }
    state.SetIterationTime(toRunning / 1000.0);
    return loading;
}

void ReportLoading(benchmark::State& state, double total) {
    state.counters["loading_thread_ms"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

void BM_StartToRunning_Fresh(benchmark::State& state) {
    double loading = 0.0;
    for (auto _ : state) {
        GameCopy copy;
        loading += Measure(state, copy);
    }
    ReportLoading(state, loading);
}
BENCHMARK(BM_StartToRunning_Fresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_StartToRunning_SavedProfile(benchmark::State& state) {
    double loading = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        GameCopy copy;
        copy.Replace(kEditions, DefaultPlayerOn());
        copy.Run({}, {"ZOR_PROBE=skip run=1"});
        state.ResumeTiming();
        loading += Measure(state, copy);
    }
    ReportLoading(state, loading);
}
BENCHMARK(BM_StartToRunning_SavedProfile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
