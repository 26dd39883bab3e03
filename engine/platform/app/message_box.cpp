#include "engine/platform/app/message_box.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

std::atomic<MessageBoxFunction> gMessageBoxFunction{nullptr};

// Headless drivers have no screen to show a box on; on a desktop the system
// box would block a test run that merely chose the offscreen driver.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver != nullptr &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        return false;
    }
    return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

void ShowMessageBox(const char* caption, const char* text, SDL_Window* owner) {
    if (caption == nullptr) caption = "";
    if (text == nullptr) text = "";
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
    if (MessageBoxFunction replacement = gMessageBoxFunction.load()) {
        replacement(caption, text);
        return;
    }
    if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, owner);
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function) {
    return gMessageBoxFunction.exchange(function);
}
