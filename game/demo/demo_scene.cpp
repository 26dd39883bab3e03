// PLACEHOLDER until the game's start-up and screens exist.
#include "game/demo/demo_scene.h"

#include <cstdio>

#include "engine/core/resource_manager.h"
#include "engine/core/transform.h"
#include "engine/gui/widgets/gui_event.h"
#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_simple.h"
#include "engine/platform/app/input.h"
#include "engine/platform/app/main_window.h"

namespace demo {

namespace {

const char kWindowClass[] = "DEMO_WINDOW";
const char kWindowName[] = "demo";
const char kCursorDescription[] = "data/share/main/other gCursor.xml";
// Seconds between checks whether the current music track has ended.
constexpr float kPlaylistInterval = 1.0f;
constexpr int kLeftButton = 1;
// How far inside the button's upper-left corner a scripted click lands.
constexpr float kClickInset = 8.0f;

}  // namespace

DemoScene::~DemoScene() { Finish(); }

bool DemoScene::Start(std::string& error) {
    if (!data.Load(error)) return false;
    if (!data.effects.Has(kClickEffect)) {
        error = "The file \"" + std::string(ZCEffectLibrary::kResourceName) + "\" has no effect \"" + kClickEffect +
                "\".";
        return false;
    }
    // The window's buttons only click: what they do is the scene's.
    RegisterWindowClass<ZCWindow_Simple>(kWindowClass);
    manager = std::make_unique<ZCWindowManager>(nullptr, &data.strings);
    manager->SetSoundCallback(reinterpret_cast<intptr_t>(this), &DemoScene::PlayButtonSound);
    window = manager->LoadWindow(kDemoWindowDescription);
    if (window == nullptr || window->GetName() != kWindowName) {
        error = "The file \"" + std::string(kDemoWindowDescription) + "\" describes no \"" + kWindowClass +
                "\" window named \"" + kWindowName + "\".";
        return false;
    }
    window->SetEventCallback(EVENT_CLICK, reinterpret_cast<intptr_t>(this), &DemoScene::OnClick);
    manager->Show(kWindowName, false);
    data.sounds.PlayGroup("music", kPlaylistInterval);
    LoadCursor();
    return true;
}

void DemoScene::LoadCursor() {
    // Without the cursor's data the system's cursor stays.
    cursor = std::make_unique<gCursor>();
    if (!cursor->Load(kCursorDescription)) {
        cursor.reset();
        return;
    }
    cursor->LoadTexture();
    if (gMainWindow != nullptr) gMainWindow->ShowCursor(false);
}

void DemoScene::Frame() {
    if (!manager) return;
    data.sounds.Update();
    manager->Update();
    data.effects.Update();
    manager->Draw();
    data.effects.Draw();
    if (cursor) cursor->Draw();
}

void DemoScene::PointerDown(int key) {
    if (manager) manager->OnPointerDown(key);
}

void DemoScene::PointerUp(int key) {
    if (manager) manager->OnPointerUp(key);
}

void DemoScene::PointerMove() {
    if (manager) manager->OnPointerMove();
}

void DemoScene::PlayButtonSound(intptr_t user, const std::string& sound) {
    // Widgets without a sound in the description click silently.
    if (sound.empty()) return;
    reinterpret_cast<DemoScene*>(user)->data.sounds.PlaySound("sounds", sound);
}

void DemoScene::OnClick(intptr_t user, int32_t widgetId) {
    auto* scene = reinterpret_cast<DemoScene*>(user);
    if (widgetId != kButtonId) return;
    ++scene->clicks;
    std::printf("demo: button %d clicked\n", widgetId);
    std::fflush(stdout);
    ZCParticles* effect = scene->data.effects.Get(kClickEffect);
    if (effect == nullptr || gMousePosition == nullptr) return;
    effect->SetPosition(static_cast<float>(gMousePosition->x), static_cast<float>(gMousePosition->y));
    effect->Start();
}

bool DemoScene::ClickButton() {
    if (window == nullptr || gInput == nullptr || window->IsInTransition()) return false;
    ZOR::ZC_GUI_OBJECT* button = window->GetGuiTree()->FindById(kButtonId);
    if (button == nullptr) return false;
    ZS_TRANSFORM place;
    button->GetTransform()->GetGlobal(place);
    // A button's place is its upper-left corner: the click lands a little
    // inside it. As the message pump feeds a real click: the pointer moves
    // there, the left button goes down, then up.
    gInput->AgeStates();
    gInput->previousMousePosition = gInput->mousePosition;
    gInput->mousePosition = ZS_POINT(static_cast<int32_t>(place.position.x + kClickInset),
                                     static_cast<int32_t>(place.position.y + kClickInset));
    PointerMove();
    gInput->keyStates[kLeftButton] = ZCInput::kPressedNow;
    PointerDown(kLeftButton);
    gInput->AgeStates();
    gInput->keyStates[kLeftButton] = ZCInput::kReleasedNow;
    PointerUp(kLeftButton);
    return true;
}

void DemoScene::Finish() {
    if (finished) return;
    finished = true;
    if (manager) {
        manager->CloseAll(true);
        manager.reset();
    }
    window = nullptr;
    if (cursor) cursor->ReleaseTexture();
    cursor.reset();
    data.Release();
}

}  // namespace demo
