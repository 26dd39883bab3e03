#pragma once

#include <SDL.h>

#include <cstdint>

namespace test {

// Runs SDL on its headless driver unless the environment already chose one.
void UseHeadlessVideo();

// Synthetic events, as the system would deliver them.
void PushKey(uint32_t type, SDL_Keycode sym, SDL_Scancode scancode, uint16_t mod = KMOD_NONE);
void PushMotion(int x, int y);
void PushButton(uint32_t type, uint8_t button, uint8_t clicks = 1);
void PushWindowEvent(uint32_t windowId, uint8_t event);

// Drops every event waiting in the queue (those of a window's creation).
void PumpMessages();

}  // namespace test
