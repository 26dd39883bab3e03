#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/random.h"

namespace {

TEST(Random, KnownSequence) {
    ZCRandom random;
    EXPECT_EQ(random.Next(), 1013904223);
    EXPECT_EQ(random.state, 1013904223u);
    // 1013904223 * 1664525 + 1013904223 mod 2^32 = 1196435762, then 3519870697
    // (top bit set, so Next clears it).
    EXPECT_EQ(random.Next(), 1196435762);
    EXPECT_EQ(random.Next(), static_cast<int32_t>(3519870697u & 0x7FFFFFFFu));
    EXPECT_EQ(random.state, 3519870697u);

    ZCRandom seeded(12345);
    ZCRandom again;
    again.SetSeed(12345);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seeded.Next(), again.Next());
}

TEST(Random, NextInt) {
    ZCRandom random(77);
    EXPECT_EQ(random.NextInt(5, 5), 5);
    EXPECT_EQ(random.state, 77u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(random.NextInt(0, 1), 0);

    random.SetSeed(0);
    // state 1013904223: 1013904223 mod 10 = 3
    EXPECT_EQ(random.NextInt(10, 20), 13);
    // The full 32-bit state is the dividend: 3519870697 after two more steps.
    random.SetSeed(1196435762u);
    EXPECT_EQ(random.NextInt(-3, 3), static_cast<int32_t>(-3 + 3519870697u % 6u));
    for (int i = 0; i < 1000; ++i) {
        int32_t v = random.NextInt(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 3);
    }
}

TEST(Random, NextFloatReachesBothEnds) {
    ZCRandom random(0);
    EXPECT_FLOAT_EQ(random.NextFloat(0.0f, 1.0f), static_cast<float>(1013904223u >> 16) / 65535.0f);
    // A state whose top 16 bits are all set gives b; all clear gives a.
    random.SetSeed(static_cast<uint32_t>((0xFFFF0000u - 1013904223u) * 0xFEE058C5u));  // inverse multiplier
    EXPECT_EQ(random.state * 1664525u + 1013904223u, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(random.NextFloat(2.0f, 4.0f), 4.0f);
    random.SetSeed(static_cast<uint32_t>((0u - 1013904223u) * 0xFEE058C5u));
    EXPECT_EQ(random.NextFloat(2.0f, 4.0f), 2.0f);
}

// Every call reaches the one generator: a second call continues the
// sequence the first one started.
TEST(Random, InstanceIsShared) {
    ZCRandom::Instance().SetSeed(12345);
    const int32_t first = ZCRandom::Instance().Next();
    const int32_t second = ZCRandom::Instance().Next();
    ZCRandom reference(12345);
    EXPECT_EQ(first, reference.Next());
    EXPECT_EQ(second, reference.Next());
    EXPECT_EQ(ZCRandom::Instance().state, reference.state);
    EXPECT_EQ(&ZCRandom::Instance(), &ZCRandom::Instance());
}

}  // namespace
