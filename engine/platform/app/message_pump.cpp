/*
 * Empties the SDL event queue, turning key and mouse events into key states, a typed character and
 * a pointer position, and then hands each event to the window. Keys and mouse buttons share one
 * state array, indexed by virtual key or button code. Presses go through the input's KeyDown,
 * while releases are written to the array here and announced with OnKeyUp. A null input or window
 * just skips its half of the work.
 */
#include "engine/platform/app/message_pump.h"

#include <SDL.h>

#include "engine/platform/app/app_callbacks.h"
#include "engine/platform/app/input.h"
#include "engine/platform/app/key_translation.h"
#include "engine/platform/app/main_window.h"

namespace {

void HandleKeyDown(ZCInput& input, const SDL_KeyboardEvent& key) {
    const bool numLock = (key.keysym.mod & KMOD_NUM) != 0;
    const int vk = VirtualKeyFromSdl(key.keysym.sym, key.keysym.scancode, numLock);
    if (vk == 0) return;
    // The modifiers as they were when the key went down: letters come out
    // upper-case when exactly one of shift and caps lock is active.
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    const bool caps = (key.keysym.mod & KMOD_CAPS) != 0;
    // This slot holds the letter case, not whether the caps lock key is down: shift with caps lock
    // on gives 0, either alone gives 1. It and the character are set first so that they are in
    // place when KeyDown runs.
    input.keyStates[VK_CAPITAL] = shift != caps ? 1 : 0;
    input.keyCharacter = LayoutCharacter(key.keysym.sym);
    input.KeyDown(vk);
}

void HandleKeyUp(ZCInput& input, const SDL_KeyboardEvent& key) {
    const bool numLock = (key.keysym.mod & KMOD_NUM) != 0;
    const int vk = VirtualKeyFromSdl(key.keysym.sym, key.keysym.scancode, numLock);
    if (vk == 0) return;
    // The caps lock slot carries the letter case from the last key press, so releasing that key
    // must not overwrite it.
    if (vk != VK_CAPITAL) input.keyStates[vk] = ZCInput::kReleasedNow;
    FireCallback(OnKeyUp, vk);
}

// The engine's button codes: 1 left, 2 right, 4 middle; 0 for the others.
int ButtonCode(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

void HandleMouseMove(ZCInput& input, const ZCMainWindow* window, int x, int y) {
    if (window != nullptr && window->fullscreen && window->desktopResolution) {
        // Undoes the letterbox: 1024 x 768 on a 1920 x 1080 desktop has scale 1.40625 and left
        // offset 240, so x 960 becomes 512, and x 0, over the bar, becomes -170.
        x = static_cast<int>((static_cast<float>(x) - window->letterboxOffsetX) /
                             window->letterboxScale);
        y = static_cast<int>((static_cast<float>(y) - window->letterboxOffsetY) /
                             window->letterboxScale);
    }
    input.MoveMouse(x, y);
    FireCallback(OnPointerMove);
}

void HandleInput(ZCInput& input, const ZCMainWindow* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            HandleKeyDown(input, event.key);
            break;
        case SDL_KEYUP:
            HandleKeyUp(input, event.key);
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMove(input, window, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Every click of a double click is a down and an up of its own.
            if (int code = ButtonCode(event.button.button)) input.KeyDown(code);
            break;
        case SDL_MOUSEBUTTONUP:
            if (int code = ButtonCode(event.button.button)) {
                input.keyStates[code] = ZCInput::kReleasedNow;
                FireCallback(OnKeyUp, code);
            }
            break;
        default:
            break;
    }
}

}  // namespace

void PumpMessages(ZCInput* input, ZCMainWindow* window) {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
        if (input != nullptr) HandleInput(*input, window, event);
        if (window != nullptr) window->WindowProc(event);
    }
}
