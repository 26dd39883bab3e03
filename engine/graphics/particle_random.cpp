/*
 * Keeps one generator for all particle effects and takes the draws from it, seeding it from the
 * clock unless a seed was set before.
 */
#include "engine/graphics/particle_random.h"

#include "engine/core/random.h"
#include "engine/platform/app/system_clock.h"

namespace {

struct ParticleGenerator {
    ZCRandom random;
    bool seeded = false;
};

ParticleGenerator& Generator() {
    static ParticleGenerator generator;
    return generator;
}

}  // namespace

ZCRandom& ParticleRandom() {
    ParticleGenerator& generator = Generator();
    if (!generator.seeded) {
        generator.random.SetSeed(GetMilliseconds());
        generator.seeded = true;
    }
    return generator.random;
}

void SetParticleRandomSeed(uint32_t seed) {
    // Fetched directly rather than through ParticleRandom, which would first seed an unseeded
    // generator from the clock.
    ParticleGenerator& generator = Generator();
    generator.random.SetSeed(seed);
    generator.seeded = true;
}

float ParticleRandomUnit() { return ParticleRandom().NextFloat(0.0f, 1.0f); }

float ParticleRandomRange(float min, float max) { return ParticleRandom().NextFloat(min, max); }
