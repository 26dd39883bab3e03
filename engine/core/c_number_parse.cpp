#include "engine/core/c_number_parse.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

int32_t ParseCInt32(const std::string& text) {
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

float ParseCFloat(const std::string& text) {
    return static_cast<float>(std::atof(text.c_str()));
}

namespace {

// strtoul as a 32-bit C library runs it: optional sign, digits of the base;
// out of the 32-bit range gives 0xFFFFFFFF; a minus sign negates modulo 2^32.
uint32_t ParseCUnsigned32(const std::string& text, int base) {
    const char* p = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // strtoull would take a second sign or more blanks here; strtoul does not.
    const bool digit = base == 16 ? std::isxdigit(static_cast<unsigned char>(*p)) != 0
                                  : std::isdigit(static_cast<unsigned char>(*p)) != 0;
    if (!digit) return 0;
    errno = 0;
    unsigned long long magnitude = std::strtoull(p, nullptr, base);
    if (errno == ERANGE || magnitude > 0xFFFFFFFFull) return 0xFFFFFFFFu;
    uint32_t value = static_cast<uint32_t>(magnitude);
    return negative ? 0u - value : value;
}

}  // namespace

uint32_t ParseCHex32(const std::string& text) { return ParseCUnsigned32(text, 16); }

uint32_t ParseCUInt32(const std::string& text) { return ParseCUnsigned32(text, 10); }
