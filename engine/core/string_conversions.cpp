#include "engine/core/string_conversions.h"

#include <sstream>

namespace {

template <typename Number>
std::string ToText(Number value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

// The stream leaves 0 when nothing can be read and the type's limit when the
// number is out of range; either way the value is what callers get.
template <typename Number>
Number FromText(const std::string& text) {
    std::istringstream stream(text);
    Number value = 0;
    stream >> value;
    return value;
}

}  // namespace

std::string IntToString(int32_t value) { return ToText(value); }
std::string UIntToString(uint32_t value) { return ToText(value); }
std::string FloatToString(float value) { return ToText(value); }
std::string BoolToString(bool value) { return IntToString(value ? 1 : 0); }

std::wstring IntToWString(int32_t value) {
    std::wostringstream stream;
    stream << value;
    return stream.str();
}

int32_t StringToInt(const std::string& text) { return FromText<int32_t>(text); }
uint32_t StringToUInt(const std::string& text) { return FromText<uint32_t>(text); }
float StringToFloat(const std::string& text) { return FromText<float>(text); }
