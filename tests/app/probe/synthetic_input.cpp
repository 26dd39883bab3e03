/*
 * Queues mouse and keyboard actions as closures and plays them back in order, one SDL event per
 * Pump call. Queuing a move, click or text sends nothing by itself.
 */
#include "app/probe/synthetic_input.h"

#include <cctype>

#include <SDL.h>

#include "engine/platform/app/main_window.h"
#include "platform/support/sdl_events.h"

namespace {

// Design space to window pixels: the inverse of the pump's letterbox mapping.
int ToWindow(float value, float scale, float offset) {
    // Scale and offset apply only in fullscreen at desktop resolution: 100 at scale 1.5 and offset
    // 60 gives 210.5, cut to 210.
    const bool letterboxed = gMainWindow != nullptr && gMainWindow->fullscreen && gMainWindow->desktopResolution;
    return static_cast<int>((letterboxed ? value * scale + offset : value) + 0.5f);
}

}  // namespace

void gcSyntheticInput::Move(const ZS_VECTOR2& point) {
    const float scale = gMainWindow != nullptr ? gMainWindow->letterboxScale : 1.0f;
    const int x = ToWindow(point.x, scale, gMainWindow != nullptr ? gMainWindow->letterboxOffsetX : 0.0f);
    const int y = ToWindow(point.y, scale, gMainWindow != nullptr ? gMainWindow->letterboxOffsetY : 0.0f);
    // The pixels are fixed when queued, so a window mode change before Pump leaves them on the old
    // mapping.
    frames_.push_back([x, y]() { test::PushMotion(x, y); });
}

void gcSyntheticInput::Click(const ZS_VECTOR2& point) {
    Move(point);
    frames_.push_back([]() { test::PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT); });
    frames_.push_back([]() { test::PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT); });
}

void gcSyntheticInput::Type(const std::string& text) {
    for (char c : text) {
        const auto sym = static_cast<SDL_Keycode>(std::tolower(static_cast<unsigned char>(c)));
        const SDL_Scancode scancode = SDL_GetScancodeFromKey(sym);
        // Shift travels only as a modifier: 'A' goes out as key 'a' with KMOD_LSHIFT.
        const uint16_t mod = std::isupper(static_cast<unsigned char>(c)) ? KMOD_LSHIFT : KMOD_NONE;
        frames_.push_back([sym, scancode, mod]() { test::PushKey(SDL_KEYDOWN, sym, scancode, mod); });
        frames_.push_back([sym, scancode, mod]() { test::PushKey(SDL_KEYUP, sym, scancode, mod); });
    }
}

void gcSyntheticInput::Pump() {
    if (frames_.empty()) return;
    // Copied first, since pop_front destroys the queued function.
    const std::function<void()> push = frames_.front();
    frames_.pop_front();
    push();
}
