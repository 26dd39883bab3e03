#include "engine/platform/app/application.h"

#include <SDL.h>

#include <string>

#include "engine/core/property_map.h"
#include "engine/core/resource_manager.h"
#include "engine/core/result_codes.h"
#include "engine/platform/app/input.h"
#include "engine/platform/app/main_window.h"
#include "engine/platform/app/message_box.h"
#include "engine/platform/app/message_pump.h"
#include "engine/platform/app/process_exit.h"
#include "engine/platform/render/render.h"
#include "engine/platform/app/resource_registration.h"
#include "engine/platform/sound/sound_system.h"
#include "engine/platform/sound/sound_thread.h"
#include "engine/platform/app/system_clock.h"
#include "engine/platform/app/system_services.h"
#include "engine/platform/app/thread.h"

ZCApplication* gApplication = nullptr;
ZCPropertyMap* gCommandLine = nullptr;

namespace {

void CreateResourceManager() {
    gResourceManager = new ZCResourceManager;
    RegisterResourceConverters();
}

void DeleteResourceManager() {
    delete gResourceManager;
    gResourceManager = nullptr;
}

const char kNoSoundCaption[] = "Warning";
const char kNoSoundText[] =
    "No sound device has been detected. The game will continue without audio.";
const char kStartFailedCaption[] = "Error";

constexpr float kRenderSlack = 0.0005f;

// A missing device is no failure: the system then stays silent and every
// sound call does nothing.
bool StartSoundSystem() {
    gSoundSystem = new ZCSoundSystem;
    return gSoundSystem->Init() == 1;
}

void DeleteSoundSystem() {
    if (gSoundSystem == nullptr) return;
    gSoundSystem->Shutdown();
    delete gSoundSystem;
    gSoundSystem = nullptr;
}

int StartFailed(const char* what) {
    const std::string text = std::string(what) + ": " + SDL_GetError();
    ShowMessageBox(kStartFailedCaption, text.c_str(),
                   gMainWindow != nullptr ? gMainWindow->GetHandle() : nullptr);
    return -1;
}

}  // namespace

ZCApplication* ZCApplication::Instance() {
    static ZCApplication application;
    return &application;
}

int ZCApplication::ExitOnQuit(intptr_t) { EndProcess(ExitStatusFor(kApplicationFailed)); }

ZCApplication::ZCApplication() = default;

int ZCApplication::Init(const std::string& newTitle) {
    title = newTitle;
    new ZCInput;  // becomes gInput

    gMainWindow = new ZCMainWindow;
    gMainWindow->width = windowWidth;
    gMainWindow->height = windowHeight;
    if (gMainWindow->Create(title) != 1) return StartFailed("The window could not be created");
    const ZS_POINT desktop = GetScreenSize();
    desktopWidth = desktop.x;
    desktopHeight = desktop.y;

    new ZCRender;  // becomes gRender
    if (gRender->Init(gMainWindow->GetHandle(), 0.1f, 0.0f) != 1) {
        return StartFailed("The renderer could not be started");
    }
    gRender->SetDeviceResetSlot(&OnDeviceReset);
    gRender->SetResolution(windowWidth, windowHeight, fullscreen, desktopResolution);

    gFrameClock = new ZCFrameClock;
    gFrameClock->output = &gFrameDelta;

    if (!StartSoundSystem()) gMainWindow->ShowMessage(kNoSoundCaption, kNoSoundText);
    CreateResourceManager();

    return ZCDelegate::Invoke(OnInit, 0);
}

void ZCApplication::Run() {
    if (gInput == nullptr || gRender == nullptr) return;
    soundThread = StartThread(SoundThreadBody, gSoundSystem);
    running = true;
    ZCDelegate::Invoke(OnStart, 0);
    while (running) {
        const bool updateRan = UpdateStep();
        if (running) RenderStep(updateRan);
    }
    ZCDelegate::Invoke(OnExit, 0);
}

bool ZCApplication::UpdateStep() {
    updateAccumulator += limiterClock.Tick();
    if (updateLimit != 0) {
        const float slotEnd = static_cast<float>(updatesThisSecond + 1) *
                              (1.0f / static_cast<float>(updateLimit));
        if (slotEnd > updateAccumulator) {
            // The only place the loop yields: the rest of this update slot.
            SleepMilliseconds(static_cast<uint32_t>((slotEnd - updateAccumulator) * 1000.0f));
            return false;
        }
    }
    ++updatesThisSecond;
    if (updateAccumulator >= 1.0f) {
        updateAccumulator = 0.0f;
        updatesThisSecond = 0;
    }
    if (gFrameClock != nullptr) gFrameClock->Tick();
    ZCDelegate::Invoke(OnUpdate, 0);
    gInput->AgeStates();
    PumpMessages(gInput, gMainWindow);
    return true;
}

void ZCApplication::RenderStep(bool updateRan) {
    // At most one render per update step that ran: a render without new
    // frame time would run the game's per-frame logic on stale time.
    if (!updateRan) return;
    renderAccumulator += gFrameDelta;
    unrenderedTime += gFrameDelta;
    // The clocks count whole milliseconds, so frame slots and accumulated
    // time meet exactly on some boundaries; half a millisecond of slack keeps
    // float rounding there from dropping a frame.
    if (renderLimit != 0 && static_cast<float>(framesThisSecond + 1) *
                                    (1.0f / static_cast<float>(renderLimit)) >
                                renderAccumulator + kRenderSlack) {
        return;
    }
    if (gRender->BeginFrame() != 1) return;
    ++framesThisSecond;
    if (renderAccumulator >= 1.0f) {
        renderAccumulator = 0.0f;
        framesThisSecond = 0;
    }
    // The game's logic runs in the render callback: it gets all the time
    // since the previous render, also when renders were skipped.
    gFrameDelta = unrenderedTime;
    unrenderedTime = 0.0f;
    ZCDelegate::Invoke(OnRender, 0);
    gRender->EndFrame();
}

void ZCApplication::SetDisplayMode(int width, int height, bool newFullscreen,
                                   bool newDesktopResolution) {
    if (width == windowWidth && height == windowHeight && newFullscreen == fullscreen &&
        newDesktopResolution == desktopResolution) {
        return;
    }
    windowWidth = width;
    windowHeight = height;
    fullscreen = newFullscreen;
    desktopResolution = newDesktopResolution;
    if (gMainWindow != nullptr) gMainWindow->SetMode(width, height, fullscreen, desktopResolution);
    if (gRender != nullptr) gRender->SetResolution(width, height, fullscreen, desktopResolution);
}

int ZCApplication::Shutdown() {
    if (soundThread != nullptr) {
        soundThread->Terminate();
        soundThread = nullptr;
    }
    if (ZCInput* input = gInput) {
        input->ClearGlobal();
        delete input;
    }
    delete gRender;
    gRender = nullptr;
    delete gMainWindow;
    gMainWindow = nullptr;
    delete gFrameClock;
    gFrameClock = nullptr;
    DeleteSoundSystem();
    DeleteResourceManager();
    delete gCommandLine;
    gCommandLine = nullptr;
    return 1;
}

void RegisterApplication(ZCDelegate::Function entry) {
    OnEntry = ZCDelegate::Create(entry, nullptr, 0);
    OnQuitRequest = ZCDelegate::Create(ZCApplication::ExitOnQuit, nullptr, 0);
}

int ApplicationMain(int argc, char** argv) {
    delete gCommandLine;
    gCommandLine = new ZCPropertyMap;
    // A dash names a key; a plain argument after a name is its value (a
    // later plain one replaces it); a name followed by another name is true.
    // The program path is never a name, and a trailing name is not stored.
    std::string pending;
    bool hasPending = false;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i] != nullptr ? argv[i] : "";
        if (!argument.empty() && argument[0] == '-') {
            if (hasPending) gCommandLine->SetBool(pending, true);
            pending = argument.substr(1);
            hasPending = true;
        } else if (hasPending) {
            gCommandLine->SetString(pending, argument);
        }
    }
    return ZCDelegate::Invoke(OnEntry, 0);
}

int ExitStatusFor(int result) { return result == kApplicationFinished ? 0 : 1; }
