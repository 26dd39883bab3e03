/*
 * Checks a wide printf format against the expected argument kinds before it is used for printing.
 * The constructor scans the format once and keeps the verdict; each Format method then prints only
 * if its own argument is the single one expected, and otherwise returns the text as it stands.
 */
#include "game/services/text/checked_format.h"

#include "engine/core/wide_format.h"

// Null kinds mean that no argument is expected. The comparison uses kinds_, which is declared
// before valid_ and so is already set.
gcCheckedFormat::gcCheckedFormat(const std::wstring& format, const char* kinds)
    : format_(format), kinds_(kinds != nullptr ? kinds : ""), valid_(ReadKinds(format) == kinds_) {}

std::string gcCheckedFormat::ReadKinds(const std::wstring& format) {
    std::string kinds;
    // Stops at the first terminator, as the printf does.
    const wchar_t* p = format.c_str();
    // For "%05d of %s" the scan passes the 0 flag and the width 5, adds 'i' for the d, walks over
    // " of " and adds 's', giving "is".
    while (*p != 0) {
        if (*p != L'%') {
            ++p;
            continue;
        }
        if (p[1] == L'%') {
            p += 2;
            continue;
        }
        ++p;
        if (*p == L'0') ++p;
        while (*p >= L'0' && *p <= L'9') ++p;
        if (*p == L'.') {
            ++p;
            while (*p >= L'0' && *p <= L'9') ++p;
        }
        if (*p == L'l') ++p;
        switch (*p) {
        // The text ended inside a conversion. Returning here keeps the step below from moving past
        // the terminator.
        case 0:
            return kinds;
        case L'd':
        case L'i':
            kinds += 'i';
            break;
        case L'u':
            kinds += 'u';
            break;
        case L's':
            kinds += 's';
            break;
        case L'f':
            kinds += 'f';
            break;
        default:
            break;
        }
        ++p;
    }
    return kinds;
}

std::wstring gcCheckedFormat::FormatInt(int32_t value) const {
    // A matching format is not enough: one built for "s" is valid too, but its "%s" must not be
    // given an int.
    if (!valid_ || kinds_ != "i") return format_;
    std::wstring out;
    FormatWString(out, format_.c_str(), static_cast<int>(value));
    return out;
}

std::wstring gcCheckedFormat::FormatUInt(uint32_t value) const {
    if (!valid_ || kinds_ != "u") return format_;
    std::wstring out;
    FormatWString(out, format_.c_str(), static_cast<unsigned>(value));
    return out;
}

std::wstring gcCheckedFormat::FormatText(const std::wstring& value) const {
    if (!valid_ || kinds_ != "s") return format_;
    std::wstring out;
    FormatWString(out, format_.c_str(), value.c_str());
    return out;
}
