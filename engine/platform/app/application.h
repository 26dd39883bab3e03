#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/app/app_callbacks.h"
#include "engine/platform/app/frame_clock.h"

class ZCPropertyMap;
struct ZCThread;

// The application's configuration, the leading part of ZCApplication.
struct ZS_APP_CONFIG {
    bool fullscreen = false;
    // In full screen, draw at the desktop's size with letterboxing instead of
    // changing the display mode.
    bool desktopResolution = false;
    // The loop runs while it is set; anyone may clear it to end the program.
    bool running = false;
    std::string title = "Zorvane Game";
    int32_t desktopWidth = 0;
    int32_t desktopHeight = 0;
    // The logical screen: the window's client size and the back buffer's.
    int32_t windowWidth = 1024;
    int32_t windowHeight = 768;
    // Steps per second; 0 = no limit.
    int32_t renderLimit = 60;
    int32_t updateLimit = 0;
};

// The engine's application object: owns the platform objects, runs the main
// loop, and lets the game plug in through the callback slots (app_callbacks.h).
// One instance per process, reached through Instance.
class ZCApplication : public ZS_APP_CONFIG {
public:
    static ZCApplication* Instance();

    // The default quit request: ends the process at once (start-up failure status).
    static int ExitOnQuit(intptr_t);

    ZCApplication();
    ZCApplication(const ZCApplication&) = delete;
    ZCApplication& operator=(const ZCApplication&) = delete;

    // Creates input, window, renderer, frame clock, sound system and resource
    // manager, then answers the init callback's result. -1 (after telling the
    // user) when the window or the renderer cannot start.
    int Init(const std::string& title);

    // Runs the sound thread and the main loop until the running flag clears;
    // the start and exit callbacks fire around the loop.
    void Run();

    void SetDisplayMode(int width, int height, bool fullscreen, bool desktopResolution);

    // Stops the sound thread and deletes every platform object and the
    // command line, each global cleared. Always 1.
    int Shutdown();

    float renderAccumulator = 0.0f;
    float updateAccumulator = 0.0f;
    ZCFrameClock limiterClock;
    int32_t framesThisSecond = 0;
    int32_t updatesThisSecond = 0;
    ZCThread* soundThread = nullptr;
    // Frame time of update steps not yet handed to a render step: each render
    // gets all the time since the previous one, so game time follows real
    // time whatever the display's refresh rate or the render limit.
    float unrenderedTime = 0.0f;

private:
    // Answers whether the step got past its limit and ran.
    bool UpdateStep();
    void RenderStep(bool updateRan);
};

// The application object as start-up stored it; the loop and other parts read
// the configuration through it.
extern ZCApplication* gApplication;

// The command line as name/value pairs, made by ApplicationMain.
extern ZCPropertyMap* gCommandLine;

// Process exit results of the entry callback.
constexpr int kApplicationFinished = 100500;
constexpr int kApplicationFailed = -100500;

// Run by a static initialiser of the game: the entry slot gets the entry
// function, the quit request ExitOnQuit.
void RegisterApplication(ZCDelegate::Function entry);

// The program entry: stores the arguments in gCommandLine (an argument
// beginning with a dash names a key, a following plain argument is its value)
// and answers the entry callback's result (-108 when none is registered).
int ApplicationMain(int argc, char** argv);

// The process exit status for the entry's result: Linux keeps only 8 bits of
// it, so a normal end (100500) is 0 and anything else 1.
int ExitStatusFor(int result);
