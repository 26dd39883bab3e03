// The game's entry point. The engine's application runs the program: this
// file registers the start-up that fills the application's callback slots,
// and hands the command line to the engine. Until the game's own start-up
// exists, the callbacks open the window on a black screen with the game's
// mouse cursor following the pointer, and run the loop until the window is
// closed or Escape is pressed.
#include "engine/core/delegate.h"
#include "engine/core/file_system.h"
#include "engine/core/resource_manager.h"
#include "engine/graphics/cursor.h"
#include "engine/platform/app_callbacks.h"
#include "engine/platform/application.h"
#include "engine/platform/key_translation.h"
#include "engine/platform/main_window.h"
#include "engine/platform/process_exit.h"
#include "engine/platform/render.h"

namespace {

const char kCursorRepository[] = "data/share/main/other";
const char kCursorDescription[] = "data/share/main/other gCursor.xml";

// The game's own cursor, shown in place of the system's when its data loads.
gCursor* gGameCursor = nullptr;

void LoadCursor() {
    gGameCursor = new gCursor;
    if (gResourceManager->Load(kCursorRepository) != 1 || !gGameCursor->Load(kCursorDescription)) {
        delete gGameCursor;  // the system's cursor stays
        gGameCursor = nullptr;
        return;
    }
    gGameCursor->LoadTexture();
    gMainWindow->ShowCursor(false);
}

void ReleaseCursor() {
    if (!gGameCursor) return;
    gGameCursor->ReleaseTexture();
    delete gGameCursor;
    gGameCursor = nullptr;
}

int OnAppInit(intptr_t) {
    gApplication->updateLimit = 60;
    gApplication->renderLimit = 60;
    gRender->SetClearColor(0xFF000000u);
    LoadCursor();
    return 1;
}

int AnswerOne(intptr_t) { return 1; }

int OnAppRender(intptr_t) {
    if (gGameCursor) gGameCursor->Draw();
    return 1;
}

int OnAppKeyDown(intptr_t key) {
    if (key == VK_ESCAPE) gApplication->running = false;
    return 1;
}

int OnAppQuitRequest(intptr_t) {
    gApplication->running = false;
    return 1;
}

ZCDelegate** const kSlots[] = {&OnUpdate, &OnRender,      &OnInit,   &OnKeyDown,
                               &OnKeyUp,  &OnPointerMove, &OnExit,   &OnQuitRequest,
                               &OnResume, &OnPause,       &OnEntry};

int OnAppExit(intptr_t) {
    ReleaseCursor();
    ZCApplication::Instance()->Shutdown();
    for (ZCDelegate** slot : kSlots) {
        delete *slot;
        *slot = nullptr;
    }
    return 1;
}

ZCDelegate* Make(ZCDelegate::Function function) { return ZCDelegate::Create(function, nullptr, 0); }

int StartApplication(intptr_t) {
    gApplication = ZCApplication::Instance();
    OnUpdate = Make(AnswerOne);
    OnRender = Make(OnAppRender);
    OnInit = Make(OnAppInit);
    OnKeyDown = Make(OnAppKeyDown);
    OnKeyUp = Make(AnswerOne);
    OnPointerMove = Make(AnswerOne);
    OnExit = Make(OnAppExit);
    delete OnQuitRequest;
    OnQuitRequest = Make(OnAppQuitRequest);
    OnResume = Make(AnswerOne);
    OnPause = Make(AnswerOne);
    if (gApplication->Init("") < 0) return kApplicationFailed;
    gApplication->Run();
    return kApplicationFinished;
}

[[maybe_unused]] const bool kRegistered = (RegisterApplication(StartApplication), true);

}  // namespace

int main(int argc, char** argv) {
    // The data lies beside the executable, wherever the game was started from.
    ZCFileSystem::ChangeToExecutableFolder();
    // The game's threads may still run at the end (a loading thread when the
    // window was closed during loading): end without running static
    // destructors under them.
    EndProcess(ExitStatusFor(ApplicationMain(argc, argv)));
}
