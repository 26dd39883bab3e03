#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

// The engine's own wide printf, used for every formatted text that reaches the
// screen. It understands a small subset on purpose: "%%", "%s" (wide text),
// "%d"/"%i" (32-bit int, optional "0" flag and width), "%u" (unsigned 32-bit),
// and "%f" (handed to the C library with its whole specification). Any other
// letter after "%" is copied as a plain character, so "%x" gives "x".
//
// At most capacity - 1 characters are written and the buffer is always
// terminated. The answer is the number of characters written, -1 when the
// output was cut off with format characters left, or 0 (buffer holding the
// text before the conversion) when a "%s" argument is null.

// Largest width or precision honoured in a conversion; longer digit runs are
// read over but saturate here, so no format from data can ask for more.
constexpr size_t kFormatWideMaxField = 512;

int FormatWideV(wchar_t* buffer, size_t capacity, const wchar_t* format, va_list args);
int FormatWide(wchar_t* buffer, size_t capacity, const wchar_t* format, ...);

// Formats into a scratch buffer of 64 characters, growing it by 256 each time
// the output is cut off, then stores the text up to its first 0 in out.
// Answers the last FormatWideV result.
int FormatWString(std::wstring& out, const wchar_t* format, ...);
