#pragma once

#include <cstdint>

class gcLoadingScreen;

// The one seam of the start-up for tests and benchmarks: a function called
// twice in every frame callback on the main thread, at its beginning (before
// the frame's update) and at its end (after the frame's drawing, before it
// is presented). It may push input through the application's callback
// slots, read the picture back, or clear the running flag to stop. Null in
// the game.
enum class gcFramePhase { Begin, End };
struct gcFrameInfo {
    gcFramePhase phase = gcFramePhase::End;
    int32_t appState = 0;                 // 0 while loading, 1 once running
    gcLoadingScreen* loading = nullptr;   // the loading screen while loading
    int64_t frame = 0;                    // frames since start-up, from 1
    int64_t runningFrame = 0;             // frames since loading ended, 0 before
};
using gcFrameHook = void (*)(const gcFrameInfo& info);
void SetStartupFrameHook(gcFrameHook hook);
