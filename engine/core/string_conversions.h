#pragma once

#include <cstdint>
#include <string>

// Numbers to text and back through string streams in their default formats:
// decimal integers, floats with six significant digits. Reading skips leading
// white space, stops at the first character that does not fit, and answers 0
// when no number starts the text (an out-of-range number gives the nearest
// limit of the 32-bit type, as the stream does).

std::string IntToString(int32_t value);
std::string UIntToString(uint32_t value);
std::string FloatToString(float value);
std::string BoolToString(bool value);  // "1" or "0"
std::wstring IntToWString(int32_t value);

int32_t StringToInt(const std::string& text);
uint32_t StringToUInt(const std::string& text);
float StringToFloat(const std::string& text);
