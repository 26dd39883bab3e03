#pragma once

#include <boost/any.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZOR {
class gAny;
}  // namespace ZOR

// A date of a property list. Nothing in this engine gives dates content:
// readers make zero dates and writers write them as zero.
struct PlistDate {
    double seconds = 0.0;
};

// The container kinds of a variant value. Dictionaries are ordered by
// byte-wise key comparison (std::string compares as unsigned bytes).
using PlistDict = std::map<std::string, ZOR::gAny>;
using PlistArray = std::vector<ZOR::gAny>;
using PlistData = std::vector<uint8_t>;

// The thirteen kinds a value may hold. `long` is 64 bits on this platform,
// so the long kind and the 64-bit kind are told apart by `long` and
// `long long`, which are distinct types even where they have one width.
using PlistShort = int16_t;
using PlistInt = int32_t;
using PlistUnsigned = uint32_t;
using PlistLong = long;
using PlistInt64 = long long;

namespace ZOR {

// The engine's variant value: boost::any plus an optional text conversion
// fixed when the value is made. Typed access is boost::any_cast on the exact
// held type; any other type yields null, never a converted value.
class gAny : public boost::any {
public:
    // Answers the held value as 8-bit text.
    using Conversion = std::string (*)(const boost::any& held);

    gAny() = default;
    gAny(int32_t value, Conversion conversion) : boost::any(value), conversion_(conversion) {}
    gAny(uint32_t value, Conversion conversion) : boost::any(value), conversion_(conversion) {}
    explicit gAny(double value) : boost::any(value) {}
    explicit gAny(std::string text) : boost::any(std::move(text)) {}
    gAny(std::string text, Conversion conversion) : boost::any(std::move(text)), conversion_(conversion) {}
    // A literal is text, not the bool that a pointer would convert to.
    explicit gAny(const char* text) : gAny(std::string(text)) {}
    explicit gAny(PlistDict dict);
    explicit gAny(PlistData data) : boost::any(std::move(data)) {}
    explicit gAny(PlistArray array) : boost::any(std::move(array)) {}
    explicit gAny(PlistDate date) : boost::any(date) {}
    explicit gAny(bool value) : boost::any(value) {}

    gAny(const gAny&) = default;
    gAny(gAny&&) noexcept = default;
    gAny& operator=(const gAny&) = default;
    gAny& operator=(gAny&&) noexcept = default;
    virtual ~gAny() = default;

    // Replaces the held value and the conversion together; this is how
    // floats, shorts, longs and 64-bit integers come to be held.
    template <class T>
    void Reset(T value, Conversion conversion) {
        boost::any::operator=(std::move(value));
        conversion_ = conversion;
    }

    // The conversion's text; the empty text without a conversion.
    std::string ToText() const;

    Conversion GetConversion() const { return conversion_; }

    // The held object when it is exactly of type T, else null.
    template <class T>
    const T* As() const {
        return boost::any_cast<T>(static_cast<const boost::any*>(this));
    }
    template <class T>
    T* As() {
        return boost::any_cast<T>(static_cast<boost::any*>(this));
    }

private:
    Conversion conversion_ = nullptr;
};

}  // namespace ZOR

// Text conversions, each for the held value of its kind (another kind gives
// the empty text). Integers in decimal; reals with six significant digits as
// "%g" chooses; bools as "1" or "0".
std::string AnyIntToText(const boost::any& held);
std::string AnyUIntToText(const boost::any& held);
std::string AnyFloatToText(const boost::any& held);
std::string AnyDoubleToText(const boost::any& held);
std::string AnyBoolToText(const boost::any& held);
std::string AnyStringToText(const boost::any& held);

// A real as six significant digits in "%g" form; shared by the conversions
// and the XML writer, so both print reals alike.
std::string FormatReal(double value);

// The name of a held type for error messages: "int", "unsigned int",
// "void" for an empty value.
std::string HeldTypeName(const boost::any& value);
