#pragma once

#include <cstdint>
#include <string>

// A wide printf format that comes from data (a translated text, a settings
// value), checked once against the arguments the code will pass. Its
// conversions are read the way the engine's wide printf reads them ("%%",
// "%s", "%d"/"%i", "%u", "%f", with the "0" flag, width, precision and "l";
// any other letter is a plain character there and reads no argument). When
// the kinds match the expected ones, Format prints the arguments; when they
// do not, Format answers the format text unchanged and reads no argument, so
// a wrong conversion in the data shows as plain text instead of reading an
// argument of another type.
class gcCheckedFormat {
public:
    // An empty format that expects nothing.
    gcCheckedFormat() = default;
    // kinds: one letter per argument, in order: 'i' a signed int (for "%d"
    // and "%i"), 'u' an unsigned int, 's' a wide text, 'f' a double.
    gcCheckedFormat(const std::wstring& format, const char* kinds);

    // The argument kinds the format reads, in order, as above.
    static std::string ReadKinds(const std::wstring& format);

    // Print the argument when the format's kinds are exactly those given at
    // construction and those are the one argument of the call ("i", "u" or
    // "s"); otherwise they answer the format text as it stands.
    std::wstring FormatInt(int32_t value) const;
    std::wstring FormatUInt(uint32_t value) const;
    std::wstring FormatText(const std::wstring& value) const;

    bool IsValid() const { return valid_; }
    const std::wstring& GetFormat() const { return format_; }

private:
    std::wstring format_;
    std::string kinds_;
    bool valid_ = true;
};
