#pragma once

#include <string>

struct SDL_Window;

namespace test {

// What SDL says of a window's mode: its full-screen flags, its size and the
// size of its GL drawable.
struct WindowMode {
    bool fullscreen = false;         // SDL_WINDOW_FULLSCREEN set (either kind)
    bool fullscreenDesktop = false;  // SDL_WINDOW_FULLSCREEN_DESKTOP set whole
    int width = 0;
    int height = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
};

WindowMode ReadWindowMode(SDL_Window* window);

// One line: "desktop" (full screen at the desktop's resolution), "exclusive"
// (full screen in a display mode) or "windowed", then "WxH drawable WxH",
// e.g. "desktop 1024x768 drawable 1024x768".
std::string DescribeWindowMode(const WindowMode& mode);

}  // namespace test
