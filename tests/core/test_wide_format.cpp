/*
 * Pins a wide printf-like formatter with its own small set of rules, and a string version that
 * grows its room until the text fits. The fixed-buffer form returns the length, -1 when the text
 * is cut off, and 0 for a null text argument or when there is no buffer. The string form takes the
 * same formats and hands back the whole text. Expected texts are written out by hand, except for
 * float cases where rounding a tie is left to the C library.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cwchar>
#include <functional>
#include <string>

#include "engine/core/wide_format.h"

namespace {

// Text the C library itself gives for one "%f" specification.
std::wstring CLibraryFloat(const wchar_t* format, double value) {
    // 2.25 and 0.125 are exact in binary and lie halfway between two results at the tested
    // precision. Taking the expected text from the library keeps the table free of a rounding rule
    // for ties. The buffer is ample: the calls here give three or four characters.
    wchar_t text[128];
    std::swprintf(text, 128, format, value);
    return text;
}

// One call and what it must leave behind. The arguments differ in number and type from case to
// case, so each call is wrapped in a function that takes just the buffer and its capacity.
struct FormatCase {
    const char* name;
    // Counted in wide characters with the terminator included: a capacity of 4 holds three
    // characters. It must stay at or below 64 to fit the test's buffer.
    size_t capacity;
    std::function<int(wchar_t*, size_t)> format;
    std::wstring text;
    // The text length if everything fitted, otherwise -1, or 0 when a null text stops the
    // formatting.
    int result;
};

TEST(FormatWide, Table) {
    // The sign counts toward the width and comes before the zeros, so -42 in "%05d" is "-0042". An
    // unknown letter takes no argument, which leaves the 5 in "%x%d" for the "%d". A full buffer
    // with format left returns -1 even if the rest would add nothing, as in "abc%s" with an empty
    // text.
    const FormatCase cases[] = {
        {"plain int", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"Multipler: %i", 7); },
         L"Multipler: 7", 12},
        {"zero fill", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%05d", 42); }, L"00042", 5},
        {"blank fill", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%5d", 42); }, L"   42", 5},
        {"wider than width", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%2d", 123); }, L"123", 3},
        {"precision ignored by d", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%.3d", 5); }, L"5", 1},
        {"long flag ignored", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%ld", 9); }, L"9", 1},
        {"negative", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%d|%05d|%5d", -42, -42, -42); },
         L"-42|-0042|  -42", 15},
        {"int min", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%d", INT_MIN); }, L"-2147483648", 11},
        {"unsigned", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%u", 4000000000u); }, L"4000000000",
         10},
        {"text right aligned", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%5s", L"ab"); }, L"   ab",
         5},
        {"zero flag no effect on text", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%05s", L"ab"); },
         L"   ab", 5},
        {"percent", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"100%%"); }, L"100%", 4},
        {"float default", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%f", 1.5); }, L"1.500000", 8},
        {"float precision", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%.1f", 2.25); },
         CLibraryFloat(L"%.1f", 2.25), 3},
        {"float width", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"[%8.3f]", 3.14159); },
         L"[   3.142]", 10},
        {"float zero fill", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%07.2f", 1.5); }, L"0001.50",
         7},
        {"float empty precision", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%.f", 2.0); }, L"2", 1},
        {"other letter copied, no argument used", 64,
         [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%x%d", 5); }, L"x5", 2},
        {"mixed", 64,
         [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%s: %03d of %i (%.2f)", L"Level", 7, 40, 0.125); },
         L"Level: 007 of 40 (" + CLibraryFloat(L"%.2f", 0.125) + L")", 23},
        {"format ends after zero flag", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"ab%0"); }, L"ab",
         2},
        {"format ends after width", 64, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"ab%5"); }, L"ab", 2},
        {"null text ends with 0", 64,
         [](wchar_t* b, size_t c) { return FormatWide(b, c, L"ab%scd", static_cast<const wchar_t*>(nullptr)); },
         L"ab", 0},
        {"fits exactly", 4, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"abc"); }, L"abc", 3},
        {"cut off plain", 4, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"abcdef"); }, L"abc", -1},
        {"cut off int", 4, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%d", 12345); }, L"123", -1},
        {"cut off text", 4, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"ab%s", L"cd"); }, L"abc", -1},
        {"cut off float", 4, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"%f", 1.5); }, L"1.5", -1},
        {"full with format left", 4, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"abc%s", L""); }, L"abc",
         -1},
        {"capacity one", 1, [](wchar_t* b, size_t c) { return FormatWide(b, c, L"a"); }, L"", -1},
        {"capacity one, empty format", 1, [](wchar_t* b, size_t c) { return FormatWide(b, c, L""); }, L"", 0},
    };
    for (const FormatCase& test : cases) {
        SCOPED_TRACE(test.name);
        // One more than the largest capacity, so that the element just past the capacity can be
        // checked in every case.
        wchar_t buffer[65];
        // The filler makes a stray write visible. It also means that a missing terminator would
        // leave extra characters in the text compared below.
        std::wmemset(buffer, L'#', 65);
        int result = test.format(buffer, test.capacity);
        EXPECT_EQ(result, test.result);
        EXPECT_EQ(std::wstring(buffer), test.text);
        EXPECT_EQ(buffer[test.capacity], L'#') << "wrote past the capacity";
    }
}

TEST(FormatWide, NoBufferOrNoCapacityWritesNothing) {
    EXPECT_EQ(FormatWide(nullptr, 10, L"abc"), 0);
    wchar_t buffer[2] = {L'#', L'#'};
    EXPECT_EQ(FormatWide(buffer, 0, L"abc"), 0);
    // With a capacity of 0 there is no room even for the terminator, so the buffer must stay as it
    // was.
    EXPECT_EQ(buffer[0], L'#');
}

// Widths and precisions from data are bounded: a huge field pads to the bound
// instead of overflowing the width or asking for endless room.
TEST(FormatWide, HugeFieldsSaturate) {
    std::wstring out;
    // The twenty digits exceed what a 64-bit number can hold, so the width has to be limited while
    // it is being read. The digit takes one place of the bounded field, and blanks fill the rest.
    EXPECT_EQ(FormatWString(out, L"%99999999999999999999d", 1), static_cast<int>(kFormatWideMaxField));
    EXPECT_EQ(out, std::wstring(kFormatWideMaxField - 1, L' ') + L"1");

    // Width and precision are bounded separately. The digit, the point and the full count of zeros
    // come to the bound plus 2, which is already wider than the field, so no blanks are added.
    EXPECT_EQ(FormatWString(out, L"%99999.99999f", 1.0), static_cast<int>(kFormatWideMaxField + 2));
    EXPECT_EQ(out, L"1." + std::wstring(kFormatWideMaxField, L'0'));

    // 1e308 has 309 digits before the point; with the point and six decimals that makes 316.
    EXPECT_EQ(FormatWString(out, L"%f", 1e308), 316);
}

TEST(FormatWString, GrowsPastEveryScratchSize) {
    // 63 characters fit the first scratch buffer of 64; 64 and 319 need the
    // second (320); 320 and more need further ones.
    for (size_t length : {0u, 63u, 64u, 319u, 320u, 576u, 2000u}) {
        SCOPED_TRACE(length);
        std::wstring text(length, L'w');
        // Old content must be replaced, not added to, even for the empty text.
        std::wstring out = L"old";
        EXPECT_EQ(FormatWString(out, L"%s", text.c_str()), static_cast<int>(length));
        EXPECT_EQ(out, text);
    }
}

TEST(FormatWString, RetryReadsEveryArgumentAgain) {
    // 700 letters overflow the first buffers, so the text is formatted more than once. Each try
    // has to start again from the first argument; one that went on from where the last stopped
    // would pair "%s" with the wrong argument.
    std::wstring longText(700, L'a');
    std::wstring out;
    int result = FormatWString(out, L"%s|%d|%s|%.1f", longText.c_str(), 12, L"end", 0.5);
    EXPECT_EQ(out, longText + L"|12|end|" + CLibraryFloat(L"%.1f", 0.5));
    EXPECT_EQ(result, static_cast<int>(out.size()));
}

TEST(FormatWString, NullTextKeepsTextBeforeIt) {
    std::wstring out;
    // The 0 is not a length here: eight characters were written before the null text. The "!"
    // after it is never reached.
    EXPECT_EQ(FormatWString(out, L"score %d %s!", 5, static_cast<const wchar_t*>(nullptr)), 0);
    EXPECT_EQ(out, L"score 5 ");
}

}  // namespace
