#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "support/running_game.h"

// The tally's per-frame figures as the benchmark's counters, in
// milliseconds: main_cpu_ms (the main thread's own CPU time), wall_ms,
// process_cpu_ms (the whole process's CPU time), draw_calls; the longest
// frame's wall time (longest_wall_ms) and the largest main-thread and
// process CPU times of one frame (max_main_cpu_ms, max_process_cpu_ms).
inline void ReportFrames(benchmark::State& state, const FrameTally& tally) {
    state.counters["main_cpu_ms"] = tally.MeanMainCpuMs();
    state.counters["wall_ms"] = tally.MeanWallMs();
    state.counters["process_cpu_ms"] = tally.MeanProcessCpuMs();
    state.counters["draw_calls"] = tally.MeanDrawCalls();
    state.counters["longest_wall_ms"] = tally.longest.wallMs;
    state.counters["max_main_cpu_ms"] = tally.maxMainCpuMs;
    state.counters["max_process_cpu_ms"] = tally.maxProcessCpuMs;
}

// A game-frame benchmark program's whole run: the benchmarks named on the
// command line, then the process ends through the running game's way out.
[[noreturn]] inline void RunGameBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Nothing is started yet when the arguments are wrong.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) std::exit(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RunningGame::End(0);
}
