/*
 * Checks the printf-like formatter in two steps: which argument kinds a format is found to ask
 * for, and what comes out when those differ from the kinds it was built with. A mismatch is
 * expected to give back the format text unchanged rather than an error.
 */
#include <gtest/gtest.h>

#include "game/services/text/checked_format.h"

namespace {

TEST(CheckedFormat, ReadsTheConversionsThePrintfReads) {
    struct Case {
        const wchar_t* format;
        const char* kinds;
    };
    // A doubled or unfinished percent adds no kind: "%%i" is a literal percent and the letter i.
    // %x adds none either, so "%x%i" gives just "i".
    const Case cases[] = {
        {L"+%i", "i"},       {L"%d coins", "i"}, {L"%05i", "i"},  {L"%li", "i"},     {L"%u", "u"},
        {L"%s: %i", "si"},   {L"%.2f", "f"},     {L"100%%", ""},  {L"%x%i", "i"},    {L"plain", ""},
        {L"%", ""},          {L"%0", ""},        {L"%5", ""},     {L"%%i", ""},      {L"%i%", "i"},
    };
    for (const Case& c : cases) EXPECT_EQ(gcCheckedFormat::ReadKinds(c.format), c.kinds) << c.format;
}

TEST(CheckedFormat, PrintsOnlyWhatFitsAndShowsTheRestAsPlainText) {
    struct Case {
        const wchar_t* format;
        const char* kinds;
        const wchar_t* withFive;  // FormatInt(5)
    };
    const Case cases[] = {
        {L"+%i", "i", L"+5"},
        {L"%03d%%", "i", L"005%"},
        {L"+%s", "i", L"+%s"},          // a text conversion is never given the int
        {L"%i and %i", "i", L"%i and %i"},  // a second conversion would read past the argument
        {L"no number", "i", L"no number"},
        {L"%f", "i", L"%f"},
        {L"+%i", "u", L"+%i"},          // checked as unsigned: FormatInt does not fit
    };
    for (const Case& c : cases) {
        const gcCheckedFormat format(c.format, c.kinds);
        EXPECT_EQ(format.FormatInt(5), c.withFive) << c.format;
    }
    // Above INT32_MAX, so a signed print would come out negative.
    EXPECT_EQ(gcCheckedFormat(L"%u pts", "u").FormatUInt(4000000000u), L"4000000000 pts");
    EXPECT_EQ(gcCheckedFormat(L"%s!", "s").FormatText(L"Joker"), L"Joker!");
    EXPECT_EQ(gcCheckedFormat(L"%i!", "s").FormatText(L"Joker"), L"%i!");
    // An object built without a format is valid and prints empty text.
    EXPECT_TRUE(gcCheckedFormat().IsValid());
    EXPECT_EQ(gcCheckedFormat().FormatInt(1), L"");
    // A long result is not cut.
    const std::wstring wide(300, L'x');
    EXPECT_EQ(gcCheckedFormat(wide + L"%i", "i").FormatInt(7), wide + L"7");
}

}  // namespace
