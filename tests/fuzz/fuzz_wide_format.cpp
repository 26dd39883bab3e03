// Formats from data (translated texts) through the engine's wide printf, into
// a buffer of fuzzed capacity: the output must stay inside it and terminated.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "engine/core/wide_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    size_t capacity = data[0] % 96;
    std::wstring format;
    size_t conversions = 0;
    for (size_t i = 1; i < size; ++i) {
        wchar_t c = static_cast<wchar_t>(data[i]);
        // Every argument passed below is an int or a double, so no "%s" may
        // appear; a capital S is copied like any other letter.
        if (c == L's') c = L'S';
        if (c == L'%') ++conversions;
        format.push_back(c);
    }
    if (conversions > 16) return 0;

    wchar_t buffer[97];
    for (wchar_t& c : buffer) c = L'#';
    int result = FormatWide(buffer, capacity, format.c_str(), 1, 22, 333, -4444, 55555, 6, 7, 8, 9, 10, 11, 12, 13,
                            14, 15, 16, 1.5, -2.25, 1e300, 0.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0,
                            14.0, 15.0, 16.0);
    if (buffer[capacity] != L'#') std::abort();
    if (capacity == 0) return 0;
    size_t length = std::wcslen(buffer);
    if (length >= capacity) std::abort();
    if (result >= 0 && static_cast<size_t>(result) != length) std::abort();
    return 0;
}
