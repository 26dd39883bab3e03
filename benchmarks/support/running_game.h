#pragma once

#include <string>
#include <vector>

#include "support/temp_folder.h"

class gcGame;
class ZCWindow;
class ZCWindowManager;

// What one frame cost: wall time, the main thread's own CPU time, the whole
// process's CPU time (llvmpipe's rasteriser threads and the loading thread
// included), all in milliseconds, and the GL draws the renderer issued.
struct FrameCost {
    double wallMs = 0.0;
    double mainCpuMs = 0.0;
    double processCpuMs = 0.0;
    int drawCalls = 0;
};

// Frame costs added up, with the longest frame by wall time and the largest
// CPU times of any one frame (on a loaded machine the longest frame by wall
// time may be one that only waited for the processor).
struct FrameTally {
    void Add(const FrameCost& cost);
    void Add(const FrameTally& other);
    // Per frame, in milliseconds.
    double MeanWallMs() const { return frames > 0 ? wallMs / frames : 0.0; }
    double MeanMainCpuMs() const { return frames > 0 ? mainCpuMs / frames : 0.0; }
    double MeanProcessCpuMs() const { return frames > 0 ? processCpuMs / frames : 0.0; }
    double MeanDrawCalls() const { return frames > 0 ? drawCalls / frames : 0.0; }

    int frames = 0;
    double wallMs = 0.0;
    double mainCpuMs = 0.0;
    double processCpuMs = 0.0;
    double drawCalls = 0.0;
    FrameCost longest;
    double maxMainCpuMs = 0.0;
    double maxProcessCpuMs = 0.0;
};

// The game program started inside the benchmark process, as the program
// itself starts: the program's preparation, the engine's application with the
// start-up's callbacks (window, renderer, sound on the null backend, the
// staged data beside the executable, the loading screen and its thread), the
// splashes skipped, until the title runs. Profiles and settings go to a fresh
// application-data folder (XDG_DATA_HOME) of its own. Started once per
// process, on the first Get; the process ends through End.
//
// Each frame is the main loop's: the input aged, the messages pumped, then
// the render step (the frame begun, the start-up's frame callback: the game
// object's Update, the sounds, its Render, the bars; the present), at a
// fixed 1/60 s of game time. The GL queue is finished before the frame's
// clocks stop, so that the rasteriser's work on it is inside its wall time.
class RunningGame {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    static RunningGame& Get();
    // Ends the process with the status, without tearing the game down (the
    // program's own way out when threads may still run).
    [[noreturn]] static void End(int status);

    gcGame& Game();
    ZCWindowManager& Windows();
    ZCWindow* Visible(const std::string& name);

    // One frame; `before` runs first inside it, as input handled by the
    // frame's message pump would.
    FrameCost Frame(void (*before)(void*) = nullptr, void* user = nullptr);
    void Frames(int count);
    // Frames until no visible window is in a transition and none is queued
    // (at most the seconds of game time), then two more; the frames' tally.
    FrameTally Settle(float seconds = 10.0f);
    bool AnyInTransition();

    // A profile made current through the game object, past the tutorial.
    void MakePlayer(const std::wstring& name);

    // The folder the game's settings and profiles are written to.
    const TempFolder& Home() const { return home_; }

private:
    RunningGame();

    TempFolder home_;
};
