#pragma once

#include <cstdint>
#include <string>

// The C library's number readers as the record text forms use them, with the
// results a 32-bit C library gives (long is 64 bits here): leading white space
// skipped, reading stops at the first character that does not fit, text that
// holds no number gives 0.

// atoi: a decimal integer; out of range saturates at the int32 limits.
int32_t ParseCInt32(const std::string& text);

// atof, narrowed to float.
float ParseCFloat(const std::string& text);

// strtoul with base 16: optional sign and "0x" prefix; out of the 32-bit range
// gives 0xFFFFFFFF; a minus sign negates modulo 2^32.
uint32_t ParseCHex32(const std::string& text);

// strtoul with base 10, with the same 32-bit range rules as ParseCHex32.
uint32_t ParseCUInt32(const std::string& text);
