/*
 * Draws reproducible numbers by stepping one 32-bit state.
 */
#include "engine/core/random.h"

ZCRandom& ZCRandom::Instance() {
    static ZCRandom instance(0);
    return instance;
}

int32_t ZCRandom::Next() {
    Step();
    return static_cast<int32_t>(state & 0x7FFFFFFFu);
}

int32_t ZCRandom::NextInt(int32_t a, int32_t b) {
    if (a == b) return a;
    Step();
    // Unsigned subtraction keeps a wide span from overflowing: a = -5 and b = 5 give 10, and state
    // 23 then answers -2.
    uint32_t range = static_cast<uint32_t>(b) - static_cast<uint32_t>(a);
    return static_cast<int32_t>(static_cast<uint32_t>(a) + state % range);
}

float ZCRandom::NextFloat(float a, float b) {
    Step();
    return a + (b - a) * static_cast<float>(state >> 16) * (1.0f / 65535.0f);
}
