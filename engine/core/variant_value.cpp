/*
 * Turns the value held in a variant into text and names its type for messages. ToText passes the
 * variant to the conversion stored with it, normally one of the Any...ToText functions, which
 * share TextOf for the type check. The conversion is not derived from the held type, so the two
 * have to be chosen to match.
 */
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
    // The longest finite results, such as "-1.23457e-308", take 13 characters, so 64 leaves ample
    // room.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

namespace {

// The text of the held value when it is a T, else the empty text.
template <class T, class Format>
std::string TextOf(const boost::any& held, Format format) {
    // The pointer form of any_cast answers null on a mismatch instead of throwing; a uint32_t
    // given to AnyIntToText therefore yields empty text.
    const T* v = boost::any_cast<T>(&held);
    return v != nullptr ? format(*v) : std::string();
}

}  // namespace

std::string AnyIntToText(const boost::any& held) { return TextOf<int32_t>(held, IntToString); }

std::string AnyUIntToText(const boost::any& held) { return TextOf<uint32_t>(held, UIntToString); }

std::string AnyFloatToText(const boost::any& held) {
    return TextOf<float>(held, [](float v) { return FormatReal(static_cast<double>(v)); });
}

std::string AnyDoubleToText(const boost::any& held) { return TextOf<double>(held, FormatReal); }

std::string AnyBoolToText(const boost::any& held) { return TextOf<bool>(held, BoolToString); }

std::string AnyStringToText(const boost::any& held) {
    return TextOf<std::string>(held, [](const std::string& v) { return v; });
}

std::string HeldTypeName(const boost::any& value) {
    const char* mangled = value.type().name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}
