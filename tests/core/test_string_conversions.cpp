/*
 * Pins how numbers become text and how lenient the way back is: one table row feeds the same text
 * to the int, unsigned and float readers, so their differences stand side by side.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/string_conversions.h"

namespace {

TEST(StringConversions, NumbersToText) {
    EXPECT_EQ(IntToString(-42), "-42");
    EXPECT_EQ(UIntToString(4294967295u), "4294967295");
    EXPECT_EQ(FloatToString(0.5f), "0.5");
    EXPECT_EQ(FloatToString(1234567.0f), "1.23457e+06");  // six significant digits
    EXPECT_EQ(BoolToString(true), "1");
    EXPECT_EQ(BoolToString(false), "0");
    EXPECT_EQ(IntToWString(-12), L"-12");
}

TEST(StringConversions, TextToNumbers) {
    struct Case {
        std::string text;
        int32_t asInt;
        uint32_t asUInt;
        float asFloat;
    };
    // The integer readers stop at the first character that cannot continue an integer, so "1e3"
    // gives 1 where the float reader takes the exponent and gives 1000. A minus sign read as
    // unsigned wraps: 4294967296 - 7 = 4294967289.
    const Case cases[] = {
        {" 42x", 42, 42, 42.0f},
        {"abc", 0, 0, 0.0f},
        {"", 0, 0, 0.0f},
        {"0.5", 0, 0, 0.5f},
        {"-7", -7, 4294967289u, -7.0f},
        {"+3", 3, 3, 3.0f},
        {"1e3", 1, 1, 1000.0f},
        // Out of the 32-bit range: the nearest limit, as the stream answers.
        {"99999999999", std::numeric_limits<int32_t>::max(), std::numeric_limits<uint32_t>::max(), 99999999999.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(StringToInt(test.text), test.asInt);
        EXPECT_EQ(StringToUInt(test.text), test.asUInt);
        EXPECT_FLOAT_EQ(StringToFloat(test.text), test.asFloat);
    }
}

}  // namespace
