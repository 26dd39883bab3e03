#include "engine/platform/app/main_window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/app/app_callbacks.h"
#include "engine/platform/app/message_box.h"
#include "engine/platform/render/render_window.h"
#include "engine/platform/app/system_services.h"

ZCMainWindow* gMainWindow = nullptr;

namespace {

WindowBordersFunction gWindowBorders = &SDL_GetWindowBordersSize;

}  // namespace

WindowBordersFunction SetWindowBordersFunction(WindowBordersFunction function) {
    WindowBordersFunction previous = gWindowBorders;
    gWindowBorders = function != nullptr ? function : &SDL_GetWindowBordersSize;
    return previous;
}

ZCMainWindow::ZCMainWindow() {
    // The close request is the game's to answer: SDL must not turn it into
    // a quit event of its own as well.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (videoStarted) CaptureScreenSize();
}

ZCMainWindow::~ZCMainWindow() {
    if (handle != nullptr) SDL_DestroyWindow(handle);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int ZCMainWindow::Create(const std::string& title) {
    if (!videoStarted) return -1;
    SetRenderWindowAttributes();
    handle = SDL_CreateWindow(title.c_str(), 0, 0, width, height,
                              kRenderWindowFlags | SDL_WINDOW_HIDDEN);
    if (handle == nullptr) return -1;
    savedGrab = SDL_GetWindowGrab(handle) == SDL_TRUE;
    ApplyStyle();
    SetMode(width, height, fullscreen, desktopResolution);
    SDL_ShowWindow(handle);
    return 1;
}

void ZCMainWindow::ApplyStyle() {
    if (fullscreen || handle == nullptr) return;
    // The caption comes with the frame; a sizing border makes it resizable.
    // Minimize and maximize boxes are the window manager's.
    SDL_SetWindowBordered(handle, caption ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(handle, caption && sizingBorder ? SDL_TRUE : SDL_FALSE);
}

void ZCMainWindow::SetMode(int newWidth, int newHeight, bool newFullscreen,
                           bool newDesktopResolution) {
    width = newWidth;
    height = newHeight;
    fullscreen = newFullscreen;
    desktopResolution = newDesktopResolution;
    if (handle != nullptr) {
        if (fullscreen) {
            if (!desktopResolution) {
                SDL_DisplayMode mode{};
                mode.w = width;
                mode.h = height;
                SDL_SetWindowDisplayMode(handle, &mode);
            }
            SDL_SetWindowFullscreen(handle, desktopResolution ? SDL_WINDOW_FULLSCREEN_DESKTOP
                                                              : SDL_WINDOW_FULLSCREEN);
        } else {
            SDL_SetWindowFullscreen(handle, 0);
            ApplyStyle();
            SDL_SetWindowSize(handle, width, height);
            PlaceCentred();
            // A hidden window's frame reads 0 (the window manager adds it
            // when the window is shown): centre again once it is shown, by
            // the outer size.
            SDL_ShowWindow(handle);
            PlaceCentred();
            RestoreCursorClip();
        }
        SDL_ShowWindow(handle);
    }
    UpdateLetterbox();
}

void ZCMainWindow::PlaceCentred() {
    // Centred by the outer size, frame included, each halving in integers;
    // SDL places the client area, which sits inside the frame.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (gWindowBorders(handle, &top, &left, &bottom, &right) != 0) {
        top = left = bottom = right = 0;
    }
    const ZS_POINT screen = GetScreenSize();
    const int outerWidth = width + left + right;
    const int outerHeight = height + top + bottom;
    SDL_SetWindowPosition(handle, screen.x / 2 - outerWidth / 2 + left,
                          screen.y / 2 - outerHeight / 2 + top);
}

void ZCMainWindow::RestoreCursorClip() {
    if (handle != nullptr) SDL_SetWindowGrab(handle, savedGrab ? SDL_TRUE : SDL_FALSE);
}

void ZCMainWindow::UpdateLetterbox() {
    if (!fullscreen) return;
    const ZS_POINT screen = GetScreenSize();
    if (width == screen.x && height == screen.y) {
        letterboxScale = 1.0f;
        letterboxOffsetX = letterboxOffsetY = 0.0f;
        RestoreCursorClip();
        return;
    }
    const float sw = static_cast<float>(screen.x);
    const float sh = static_cast<float>(screen.y);
    letterboxScale = std::min(sw / static_cast<float>(width), sh / static_cast<float>(height));
    letterboxOffsetX = (sw - static_cast<float>(width) * letterboxScale) * 0.5f;
    letterboxOffsetY = (sh - static_cast<float>(height) * letterboxScale) * 0.5f;
}

void ZCMainWindow::ShowMessage(const char* caption, const char* text) {
    ShowMessageBox(caption, text, handle);
}

void ZCMainWindow::SetTitle(const std::string& title) {
    if (handle != nullptr) SDL_SetWindowTitle(handle, title.c_str());
}

void ZCMainWindow::ShowCursor(bool show) {
    cursorShown = show;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void ZCMainWindow::WindowProc(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        // A quit from outside (a signal, the session ending) asks like a close.
        FireCallback(OnQuitRequest);
        return;
    }
    if (event.type != SDL_WINDOWEVENT || handle == nullptr ||
        event.window.windowID != SDL_GetWindowID(handle)) {
        return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            FireCallback(OnResume);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            FireCallback(OnPause);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            FireCallback(OnQuitRequest);
            break;
        default:
            break;
    }
}
