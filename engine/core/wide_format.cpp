#include "engine/core/wide_format.h"

#include <cstdint>
#include <cwchar>
#include <vector>

namespace {

// Scratch room for one "%f": the widest double in fixed notation has 309
// integer digits, plus sign, point and the largest precision; the largest
// width is below that.
constexpr size_t kFloatScratch = 1024;
static_assert(kFloatScratch > 1 + 309 + 1 + kFormatWideMaxField, "float scratch too small");
static_assert(kFloatScratch > kFormatWideMaxField, "float scratch too small");

// Writes into the caller's buffer, keeping the last slot for the terminator.
class WideSink {
public:
    WideSink(wchar_t* buffer, size_t capacity) : mBuffer(buffer), mCapacity(capacity) {}

    bool Full() const { return mPosition + 1 >= mCapacity; }
    bool Put(wchar_t c) {
        if (Full()) return false;
        mBuffer[mPosition++] = c;
        return true;
    }
    bool PutRepeated(wchar_t c, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (!Put(c)) return false;
        }
        return true;
    }
    bool PutText(const wchar_t* text, size_t length) {
        for (size_t i = 0; i < length; ++i) {
            if (!Put(text[i])) return false;
        }
        return true;
    }
    void Terminate() { mBuffer[mPosition] = 0; }
    int Written() const { return static_cast<int>(mPosition); }

private:
    wchar_t* mBuffer;
    size_t mCapacity;
    size_t mPosition = 0;
};

struct ConversionSpec {
    bool zeroFill = false;
    size_t width = 0;
    bool hasPrecision = false;
    size_t precision = 0;
    wchar_t letter = 0;  // 0 when the format ended inside the directive
};

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

size_t ReadField(const wchar_t*& p) {
    size_t value = 0;
    for (; IsDigit(*p); ++p) {
        value = value * 10 + static_cast<size_t>(*p - L'0');
        if (value > kFormatWideMaxField) value = kFormatWideMaxField;
    }
    return value;
}

// Reads the directive that follows a "%"; p ends on the letter (or on the
// terminator when the format ends first).
ConversionSpec ReadSpec(const wchar_t*& p) {
    ConversionSpec spec;
    if (*p == L'0') {
        spec.zeroFill = true;
        ++p;
        if (*p == 0) return spec;
    }
    spec.width = ReadField(p);
    if (*p == L'.') {
        ++p;
        spec.hasPrecision = true;
        spec.precision = ReadField(p);
    }
    if (*p == L'l') ++p;
    spec.letter = *p;
    return spec;
}

bool PutText(WideSink& out, const ConversionSpec& spec, const wchar_t* text) {
    size_t length = std::wcslen(text);
    size_t pad = spec.width > length ? spec.width - length : 0;
    return out.PutRepeated(L' ', pad) && out.PutText(text, length);
}

bool PutDecimal(WideSink& out, const ConversionSpec& spec, uint32_t magnitude, bool negative) {
    wchar_t digits[10];
    size_t count = 0;
    do {
        digits[count++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    size_t length = count + (negative ? 1 : 0);
    size_t pad = spec.width > length ? spec.width - length : 0;
    // Zero fill goes between the sign and the digits, blanks before the sign.
    if (!spec.zeroFill && !out.PutRepeated(L' ', pad)) return false;
    if (negative && !out.Put(L'-')) return false;
    if (spec.zeroFill && !out.PutRepeated(L'0', pad)) return false;
    while (count > 0) {
        if (!out.Put(digits[--count])) return false;
    }
    return true;
}

bool PutSigned(WideSink& out, const ConversionSpec& spec, int32_t value) {
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    return PutDecimal(out, spec, magnitude, value < 0);
}

// "%f" is the one conversion left to the C library. Its output is built in a
// scratch buffer first: swprintf answers -1 instead of a cut text when the
// output does not fit, and the cut must follow our own bound.
bool PutFloat(WideSink& out, const ConversionSpec& spec, double value) {
    // Rebuilt from what was read (width and precision already bounded). A
    // precision of 0 prints nothing for the value 0, so an absent width or an
    // empty precision ("%.f") comes out as no digits at all.
    wchar_t format[32];
    std::swprintf(format, 32, L"%%%ls%.0zu%ls%.0zuf", spec.zeroFill ? L"0" : L"", spec.width,
                  spec.hasPrecision ? L"." : L"", spec.precision);
    wchar_t scratch[kFloatScratch];
    int length = std::swprintf(scratch, kFloatScratch, format, value);
    if (length < 0) length = 0;
    return out.PutText(scratch, static_cast<size_t>(length));
}

}  // namespace

int FormatWideV(wchar_t* buffer, size_t capacity, const wchar_t* format, va_list args) {
    if (buffer == nullptr || capacity == 0) return 0;
    WideSink out(buffer, capacity);
    out.Terminate();
    if (format == nullptr) return 0;

    const wchar_t* p = format;
    while (*p != 0) {
        if (out.Full()) {
            out.Terminate();
            return -1;
        }
        if (*p != L'%') {
            out.Put(*p++);
            continue;
        }
        if (p[1] == L'%') {
            out.Put(L'%');
            p += 2;
            continue;
        }
        // The buffer is terminated where each conversion begins, so a null
        // "%s" leaves exactly the text before it.
        out.Terminate();
        ++p;
        ConversionSpec spec = ReadSpec(p);
        if (spec.letter == 0) break;
        ++p;

        bool fitted = true;
        switch (spec.letter) {
        case L's': {
            const wchar_t* text = va_arg(args, const wchar_t*);
            if (text == nullptr) return 0;
            fitted = PutText(out, spec, text);
            break;
        }
        case L'd':
        case L'i':
            fitted = PutSigned(out, spec, static_cast<int32_t>(va_arg(args, int)));
            break;
        case L'u':
            fitted = PutDecimal(out, spec, static_cast<uint32_t>(va_arg(args, unsigned)), false);
            break;
        case L'f':
            fitted = PutFloat(out, spec, va_arg(args, double));
            break;
        default:
            fitted = out.Put(spec.letter);
            break;
        }
        if (!fitted) {
            out.Terminate();
            return -1;
        }
    }
    out.Terminate();
    return out.Written();
}

int FormatWide(wchar_t* buffer, size_t capacity, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    int result = FormatWideV(buffer, capacity, format, args);
    va_end(args);
    return result;
}

int FormatWString(std::wstring& out, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::vector<wchar_t> scratch;
    size_t size = 64;
    int result;
    for (;;) {
        scratch.assign(size, 0);
        // Each attempt walks the arguments again, so it needs its own copy.
        va_list attempt;
        va_copy(attempt, args);
        result = FormatWideV(scratch.data(), size, format, attempt);
        va_end(attempt);
        if (result != -1) break;
        size += 256;
    }
    va_end(args);
    out.assign(scratch.data());
    return result;
}
