#include "engine/core/variant_value.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/string_conversions.h"

namespace ZOR {

gAny::gAny(PlistDict dict) : boost::any(std::move(dict)) {}

std::string gAny::ToText() const { return conversion_ != nullptr ? conversion_(*this) : std::string(); }

}  // namespace ZOR

// The stream default for reals (precision 6, neither fixed nor scientific)
// is exactly "%g".
std::string FormatReal(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string AnyIntToText(const boost::any& held) {
    const int32_t* v = boost::any_cast<int32_t>(&held);
    return v != nullptr ? IntToString(*v) : std::string();
}

std::string AnyUIntToText(const boost::any& held) {
    const uint32_t* v = boost::any_cast<uint32_t>(&held);
    return v != nullptr ? UIntToString(*v) : std::string();
}

std::string AnyFloatToText(const boost::any& held) {
    const float* v = boost::any_cast<float>(&held);
    return v != nullptr ? FormatReal(static_cast<double>(*v)) : std::string();
}

std::string AnyDoubleToText(const boost::any& held) {
    const double* v = boost::any_cast<double>(&held);
    return v != nullptr ? FormatReal(*v) : std::string();
}

std::string AnyBoolToText(const boost::any& held) {
    const bool* v = boost::any_cast<bool>(&held);
    return v != nullptr ? BoolToString(*v) : std::string();
}

std::string AnyStringToText(const boost::any& held) {
    const std::string* v = boost::any_cast<std::string>(&held);
    return v != nullptr ? *v : std::string();
}

std::string HeldTypeName(const boost::any& value) {
    const char* mangled = value.type().name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}
