#pragma once

#include <cstdint>
#include <string>

#include "engine/core/point.h"
#include "engine/platform/app/system_clock.h"

// Small system services the rest of the program uses. The millisecond clock
// and sleep (GetMilliseconds, SleepMilliseconds) come from system_clock.h.

// Calendar time in seconds.
int64_t GetUnixTime();

// The text "no locale".
std::string GetLocaleName();

// Opens a file or address with the desktop's default application (xdg-open,
// started directly with the path as its one argument, never through a
// shell). True when the opener could be started.
bool OpenWithShell(const std::string& path);

// 0: the desktop.
int GetPlatformId();

// The desktop's size as the main window captured it (0, 0 before).
ZS_POINT GetScreenSize();

// Reads the desktop's size into the process-wide pair that GetScreenSize
// answers; the video subsystem must be running.
void CaptureScreenSize();

// Makes CaptureScreenSize take this size instead of the desktop's, for tests
// of other desktops; (0, 0) reads the desktop again.
void SetScreenSizeOverride(ZS_POINT size);

// A file's stamp: the empty text on this platform.
std::string GetFileStamp(const std::string& path);
