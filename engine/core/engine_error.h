#pragma once

#include <string>

struct ZCDelegate;

// The engine's last error, for the application's error callback to read. It
// holds "Created with Zorvane2" from static initialisation until the first
// error overwrites it.
extern std::string EngineErrorText;

// The application's error callback slot, null until someone fills it. The
// file and resource layers fire it right after writing EngineErrorText. It
// lives here, beside the text, because those layers sit below the
// application that owns the other callback slots.
extern ZCDelegate* OnError;

// Writes the text into EngineErrorText, then invokes OnError (argument 0, so
// its function receives the delegate's user value).
void ReportEngineError(const char* text);
