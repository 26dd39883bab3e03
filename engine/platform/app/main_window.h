#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;
union SDL_Event;

// The program's one window: created at the logical size, centred in windowed
// mode or covering the desktop in full screen, where the logical 1024 x 768
// screen is letterboxed onto the desktop (scale and offsets below). Its window
// procedure turns focus changes and the close request into the application's
// callbacks.
class ZCMainWindow {
public:
    // Defaults; starts the video subsystem and captures the desktop's size.
    ZCMainWindow();
    // Closes the window and stops the video subsystem.
    ~ZCMainWindow();
    ZCMainWindow(const ZCMainWindow&) = delete;
    ZCMainWindow& operator=(const ZCMainWindow&) = delete;

    // Creates the window (caption in UTF-8) drawable by the renderer, in the
    // stored mode, and shows it. 1, or -1 when no window could be made.
    int Create(const std::string& title);

    // The windowed decorations from the style options; nothing in full screen.
    void ApplyStyle();

    // Stores the mode and switches to it: a centred window, or the whole
    // desktop in full screen (at the desktop's own resolution, or in a display
    // mode of the given size).
    void SetMode(int width, int height, bool fullscreen, bool desktopResolution);

    // In full screen: scale and offsets that fit the logical size onto the
    // desktop keeping its aspect.
    void UpdateLetterbox();

    // The SDL window, for the renderer's context; null before Create.
    SDL_Window* GetHandle() const { return handle; }

    // A modal box with an OK button, owned by the window (and on stderr).
    void ShowMessage(const char* caption, const char* text);

    void SetTitle(const std::string& title);

    void ShowCursor(bool show);

    // Focus gained: resume; focus lost: pause; close request: quit request
    // (the window stays open). Other events pass.
    void WindowProc(const SDL_Event& event);

    SDL_Window* handle = nullptr;
    int32_t width = 1024;
    int32_t height = 768;
    bool fullscreen = false;
    bool savedGrab = false;  // the cursor confinement found at Create, restored later
    // Windowed style options.
    bool caption = true;
    bool sizingBorder = false;
    bool minimizeBox = true;
    bool maximizeBox = false;
    bool cursorShown = true;
    float letterboxScale = 1.0f;
    float letterboxOffsetX = 0.0f;
    float letterboxOffsetY = 0.0f;
    bool desktopResolution = false;

private:
    void PlaceCentred();
    void RestoreCursorClip();
    bool videoStarted = false;
};

extern ZCMainWindow* gMainWindow;

// How the window's frame is read: top, left, bottom and right border sizes,
// 0 on success (SDL_GetWindowBordersSize by default). A test puts in a frame
// of its own, as a window manager would report it; answers the previous one.
using WindowBordersFunction = int (*)(SDL_Window* window, int* top, int* left, int* bottom, int* right);
WindowBordersFunction SetWindowBordersFunction(WindowBordersFunction function);
