#pragma once

#include <benchmark/benchmark.h>

#include "support/running_game.h"

// The tally's per-frame figures as the benchmark's counters, in
// milliseconds: main_cpu_ms (the main thread's own CPU time), wall_ms,
// process_cpu_ms (the whole process's CPU time), draw_calls, and
// longest_wall_ms with its main_cpu_ms beside it.
inline void ReportFrames(benchmark::State& state, const FrameTally& tally) {
    state.counters["main_cpu_ms"] = tally.MeanMainCpuMs();
    state.counters["wall_ms"] = tally.MeanWallMs();
    state.counters["process_cpu_ms"] = tally.MeanProcessCpuMs();
    state.counters["draw_calls"] = tally.MeanDrawCalls();
    state.counters["longest_wall_ms"] = tally.longest.wallMs;
    state.counters["longest_main_cpu_ms"] = tally.longest.mainCpuMs;
}
