/*
 * Checks where the window is placed, how the 1024 x 768 screen is scaled in full screen, and which
 * callbacks its events reach. Recreate gives a test a fresh window on a desktop of a chosen size;
 * the tests then change its mode and read the result back from SDL or from the window's fields.
 * Events are pushed to SDL's queue and take effect only when Pump runs.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/app/main_window.h"
#include "engine/platform/app/message_box.h"
#include "engine/platform/app/system_services.h"
#include "platform/support/pump_fixture.h"
#include "platform/support/sdl_events.h"

namespace {

using test::PushWindowEvent;
using test::RecordedCallbacks;

class MainWindow : public test::PumpFixture {
protected:
    // A window created on a desktop of the given size.
    void Recreate(int desktopWidth, int desktopHeight) {
        // Set first, since the window is already placed on this desktop when it is created.
        SetScreenSizeOverride(ZS_POINT(desktopWidth, desktopHeight));
        // Assigning the new window directly would construct it while the old one still existed.
        window.reset();
        window = std::make_unique<ZCMainWindow>();
        // A failure here leaves only this helper, and the calling test goes on.
        ASSERT_EQ(window->Create(""), 1);
        Pump();
        // Drops what the new window's own events have recorded, so tests see only the calls they
        // cause.
        RecordedCallbacks::Clear();
    }
};

TEST_F(MainWindow, LetterboxFitsTheLogicalScreenOntoTheDesktop) {
    // The scale is the smaller of the two ratios, and the rest is split into equal bars. On 1280 x
    // 1024 the ratios are 1.25 and 1.33, so the picture is 1280 x 960 and (1024 - 960) / 2 = 32
    // rows stay free above and below it.
    const struct {
        int desktopWidth, desktopHeight;
        bool fullscreen;
        float scale, offsetX, offsetY;
    } cases[] = {
        {1920, 1080, true, 1.40625f, 240.0f, 0.0f},
        {1024, 768, true, 1.0f, 0.0f, 0.0f},
        {1280, 1024, true, 1.25f, 0.0f, 32.0f},
        {1920, 1080, false, 1.0f, 0.0f, 0.0f},  // windowed: no letterbox
    };
    for (const auto& c : cases) {
        Recreate(c.desktopWidth, c.desktopHeight);
        window->SetMode(1024, 768, c.fullscreen, true);
        EXPECT_FLOAT_EQ(window->letterboxScale, c.scale) << c.desktopWidth;
        EXPECT_FLOAT_EQ(window->letterboxOffsetX, c.offsetX) << c.desktopWidth;
        EXPECT_FLOAT_EQ(window->letterboxOffsetY, c.offsetY) << c.desktopWidth;
    }
}

TEST_F(MainWindow, WindowedModeIsCentredOnTheDesktop) {
    Recreate(1280, 1024);
    EXPECT_EQ(GetScreenSize().x, 1280);
    window->SetMode(1024, 768, false, true);
    int x = -1, y = -1, w = 0, h = 0;
    SDL_GetWindowPosition(window->GetHandle(), &x, &y);
    SDL_GetWindowSize(window->GetHandle(), &w, &h);
    // (1280 - 1024) / 2 = 128, and (1024 - 768) / 2 gives the same for y.
    EXPECT_EQ(x, 128);
    EXPECT_EQ(y, 128);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
}

// A window manager's frame: 30 pixels of caption and 5 of border, known
// only while the window is shown.
int FrameOfShownWindows(SDL_Window* window, int* top, int* left, int* bottom, int* right) {
    // Measuring before the window is shown yields zeros, and centring by those would put the frame
    // off centre.
    const bool shown = (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) == 0;
    *top = shown ? 30 : 0;
    *left = *bottom = *right = shown ? 5 : 0;
    return 0;
}

TEST_F(MainWindow, FirstPlacementCentresTheOuterSize) {
    // Must be in place before Recreate, because the first placement already uses the frame's size.
    const WindowBordersFunction previous = SetWindowBordersFunction(&FrameOfShownWindows);
    Recreate(1280, 1024);
    int x = -1, y = -1;
    SDL_GetWindowPosition(window->GetHandle(), &x, &y);
    // Outer 1034 x 803: its corner at (640 - 517, 512 - 401), the client
    // area inside the frame.
    EXPECT_EQ(x, 123 + 5);
    EXPECT_EQ(y, 111 + 30);
    // A later switch back to windowed places it the same way.
    window->SetMode(1024, 768, true, true);
    window->SetMode(1024, 768, false, true);
    SDL_GetWindowPosition(window->GetHandle(), &x, &y);
    EXPECT_EQ(x, 128);
    EXPECT_EQ(y, 141);
    SetWindowBordersFunction(previous);
}

TEST_F(MainWindow, CaptionStartsEmptyAndTakesUtf8) {
    EXPECT_STREQ(SDL_GetWindowTitle(window->GetHandle()), "");
    window->SetTitle("Пасьянс – Solitaire");
    EXPECT_STREQ(SDL_GetWindowTitle(window->GetHandle()), "Пасьянс – Solitaire");
}

TEST_F(MainWindow, FocusAndCloseReachTheirCallbacksAndTheWindowStays) {
    const uint32_t id = SDL_GetWindowID(window->GetHandle());
    PushWindowEvent(id, SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(id, SDL_WINDOWEVENT_FOCUS_GAINED);
    // Must be dropped: with two close events pushed, just one OnQuitRequest is expected.
    PushWindowEvent(id + 100, SDL_WINDOWEVENT_CLOSE);  // another window's
    PushWindowEvent(id, SDL_WINDOWEVENT_CLOSE);
    Pump();
    EXPECT_EQ(RecordedCallbacks::Calls(),
              (std::vector<std::string>{"OnPause", "OnResume", "OnQuitRequest"}));
    EXPECT_EQ(SDL_GetWindowFromID(id), window->GetHandle());

    // A quit from outside (a signal) asks the same way.
    RecordedCallbacks::Clear();
    // SDL_QUIT carries no window id, so it cannot be matched to the window as the close event is.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Pump();
    EXPECT_EQ(RecordedCallbacks::Calls(), (std::vector<std::string>{"OnQuitRequest"}));
}

std::string gBoxCaption;

void RecordBox(const char* caption, const char*) { gBoxCaption = caption; }

TEST_F(MainWindow, MessagesGoThroughTheEngineMessageBox) {
    MessageBoxFunction previous = SetMessageBoxFunction(RecordBox);
    testing::internal::CaptureStderr();
    window->ShowMessage("Error", "Edition not found");
    // The caption and the text are joined by a colon and end in a newline; the box function
    // receives the caption as well.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Edition not found\n");
    SetMessageBoxFunction(previous);
    EXPECT_EQ(gBoxCaption, "Error");
}

TEST_F(MainWindow, CursorVisibilityFollowsShowCursor) {
    window->ShowCursor(false);
    EXPECT_FALSE(window->cursorShown);
    // SDL_QUERY reads the cursor state without changing it, so SDL's view is checked apart from
    // the window's own field.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    window->ShowCursor(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

}  // namespace
