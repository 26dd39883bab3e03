#pragma once

#include <string>

// Compresses the file at `in` with LZO1X-1 into a "zorlzo" data file at
// `out`. On failure answers false with a message in `error`, and leaves no
// output file behind.
bool WriteZorlzoFile(const std::string& in, const std::string& out, std::string& error);
