#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "engine/core/wide_case.h"

namespace {

// The process never sets a locale: the mapping must not need one.
TEST(WideCase, CapitalsInTheDefaultLocale) {
    ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    const struct {
        wchar_t lower, upper;
    } cases[] = {
        {L'a', L'A'},         {L'z', L'Z'},         {0x00E9, 0x00C9},  // e-acute
        {0x00FE, 0x00DE},     {0x00FF, 0x0178},     {0x0101, 0x0100},  // a-macron
        {0x0142, 0x0141},     {0x017E, 0x017D},     {0x0151, 0x0150},  // l-stroke, z-caron, o-double-acute
        {0x03B1, 0x0391},     {0x03C9, 0x03A9},     {0x03C2, 0x03A3},  // alpha, omega, final sigma
        {0x03AC, 0x0386},     {0x03AF, 0x038A},     {0x03CE, 0x038F},
        {0x0430, 0x0410},     {0x044F, 0x042F},     {0x0451, 0x0401},  // a, ya, io
        {0x0456, 0x0406},     {0x045F, 0x040F},     {0x0491, 0x0490},  // Ukrainian i, dzhe, ghe with upturn
        {0x04D9, 0x04D8},     {0x0561, 0x0531},     {0x1EA1, 0x1EA0},  // schwa, ayb, a with dot below
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<uint32_t>(WideUpperCase(c.lower)), static_cast<uint32_t>(c.upper))
            << std::hex << static_cast<uint32_t>(c.lower);
        // Capitals stay as they are.
        EXPECT_EQ(static_cast<uint32_t>(WideUpperCase(c.upper)), static_cast<uint32_t>(c.upper))
            << std::hex << static_cast<uint32_t>(c.upper);
    }
}

TEST(WideCase, OtherCharactersAreUnchanged) {
    const wchar_t unchanged[] = {L'1',    L';',    L' ',    0x00F7, 0x00DF, 0x00B5, 0x0138,
                                 0x0130, 0x05D0, 0x3042, 0x20AC, 0x0000, 0x10FFFF};
    for (wchar_t c : unchanged) {
        EXPECT_EQ(static_cast<uint32_t>(WideUpperCase(c)), static_cast<uint32_t>(c))
            << std::hex << static_cast<uint32_t>(c);
    }
}

}  // namespace
