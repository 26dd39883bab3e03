#pragma once

#include <cstdint>
#include <string>

class gcSettingsMap;

// The word naming a frame result, from a window's settings: kind 0 the
// translation of "word_strike", 1 of "word_spare", 2 the translation of
// "word_other" printed with the count (a format with one integer, checked;
// the result is cut to the format's length plus 4 characters); any other
// kind the empty text.
std::wstring ThrowWordText(const gcSettingsMap& settings, int32_t kind, int32_t count);
