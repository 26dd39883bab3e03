// PLACEHOLDER until the game's start-up exists.
#include "game/demo/demo_application.h"

#include <algorithm>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/property_map.h"
#include "engine/core/string_conversions.h"
#include "engine/platform/app/app_callbacks.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/key_translation.h"
#include "engine/platform/app/message_box.h"
#include "engine/platform/render/render.h"
#include "game/demo/demo_scene.h"

namespace demo {

namespace {

const char kFramesOption[] = "demo_frames";
const char kStartFailedCaption[] = "Error";

DemoScene* gScene = nullptr;
// Frames left in a scripted run; 0 for a run that waits for the player.
int gFramesLeft = 0;
bool gClicked = false;

// Keys and pointer buttons arrive through the same key callbacks, so this test decides which codes
// are passed on to the scene.
bool IsPointerButton(intptr_t key) { return key == 1 || key == 2 || key == 4; }

// gScene is set before Start runs, so a failed start still leaves the scene for OnAppExit to
// delete.
int OnAppInit(intptr_t) {
    gApplication->updateLimit = 60;
    gApplication->renderLimit = 60;
    gRender->SetClearColor(0xFF203040u);
    gScene = new DemoScene;
    std::string error;
    if (gScene->Start(error)) return 1;
    ShowMessageBox(kStartFailedCaption, error.c_str());
    return -1;
}

// The click is tried again on each frame until ClickButton answers true, but the countdown runs
// regardless. With 3 frames the counter goes 2, 1, 0 and the third frame stops the loop; the first
// test then keeps it from going below 0.
void RunScript() {
    if (gFramesLeft == 0) return;
    if (!gClicked) gClicked = gScene->ClickButton();
    if (--gFramesLeft == 0) gApplication->running = false;
}

int OnAppRender(intptr_t) {
    gScene->Frame();
    RunScript();
    return 1;
}

int AnswerOne(intptr_t) { return 1; }

int OnAppKeyDown(intptr_t key) {
    if (key == VK_ESCAPE) gApplication->running = false;
    if (IsPointerButton(key)) gScene->PointerDown(static_cast<int>(key));
    return 1;
}

int OnAppKeyUp(intptr_t key) {
    if (IsPointerButton(key)) gScene->PointerUp(static_cast<int>(key));
    return 1;
}

int OnAppPointerMove(intptr_t) {
    gScene->PointerMove();
    return 1;
}

int OnAppQuitRequest(intptr_t) {
    gApplication->running = false;
    return 1;
}

// The addresses of the slots, not their contents, so that OnAppExit can null the globals
// themselves. A slot newly filled in StartDemoApplication belongs here too.
ZCDelegate** const kSlots[] = {&OnUpdate, &OnRender,      &OnInit,   &OnKeyDown,
                               &OnKeyUp,  &OnPointerMove, &OnExit,   &OnQuitRequest,
                               &OnResume, &OnPause,       &OnEntry};

int OnAppExit(intptr_t) {
    delete gScene;  // gives back what it holds while the platform is there
    gScene = nullptr;
    ZCApplication::Instance()->Shutdown();
    for (ZCDelegate** slot : kSlots) {
        delete *slot;
        *slot = nullptr;
    }
    return 1;
}

ZCDelegate* Make(ZCDelegate::Function function) { return ZCDelegate::Create(function, nullptr, 0); }

// The lower limit of 1 matters because 0 means an unscripted run: "-demo_frames 0" or a negative
// number gives a single frame, not an endless demo.
void ReadScript() {
    if (gCommandLine == nullptr || !gCommandLine->Has(kFramesOption)) return;
    gFramesLeft = std::max(1, static_cast<int>(StringToInt(gCommandLine->Get(kFramesOption).GetString())));
}

}  // namespace

// The slots are filled before Init is called, and gCommandLine must already be set for ReadScript
// to find the option.
int StartDemoApplication(intptr_t) {
    gApplication = ZCApplication::Instance();
    ReadScript();
    OnUpdate = Make(AnswerOne);
    OnRender = Make(OnAppRender);
    OnInit = Make(OnAppInit);
    OnKeyDown = Make(OnAppKeyDown);
    OnKeyUp = Make(OnAppKeyUp);
    OnPointerMove = Make(OnAppPointerMove);
    OnExit = Make(OnAppExit);
    // This slot may already hold a delegate, which would leak if it were just overwritten;
    // deleting null does nothing.
    delete OnQuitRequest;
    OnQuitRequest = Make(OnAppQuitRequest);
    OnResume = Make(AnswerOne);
    OnPause = Make(AnswerOne);
    if (gApplication->Init("") < 0) return kApplicationFailed;
    gApplication->Run();
    return kApplicationFinished;
}

}  // namespace demo
