/*
 * Checks how points, vectors, colours and transforms are read from blank-separated text and, for
 * some, written back. The common rule is that a text with too few parts leaves the target
 * untouched, while surplus parts are ignored. Parts are split at every single blank, so doubled or
 * leading blanks produce empty parts that count and read as 0. The tests therefore start from
 * recognisable values, to tell "unchanged" from "read as 0".
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/c_number_parse.h"
#include "engine/core/color.h"
#include "engine/core/point.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace {

TEST(RecordText, PointAndVectors) {
    struct Case {
        std::string text;
        // When false, the parts are too few and x and y of the case are not used; the target must
        // keep its -1 values.
        bool changes;
        float x, y;
    };
    const Case cases[] = {
        {"10 20", true, 10, 20},
        {"10  20", true, 10, 0},  // the empty part between two blanks reads as 0
        {"10", false, 0, 0},
        {"", false, 0, 0},
        {"1 2 3", true, 1, 2},
        {" 5 6", true, 0, 5},
        {"7 8 ", true, 7, 8},
        {"x 9", true, 0, 9},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("'" + test.text + "'");
        ZS_POINT point(-1, -1);
        point.Parse(test.text);
        EXPECT_EQ(point.x, test.changes ? static_cast<int32_t>(test.x) : -1);
        EXPECT_EQ(point.y, test.changes ? static_cast<int32_t>(test.y) : -1);

        ZS_VECTOR2 vector(-1.0f, -1.0f);
        vector.Parse(test.text);
        EXPECT_EQ(vector.x, test.changes ? test.x : -1.0f);
        EXPECT_EQ(vector.y, test.changes ? test.y : -1.0f);
    }
}

TEST(RecordText, PointKeepsIntegerParts) {
    ZS_POINT point;
    // The fraction is dropped towards zero, not rounded down: -3.5 gives -3, not -4.
    point.Parse("12.9 -3.5");
    EXPECT_EQ(point.x, 12);
    EXPECT_EQ(point.y, -3);
    point.Parse("99999999999 -99999999999");  // as a 32-bit atoi: saturated
    EXPECT_EQ(point.x, 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int literal.
    EXPECT_EQ(point.y, -2147483647 - 1);
}

TEST(RecordText, VectorFromTextIsZeroedFirst) {
    // One part is too few for Parse to assign anything, so the zeros must come from the
    // constructor.
    ZS_VECTOR2 shortText("5");
    EXPECT_EQ(shortText.x, 0.0f);
    EXPECT_EQ(shortText.y, 0.0f);
    ZS_VECTOR2 full("1.5 -2.25");
    EXPECT_EQ(full.x, 1.5f);
    EXPECT_EQ(full.y, -2.25f);
}

TEST(RecordText, VectorToString) {
    EXPECT_EQ(ZS_VECTOR2(1.0f, 2.5f).ToString(), "1.000 2.500");
    // -0.0625 lies exactly halfway between two three-decimal values and goes to the even digit,
    // -0.062.
    EXPECT_EQ(ZS_VECTOR2(-0.0625f, 1000.0f).ToString(), "-0.062 1000.000");
    // The text form reads back to the same vector (to its three decimals).
    ZS_VECTOR2 back(ZS_VECTOR2(3.125f, -7.5f).ToString());
    EXPECT_EQ(back.x, 3.125f);
    EXPECT_EQ(back.y, -7.5f);
}

TEST(RecordText, Vector3) {
    ZS_VECTOR3 v(9.0f, 9.0f, 9.0f);
    v.Parse("1 2");
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_EQ(v.x, 9.0f);
    // A null text behaves like one with too few parts.
    v.Parse(static_cast<const char*>(nullptr));
    EXPECT_EQ(v.x, 9.0f);
    v.Parse("1 2 3 4");
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, 3.0f);
    ZS_VECTOR3 fromText(std::string("0.5 0.25 x"));
    EXPECT_EQ(fromText.x, 0.5f);
    EXPECT_EQ(fromText.z, 0.0f);
}

TEST(RecordText, Colors) {
    struct Case {
        std::string text;
        uint32_t decimal;  // after Parse of a colour starting at 0x11223344
        uint32_t hex;      // after ParseHex
    };
    // Parse needs four decimal numbers in the order alpha, red, green, blue: 256 is 0x100 and
    // keeps 00, 511 is 0x1FF and keeps FF. ParseHex reads one hex number and stops at the first
    // character that does not fit, so "128 255 0 0" gives 0x128. A minus sign wraps within 32
    // bits, but a magnitude beyond them saturates.
    const Case cases[] = {
        {"128 255 0 0", 0x80FF0000u, 0x128u},
        {"1 2 3", 0x11223344u, 0x1u},
        {"256 -1 511 16", 0x00FFFF10u, 0x256u},  // each number keeps its low byte
        {"80FFFFFF", 0x11223344u, 0x80FFFFFFu},
        {"0x80ffffff", 0x11223344u, 0x80FFFFFFu},
        {"  ff", 0x11223344u, 0xFFu},
        {"zz", 0x11223344u, 0u},
        {"", 0x11223344u, 0u},
        {"1FFFFFFFF", 0x11223344u, 0xFFFFFFFFu},  // beyond 32 bits: saturated
        {"-1", 0x11223344u, 0xFFFFFFFFu},
        {"-100000000", 0x11223344u, 0xFFFFFFFFu},
        {"--1", 0x11223344u, 0u},
        {"- 1", 0x11223344u, 0u},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("'" + test.text + "'");
        ZS_COLOR color;
        color.SetARGB(0x11223344u);
        color.Parse(test.text);
        EXPECT_EQ(color.GetARGB(), test.decimal);
        // No reset is needed in between, since ParseHex replaces the whole word, even with 0 for
        // unreadable text, where Parse would leave it alone.
        color.ParseHex(test.text);
        EXPECT_EQ(color.GetARGB(), test.hex);
    }
}

TEST(RecordText, ColorWordLayout) {
    ZS_COLOR color;
    EXPECT_EQ(color.GetARGB(), 0xFFFFFFFFu);
    color.Set(0x1AA, 0x2BB, 0x3CC, 0x4DD);
    EXPECT_EQ(color.GetARGB(), 0xAABBCCDDu);
    // On a little-endian machine the word 0xAABBCCDD lies in memory as DD, CC, BB, AA.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&color);
    EXPECT_EQ(bytes[0], 0xDD);  // blue first in memory
    EXPECT_EQ(bytes[3], 0xAA);  // alpha last
}

TEST(RecordText, Transform) {
    ZS_TRANSFORM parent;
    ZS_TRANSFORM t;
    t.parent = &parent;
    t.SetPosition(5, 5, 5);
    t.Parse("1 2 3 4 5 6 7 8 9 10 11");  // eleven parts: unchanged
    EXPECT_EQ(t.position.x, 5.0f);
    EXPECT_EQ(t.scale.x, 1.0f);

    // Twelve parts fill position, pivot, rotation and scale, three each, so part 8 is rotation.y
    // and part 12 is scale.z. The thirteenth is ignored, and the parent pointer is not touched.
    t.Parse("1 2 3 4 5 6 7 8 9 10 11 12 13");
    EXPECT_EQ(t.position.x, 1.0f);
    EXPECT_EQ(t.position.z, 3.0f);
    EXPECT_EQ(t.pivot.x, 4.0f);
    EXPECT_EQ(t.rotation.y, 8.0f);
    EXPECT_EQ(t.scale.z, 12.0f);
    EXPECT_EQ(t.parent, &parent);

    // Eleven numbers and one empty part make the required twelve. If the empty part were skipped,
    // nothing would be assigned and scale.z would still be 12.
    t.Parse(std::string("0.5  0 0 0 0 0 0 0 0 0 0"));  // the double blank is an empty 0 part
    EXPECT_EQ(t.position.x, 0.5f);
    EXPECT_EQ(t.position.y, 0.0f);
    EXPECT_EQ(t.scale.z, 0.0f);
}

}  // namespace
