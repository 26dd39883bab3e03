#pragma once

#include <cstdint>

class ZCRandom;

// The particles' own random generator, apart from the gameplay's, so that
// effects never disturb a reproducible deal. It is the engine's linear
// congruential generator, seeded with the millisecond clock on first use;
// tests seed it to replay an effect exactly.
ZCRandom& ParticleRandom();

// Seeds the particles' generator (and counts as its first use, so the clock
// no longer seeds it).
void SetParticleRandomSeed(uint32_t seed);

// One draw r in [0, 1]: (state >> 16) / 65535 after a step.
float ParticleRandomUnit();

// min + (max - min) * r, one draw.
float ParticleRandomRange(float min, float max);
