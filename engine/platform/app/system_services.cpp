/*
 * Answers questions about the host system and opens paths with the desktop's own program. The
 * screen size is a stored copy: CaptureScreenSize fills it and GetScreenSize only returns it, so
 * an override has no effect until the next capture.
 */
#include "engine/platform/app/system_services.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <ctime>
#include <thread>

extern char** environ;

namespace {

ZS_POINT gScreenSize;
ZS_POINT gScreenSizeOverride;

}  // namespace

int64_t GetUnixTime() { return static_cast<int64_t>(std::time(nullptr)); }

std::string GetLocaleName() { return "no locale"; }

bool OpenWithShell(const std::string& path) {
    char program[] = "xdg-open";
    std::string argument = path;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
    // The opener hands the path on and ends; reap it so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    // True means only that the opener was started; its exit status is dropped.
    return true;
}

int GetPlatformId() { return 0; }

ZS_POINT GetScreenSize() { return gScreenSize; }

void CaptureScreenSize() {
    // An override counts only when both sides are positive.
    if (gScreenSizeOverride.x > 0 && gScreenSizeOverride.y > 0) {
        gScreenSize = gScreenSizeOverride;
        return;
    }
    SDL_DisplayMode mode;
    // If the query fails, the size captured earlier stays.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) gScreenSize = ZS_POINT(mode.w, mode.h);
}

void SetScreenSizeOverride(ZS_POINT size) { gScreenSizeOverride = size; }

std::string GetFileStamp(const std::string&) { return std::string(); }
