#pragma once

#include <string>

// The password of the game's zip archive is a deployment setting: the build
// writes it to the file "archive_password" beside the executable. It is
// handed to the resource manager and never written anywhere else (not to
// the settings, not to any log).
constexpr const char* kArchivePasswordFile = "archive_password";

// The password in `folder` + "archive_password" (the folder ends in "/"),
// without a trailing line break; the empty text when the file is missing,
// unreadable, empty or longer than any password (256 bytes), in which case
// the archive's entries cannot be read and the game says which file failed.
std::string ReadArchivePassword(const std::string& folder);
