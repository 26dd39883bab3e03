/*
 * Builds zeroed SDL events, fills in the fields given and queues them for the next reader; fields
 * not set, such as the window ID of key and mouse events, stay 0.
 */
#include "platform/support/sdl_events.h"

#include <cstdlib>

namespace test {

// The last argument 0 keeps an existing value. SDL reads the variable when video starts, so this
// must run earlier.
void UseHeadlessVideo() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

void PushKey(uint32_t type, SDL_Keycode sym, SDL_Scancode scancode, uint16_t mod) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

void PushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void PushButton(uint32_t type, uint8_t button, uint8_t clicks) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.clicks = clicks;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

void PushWindowEvent(uint32_t windowId, uint8_t windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

void PumpMessages() {
    // Pumping first gathers pending system events into the queue, where the flush can drop them.
    // Events a test pushed earlier are lost too.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace test
