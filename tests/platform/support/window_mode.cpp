/*
 * Reads a window's sizes and full-screen flags from SDL and turns them into one line of text; a
 * null window gives the zeroed defaults, shown as windowed.
 */
#include "platform/support/window_mode.h"

#include <SDL.h>

namespace test {

WindowMode ReadWindowMode(SDL_Window* window) {
    WindowMode mode;
    if (window == nullptr) return mode;
    const uint32_t flags = SDL_GetWindowFlags(window);
    mode.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    // The desktop flag includes the SDL_WINDOW_FULLSCREEN bit, so a plain nonzero test would match
    // exclusive mode too.
    mode.fullscreenDesktop = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_GetWindowSize(window, &mode.width, &mode.height);
    SDL_GL_GetDrawableSize(window, &mode.drawableWidth, &mode.drawableHeight);
    return mode;
}

std::string DescribeWindowMode(const WindowMode& mode) {
    const char* kind = mode.fullscreenDesktop ? "desktop" : (mode.fullscreen ? "exclusive" : "windowed");
    return std::string(kind) + " " + std::to_string(mode.width) + "x" + std::to_string(mode.height) +
           " drawable " + std::to_string(mode.drawableWidth) + "x" + std::to_string(mode.drawableHeight);
}

}  // namespace test
