#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/vector2.h"

// Particle descriptions give angles in degrees; the simulation works in radians.
constexpr float kParticleDegreesToRadians = 3.14159265358979323846f / 180.0f;

// One live particle of a particle system: where it is, how it moves, and how
// its size, colour and animation frame change over its life.
struct ZS_PARTICLE {
    float life = 0.0f;  // seconds it lives
    float age = 0.0f;   // seconds since it was emitted
    ZS_VECTOR2 position;
    ZS_VECTOR2 velocity;                // pixels per second
    float radialAcceleration = 0.0f;    // along the velocity, pixels per second squared
    float tangentialAcceleration = 0.0f;  // across the velocity
    ZS_VECTOR2 gravity;                 // (0, g)
    ZS_VECTOR2 size;
    ZS_VECTOR2 startSize;
    ZS_VECTOR2 endSize;
    float angle = 0.0f;  // radians
    float spin = 0.0f;   // radians per second
    ZOR::ZS_COLORf color;
    ZOR::ZS_COLORf startColor;
    ZOR::ZS_COLORf endColor;
    int32_t frameCount = 0;
    int32_t frame = 0;
    float frameTime = 0.0f;  // seconds a frame shows
    float frameTimer = 0.0f;
};
