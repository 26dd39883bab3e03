// The game program with the start-up's frame hook filled in, for the
// start-up tests and the start-up benchmark. It runs the real start-up on
// the data beside it and follows a script given in the environment variable
// ZOR_PROBE (blank-separated words, so that the command line stays the
// game's own), writing what it saw to standard output:
//   steady              while loading, every frame lasts 1/60 s of game time
//                       whatever it took (the splash pictures come out the
//                       same on a loaded machine)
//   skip                a button press on every loading frame (every splash
//                       skipped, once the pictures asked for are taken)
//   close_loading=N     a close request at loading frame N
//   run=N               a close request after N running frames
//   pause               focus lost at running frame 2, gained at frame 4,
//                       the sound groups' volumes written after each
//   shot_splash=NAME    a read-back image of the first splash, fully shown
//   shot_half=NAME      the first splash skipped and read back half faded
//   shot_running=NAME   a read-back image at the last running frame (with
//                       play, when the finish panel is up)
//   pause_at=N resume_at=M  focus lost at running frame N and gained at M,
//                       each written with the sound device's mixed time
//                       just before and after ("probe: paused 1.20 1.21")
//   play                the loaded level played through the message pump
//                       (a matching pair of face-up cards, else the stock),
//                       until its finish panel is up: "probe: finish panel
//                       shown at frame N", "probe: money N" (the profile's
//                       coins), the picture of shot_running, then a close
//   classes=A,B,...     at the first running frame, each named window class
//                       made through the window class registry: "probe:
//                       class A resolved" or "probe: class A missing"
//   desktop=WxH         the desktop's size as the program reads it
//                       (SetScreenSizeOverride, before the start)
//   display             the SDL window's mode at the first running frame
//                       ("probe: display desktop 1024x768 drawable 1024x768
//                       setting 1", see test::DescribeWindowMode)
//   fullscreen_on       once running: the title's options button, the
//                       options' full-screen checkbox (then its display
//                       line), its save button, each clicked at the
//                       widget's place once its window is up and has
//                       stayed put for 5 frames ("probe: clicked options
//                       7"; "probe: waiting for NAME, shown: ..." when it
//                       is still not up 120 frames on); a close request a
//                       few frames later
//   e2e=first|second    an end-to-end play through synthetic input instead
//                       of the words above (end_to_end_script.h)
//   images=PREFIX       the name prefix of the end-to-end play's pictures
// Lines written: "probe: loading frames N", "probe: running", "probe:
// caption TEXT", "probe: window NAME shown", "probe: level loaded",
// "probe: first running frame after N ms",
// "probe: loading thread N ms", "probe: volumes MUSIC SOUNDS"; at the last
// running frame (run=N, else the first), with a level loaded, the board:
// "probe: cards dealt N" (table and stock), "probe: slots N", "probe: card
// faces loaded" or "... missing", and "probe: cards shown N" (table cards
// with something drawn under their centre).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/probe/board_move.h"
#include "app/probe/end_to_end_script.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/app_callbacks.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"
#include "engine/platform/app/main_window.h"
#include "engine/platform/app/system_services.h"
#include "engine/platform/render/render.h"
#include "engine/platform/sound/sound_group.h"
#include "engine/platform/sound/sound_library.h"
#include "game/app/game/game.h"
#include "game/app/game/level_control.h"
#include "game/app/loading/loading_screen.h"
#include "game/app/startup/frame_hook.h"
#include "game/app/startup/startup.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/gameplay/piles/pile_set.h"
#include "game/program/game_program.h"
#include "game/services/app/game_app.h"
#include "game/services/players/player_solitaire.h"
#include "platform/support/gl_test_window.h"
#include "platform/support/sdl_events.h"
#include "platform/support/wave_capture.h"
#include "platform/support/window_mode.h"

namespace {

const auto kProcessStart = std::chrono::steady_clock::now();

[[maybe_unused]] const bool kRegistered = (RegisterApplication(StartApplication), true);

std::map<std::string, std::string> ReadScript() {
    std::map<std::string, std::string> script;
    std::istringstream words(getenv("ZOR_PROBE") != nullptr ? getenv("ZOR_PROBE") : "");
    std::string word;
    while (words >> word) {
        const size_t equals = word.find('=');
        script[word.substr(0, equals)] = equals == std::string::npos ? std::string() : word.substr(equals + 1);
    }
    return script;
}

const std::map<std::string, std::string> kScript = ReadScript();

bool Has(const char* key) { return kScript.count(key) != 0; }
std::string Text(const char* key) { return Has(key) ? kScript.at(key) : std::string(); }
long Number(const char* key) { return std::atol(Text(key).c_str()); }

void Say(const std::string& line) {
    std::printf("probe: %s\n", line.c_str());
    std::fflush(stdout);
}

void Shot(const char* key) {
    gRender->FlushBatch();
    const test::TestImage image = test::ReadBackBuffer(1024, 768);
    Say("image " + test::SaveTestImage(image, Text(key)));
}

float GroupVolume(const char* name) {
    ZCSoundLibrary* sounds = gcApp::Instance().GetSounds();
    ZCSoundGroup* group = sounds != nullptr ? sounds->FindGroup(name) : nullptr;
    return group != nullptr ? group->volume : -1.0f;
}

void SayVolumes() {
    char line[64];
    std::snprintf(line, sizeof line, "volumes %.2f %.2f", GroupVolume("music"), GroupVolume("sounds"));
    Say(line);
}

void Close() { FireCallback(OnQuitRequest); }

int64_t gLoadingFrames = 0;
bool gSplashShot = false;
bool gHalfSkipped = false;
bool gHalfShot = false;

void OnLoadingFrame(const gcFrameInfo& info) {
    ++gLoadingFrames;
    gcLoadingScreen* loading = info.loading;
    if (loading == nullptr) return;
    if (Has("shot_splash") && !gSplashShot && info.frame >= 3 && loading->GetSplashCount() > 0) {
        gSplashShot = true;
        Shot("shot_splash");
    }
    if (Has("shot_half") && !gHalfShot && loading->GetSplashCount() > 0) {
        if (!gHalfSkipped && info.frame >= 3 && (!Has("shot_splash") || gSplashShot)) {
            gHalfSkipped = true;
            FireCallback(OnKeyDown, 1);
        } else if (gHalfSkipped) {
            const uint32_t alpha = loading->GetSplash(0)->GetVertexColor(0) >> 24;
            if (alpha > 96 && alpha < 160) {
                gHalfShot = true;
                Shot("shot_half");
            }
        }
    }
    // Presses wait for the pictures asked for.
    const bool shotsPending =
        (Has("shot_splash") && !gSplashShot) || (Has("shot_half") && !gHalfShot);
    if (Has("skip") && !shotsPending) FireCallback(OnKeyDown, 1);
    if (Has("close_loading") && info.frame == Number("close_loading")) Close();
}

// The dealt level as the board holds it and as it is drawn: its cards (on
// the table and in the stock), the slots, whether the card sheet has the
// faces picture, and how many table cards show on screen (the pixel under
// each card's centre is not the cleared black).
void SayBoard(gcGame& game) {
    gcBoard& board = game.GetGameplay()->GetBoard();
    gcPileSet& piles = board.GetPileSet();
    Say("cards dealt " + std::to_string(board.GetAllCards().size() + piles.GetStock().GetCount()));
    Say("slots " + std::to_string(piles.GetSlotCount()));
    const gcCardSheet* sheet = game.GetCardSheet();
    Say(std::string("card faces ") + (sheet != nullptr && sheet->GetTexture() != nullptr ? "loaded" : "missing"));
    gRender->FlushBatch();
    const test::TestImage image = test::ReadBackBuffer(1024, 768);
    int shown = 0;
    for (const gcCard* card : board.GetAllCards()) {
        const int x = static_cast<int>(card->GetTransform().position.x);
        const int y = static_cast<int>(card->GetTransform().position.y);
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
        if ((image.At(x, y) & 0xFFFFFFu) != 0) ++shown;
    }
    Say("cards shown " + std::to_string(shown));
}

// Each comma-separated class name of "classes" made through the window
// class registry, as the window manager makes a described window before its
// factory: registered by the program's own start-up, or not at all.
void SayClasses() {
    std::istringstream names(Text("classes"));
    for (std::string name; std::getline(names, name, ',');) {
        if (name.empty()) continue;
        const std::unique_ptr<ZCWindow> window(CreateRegisteredWindow(name));
        Say("class " + name + (window != nullptr ? " resolved" : " missing"));
    }
}

// "play": the loaded level played through the message pump as a player
// would, once the board is still: a matching pair among the face-up table
// cards and the slot tops when there is one, else the stock, each pressed
// at its screen position.
constexpr int kPlayPause = 10;  // frames between moves, so that each shows
int gPlayWait = kPlayPause;
bool gFinishSaid = false;

void PressAt(const ZS_VECTOR2& position) {
    test::PushMotion(static_cast<int>(position.x), static_cast<int>(position.y));
    test::PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    test::PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
}

void PlayMove(gcGameplay& gameplay) {
    gcBoard& board = gameplay.GetBoard();
    if (board.IsMoving() || gameplay.IsAutoFinishPending() || --gPlayWait > 0) return;
    gPlayWait = kPlayPause;
    const gcBoardMove move = FindBoardMove(board);
    PressAt(move.first);
    if (move.pair) PressAt(move.second);
}

// True once the level's finish panel is up, said with the frame and the
// profile's coins then ("probe: finish panel shown at frame N", "probe:
// money N"), and read back when a picture of the running game is asked for.
bool Play(const gcFrameInfo& info) {
    if (gFinishSaid) return true;
    auto* game = dynamic_cast<gcGame*>(gcApp::Instance().GetGame());
    gcGameplay* gameplay = game != nullptr ? game->GetGameplay() : nullptr;
    if (gameplay == nullptr || !gameplay->IsLoaded()) return false;
    ZCWindowManager* windows = gcApp::Instance().GetWindows();
    ZCWindow* finish = windows != nullptr ? windows->FindVisibleWindow("gameplay_finish") : nullptr;
    // The panel counts once it has come in, so that its picture shows it.
    if (finish != nullptr && finish->IsShown() && !finish->IsInTransition()) {
        gFinishSaid = true;
        const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
        Say("finish panel shown at frame " + std::to_string(info.runningFrame));
        Say("money " + std::to_string(player != nullptr ? player->GetCounter("player_money") : -1));
        if (Has("shot_running")) Shot("shot_running");
        return true;
    }
    PlayMove(*gameplay);
    return false;
}

void OnRunningFrame(const gcFrameInfo& info) {
    if (info.runningFrame == 1) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStart);
        Say("loading frames " + std::to_string(gLoadingFrames));
        Say("first running frame after " + std::to_string(ms.count()) + " ms");
        Say("loading thread " + std::to_string(GetLoadingMilliseconds()) + " ms");
        Say("running");
        if (Has("classes")) SayClasses();
        if (gMainWindow != nullptr) Say(std::string("caption ") + SDL_GetWindowTitle(gMainWindow->GetHandle()));
    }
    // A played level ends the run once its finish panel is up.
    if (Has("play") && Play(info)) {
        Close();
        return;
    }
    const long last = Has("run") ? Number("run") : 0;
    if (info.runningFrame == (last > 0 ? last : 1)) {
        if (ZCWindowManager* windows = gcApp::Instance().GetWindows()) {
            for (const char* name : {"window_background", "title", "packs"}) {
                if (windows->FindVisibleWindow(name) != nullptr) Say(std::string("window ") + name + " shown");
            }
        }
        auto* game = dynamic_cast<gcGame*>(gcApp::Instance().GetGame());
        if (game != nullptr && game->GetLevelControl() != nullptr && game->GetLevelControl()->IsLoaded()) {
            Say("level loaded");
        }
        if (game != nullptr && game->GetGameplay() != nullptr && game->IsLevelLoaded()) SayBoard(*game);
        if (Has("shot_running")) Shot("shot_running");
    }
    if (Has("pause") && (info.runningFrame == 2 || info.runningFrame == 4)) {
        FireCallback(info.runningFrame == 2 ? OnPause : OnResume);
        SayVolumes();
    }
    for (const char* key : {"pause_at", "resume_at"}) {
        if (Has(key) && info.runningFrame == Number(key)) {
            const bool pause = key[0] == 'p';
            ALCcontext* context = alcGetCurrentContext();
            ALCdevice* device = context != nullptr ? alcGetContextsDevice(context) : nullptr;
            const test::MixedSpan span =
                test::MixedAround(device, [pause] { FireCallback(pause ? OnPause : OnResume); });
            char line[96];
            std::snprintf(line, sizeof line, "%s %.3f %.3f", pause ? "paused" : "resumed", span.before, span.after);
            Say(line);
        }
    }
    if (last > 0 && info.runningFrame == last) Close();
}

// --- the window mode: read, and switched through the options -------------

void SayDisplay() {
    const test::WindowMode mode = test::ReadWindowMode(gMainWindow != nullptr ? gMainWindow->GetHandle() : nullptr);
    Say("display " + test::DescribeWindowMode(mode) + " setting " +
        (gcApp::Instance().IsFullscreen() ? "1" : "0"));
}

struct ScriptedClick {
    const char* window;
    int32_t widget;
};

// Title button 2 (options), options checkbox 7 (full screen), options
// button 3 (save).
const ScriptedClick kFullscreenClicks[] = {{"title", 2}, {"options", 7}, {"options", 3}};
size_t gClickStep = 0;
int gClickPhase = 0;
long gClicksDoneAt = 0;
ZS_POINT gLastPlace(-1, -1);
int gStillFrames = 0;

// The widget's place on the logical screen, once its window is shown and
// still; false until then.
bool WidgetPlace(const ScriptedClick& click, ZS_POINT& place) {
    ZCWindowManager* windows = gcApp::Instance().GetWindows();
    ZCWindow* window = windows != nullptr ? windows->FindVisibleWindow(click.window) : nullptr;
    if (window == nullptr || window->IsInTransition()) return false;
    ZOR::ZC_GUI_OBJECT* widget = window->GetGuiTree()->FindById(click.widget);
    if (widget == nullptr) return false;
    ZS_TRANSFORM global;
    widget->GetTransform()->GetGlobal(global);
    place = ZS_POINT(static_cast<int>(global.position.x), static_cast<int>(global.position.y));
    return true;
}

// One step a frame, as the message pump would report them: the pointer
// moves there, the button goes down, then up.
void FullscreenScript(const gcFrameInfo& info) {
    if (!Has("fullscreen_on") || gInput == nullptr) return;
    if (gClickStep == std::size(kFullscreenClicks)) {
        if (info.runningFrame == gClicksDoneAt + 10) Close();
        return;
    }
    const ScriptedClick& click = kFullscreenClicks[gClickStep];
    ZS_POINT place;
    if (gClickPhase == 0) {
        // Some frames for the previous click's window to go.
        if (info.runningFrame == gClicksDoneAt + 120) {
            std::string shown;
            for (ZCWindow* w : gcApp::Instance().GetWindows()->GetVisibleWindows())
                shown += " " + w->GetName() + (w->IsInTransition() ? "(moving)" : "");
            Say("waiting for " + std::string(click.window) + ", shown:" + shown);
        }
        if (info.runningFrame < gClicksDoneAt + 10 || !WidgetPlace(click, place)) return;
        // A window just shown may not have begun its slide yet: the widget
        // must have stayed where it is for some frames.
        if (place.x != gLastPlace.x || place.y != gLastPlace.y) {
            gLastPlace = place;
            gStillFrames = 0;
            return;
        }
        if (++gStillFrames < 5) return;
        gInput->MoveMouse(place.x, place.y);
        FireCallback(OnPointerMove);
        gClickPhase = 1;
    } else if (gClickPhase == 1) {
        gInput->KeyDown(1);
        gClickPhase = 2;
    } else {
        gInput->keyStates[1] = ZCInput::kReleasedNow;
        FireCallback(OnKeyUp, 1);
        Say(std::string("clicked ") + click.window + " " + std::to_string(click.widget));
        if (click.widget == 7) SayDisplay();
        gClickPhase = 0;
        gStillFrames = 0;
        gLastPlace = ZS_POINT(-1, -1);
        ++gClickStep;
        gClicksDoneAt = info.runningFrame;
    }
}

void WindowModeProbe(const gcFrameInfo& info) {
    if (Has("display") && info.runningFrame == 1) SayDisplay();
    FullscreenScript(info);
}

// Before the start: the desktop the program sees.
void OverrideDesktop() {
    if (!Has("desktop")) return;
    int width = 0, height = 0;
    if (std::sscanf(Text("desktop").c_str(), "%dx%d", &width, &height) == 2)
        SetScreenSizeOverride(ZS_POINT(width, height));
}

void Probe(const gcFrameInfo& info) {
    if (Has("e2e")) {
        RunEndToEndFrame(Text("e2e"), Text("images"), info);
        return;
    }
    if (info.phase == gcFramePhase::Begin) {
        if (info.appState == 0 && Has("steady")) gFrameDelta = 1.0f / 60.0f;
        return;
    }
    if (info.appState == 0) {
        OnLoadingFrame(info);
    } else {
        OnRunningFrame(info);
        WindowModeProbe(info);
    }
}

}  // namespace

int main(int argc, char** argv) {
    SetStartupFrameHook(Probe);
    OverrideDesktop();
    RunGameProgram(argc, argv);
}
