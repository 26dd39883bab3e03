#include "game/services/progress/xml_values.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

bool XmlFlag(const char* text) {
    if (text == nullptr) return false;
    const char c = text[0];
    return c == '1' || c == 't' || c == 'T' || c == 'y' || c == 'Y';
}

// strtol, then clamped to the 32-bit range so that an overlong number never
// wraps into a value of the opposite sign.
int32_t XmlInt(const pugi::xml_attribute& attribute) {
    if (!attribute) return 0;
    const long value = std::strtol(attribute.value(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}
