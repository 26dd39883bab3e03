#pragma once

#include <cstdint>

// The engine's linear congruential generator: state := state * 1664525 +
// 1013904223 (mod 2^32). Sequences are reproducible from a seed, which the
// gameplay relies on.
class ZCRandom {
public:
    explicit ZCRandom(uint32_t seed = 0) : state(seed) {}

    // The program-wide generator; its state is 0 on first use.
    static ZCRandom& Instance();

    void SetSeed(uint32_t seed) { state = seed; }

    // One step; the state without its top bit (0 to 2^31 - 1).
    int32_t Next();
    // A value in [a, b): a + state mod (b - a) in unsigned 32-bit arithmetic.
    // When a equals b answers a without stepping.
    int32_t NextInt(int32_t a, int32_t b);
    // A value in [a, b], both ends reachable, from the state's top 16 bits.
    float NextFloat(float a, float b);

    uint32_t state;

private:
    void Step() { state = state * 1664525u + 1013904223u; }
};
