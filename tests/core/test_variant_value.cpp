/*
 * Pins the dynamic value that property lists are built from: a held object of some type plus an
 * optional function that turns it into text. The tests cover deep copying, replacing both halves
 * at once, the text each conversion gives, and typed access. Without a conversion the text is
 * empty, whatever is held, so an empty text does not prove an empty value.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/variant_value.h"

namespace {

using ZOR::gAny;

TEST(VariantValue, CopiesOwnTheirContent) {
    // The dictionary sits two levels deep so that a copy sharing its inner level would show:
    // erasing "n" through the copy must leave the source's inner size at 1.
    PlistDict inner;
    inner["n"] = gAny(1, AnyIntToText);
    gAny source{PlistDict{{"inner", gAny(inner)}}};
    gAny copy = source;
    (*copy.As<PlistDict>())["inner"].As<PlistDict>()->erase("n");
    EXPECT_EQ(source.As<PlistDict>()->at("inner").As<PlistDict>()->size(), 1u);
    EXPECT_TRUE(copy.As<PlistDict>()->at("inner").As<PlistDict>()->empty());

    gAny empty;
    gAny emptyCopy = empty;
    EXPECT_TRUE(emptyCopy.empty());
    EXPECT_EQ(emptyCopy.ToText(), "");
}

TEST(VariantValue, ResetReplacesValueAndConversion) {
    gAny v(std::string("text"), AnyStringToText);
    EXPECT_EQ(v.ToText(), "text");
    v.Reset(int32_t(12), AnyIntToText);
    // Access by the old type gives null after the reset, so a pointer taken from an earlier access
    // must not be kept across it.
    EXPECT_EQ(v.As<std::string>(), nullptr);
    ASSERT_NE(v.As<int32_t>(), nullptr);
    EXPECT_EQ(v.GetConversion(), &AnyIntToText);
    EXPECT_EQ(v.ToText(), "12");
}

TEST(VariantValue, TextConversions) {
    const struct {
        gAny value;
        const char* text;
    } cases[] = {
        {gAny(-5, AnyIntToText), "-5"},
        {gAny(std::numeric_limits<uint32_t>::max(), AnyUIntToText), "4294967295"},
        {gAny(true), ""},  // made without a conversion
        {gAny(std::string("raw")), ""},
        {gAny(2.5), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToText(), c.text);

    gAny f;
    f.Reset(0.25f, AnyFloatToText);
    EXPECT_EQ(f.ToText(), "0.25");
    // The nearest float to 0.1 is slightly larger, about 0.1000000015; six significant digits hide
    // the difference.
    f.Reset(0.1f, AnyFloatToText);
    EXPECT_EQ(f.ToText(), "0.1");
    EXPECT_EQ(AnyDoubleToText(boost::any(1.0)), "1");
    EXPECT_EQ(AnyDoubleToText(boost::any(50.0)), "50");
    EXPECT_EQ(AnyDoubleToText(boost::any(2.5)), "2.5");
    EXPECT_EQ(AnyDoubleToText(boost::any(1234567.0)), "1.23457e+06");
    EXPECT_EQ(AnyBoolToText(boost::any(true)), "1");
    EXPECT_EQ(AnyBoolToText(boost::any(false)), "0");
    // A conversion given a value of another kind answers the empty text.
    EXPECT_EQ(AnyIntToText(boost::any(1u)), "");
}

TEST(VariantValue, TypedAccessIsExact) {
    // Access does no widening or sign change. A caller has to ask for the very type that was
    // stored, or test for null and try the next kind.
    gAny i(7, AnyIntToText);
    EXPECT_NE(i.As<PlistInt>(), nullptr);
    EXPECT_EQ(i.As<PlistUnsigned>(), nullptr);
    EXPECT_EQ(i.As<PlistLong>(), nullptr);
    EXPECT_EQ(i.As<PlistInt64>(), nullptr);
    EXPECT_EQ(i.As<PlistShort>(), nullptr);

    gAny text(std::string("words"));
    ASSERT_NE(text.As<std::string>(), nullptr);
    EXPECT_EQ(*text.As<std::string>(), "words");
    EXPECT_EQ(text.ToText(), "");

    gAny f;
    f.Reset(1.5f, AnyFloatToText);
    EXPECT_EQ(f.As<double>(), nullptr);

    // The long kind and the 64-bit kind are distinct even where long is 64 bits.
    gAny l, ll;
    l.Reset(PlistLong(1), nullptr);
    ll.Reset(PlistInt64(1), nullptr);
    EXPECT_EQ(l.As<PlistInt64>(), nullptr);
    EXPECT_EQ(ll.As<PlistLong>(), nullptr);

    // A literal makes text, not a bool.
    EXPECT_NE(gAny("abc").As<std::string>(), nullptr);
}

TEST(VariantValue, HeldTypeNames) {
    // An empty value still has a name, and the XML writer's error for such a value ends with the
    // same word.
    EXPECT_EQ(HeldTypeName(gAny()), "void");
    EXPECT_EQ(HeldTypeName(gAny(1u, nullptr)), "unsigned int");
    EXPECT_EQ(HeldTypeName(gAny(1, nullptr)), "int");
}

}  // namespace
