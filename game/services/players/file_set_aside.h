#pragma once

#include <string>

// Moves a file that cannot be used out of the way, keeping its bytes:
// renamed to path + ".damaged-" + the UTC time (with "-2", "-3", ... when a
// file of that name exists already: an earlier one is never replaced).
// Answers the new path, or the empty text (and the reason in `error`) when
// the file could not be moved.
std::string SetFileAside(const std::string& path, std::string& error);
