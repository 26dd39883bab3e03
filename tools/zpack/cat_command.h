#pragma once

#include <string>

// What `zpack cat` reads: a data file at `path` (no entry), a file inside the
// folder `path`, or an entry of the zip archive `path`, exactly as the engine
// reads resources. The password is used only for encrypted entries; it is a
// secret and never appears in any message.
struct CatRequest {
    std::string path;
    std::string entry;  // empty: `path` is the file itself
    std::string password;
};

// Reads the file into `content`; false with a message in `error` on failure.
bool ReadAsEngine(const CatRequest& request, std::string& content, std::string& error);

// Reads a password file: its bytes without one trailing line break.
bool ReadPasswordFile(const std::string& path, std::string& password);
