/*
 * Simulates the particles of one system in a pool whose first liveCount slots are the live ones.
 * Read takes the settings and sizes the pool, Start arms the emission timer, and Update ages and
 * moves the live particles before it may emit a new one. A new particle therefore moves for the
 * first time in the following Update. It carries its own copy of the emitter's values, so later
 * changes to the emitter do not reach it.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "engine/graphics/particle_impact.h"
#include "engine/graphics/particle_random.h"
#include "engine/graphics/xml_numbers.h"
#include "engine/platform/app/frame_clock.h"

namespace ZOR {

namespace {

// A life above zero keeps age / life in UpdateParticle from dividing by zero.
constexpr float kShortestLife = 0.001f;

// Seconds between two events at `rate` per second. A rate of 0 never comes
// round again: the interval is infinite rather than a division by zero.
float Interval(float rate) {
    return rate != 0.0f ? 1.0f / rate : std::numeric_limits<float>::infinity();
}

}  // namespace

int ZC_APARTICLE_SYSTEM::Draw() { return 0; }

void ZC_APARTICLE_SYSTEM::Read(const pugi::xml_node& element) {
    name = element.attribute("name").value();
    loop = element.attribute("loop").as_bool(false);
    position = ZS_VECTOR2(std::string(element.attribute("position").value()));
    emissionTime = AttributeFloat(element, "emission_time");
    emissionDelay = AttributeFloat(element, "emission_delay");
    frameCount = AttributeSigned(element, "frame_count");
    rows = AttributeSigned(element, "row");
    columns = AttributeSigned(element, "col");
    framesPerSecond = AttributeSigned(element, "frame_per_second");
    SetCountMax(AttributeSigned(element, "count_max"));
}

void ZC_APARTICLE_SYSTEM::SetCountMax(int32_t n) {
    // Clamped before the cast to size_t, where a negative count would turn into a huge one.
    n = std::clamp(n, 0, kCountLimit);
    std::vector<ZS_PARTICLE> pool(static_cast<size_t>(n));
    // Lowered before the copy, which would otherwise run past the end of a smaller pool. With 5
    // live and n = 3, the particles in slots 0 to 2 stay.
    liveCount = std::min(liveCount, n);
    std::copy(particles.begin(), particles.begin() + liveCount, pool.begin());
    particles.swap(pool);
    countMax = n;
}

int ZC_APARTICLE_SYSTEM::Start() {
    if (state == STATE_RUNNING) return 0;
    state = STATE_RUNNING;
    elapsed = 0.0f;
    // With a delay of 0 the first particle comes in the next Update. Particles still alive from an
    // earlier run are kept.
    emissionTimer = emissionDelay;
    return 1;
}

void ZC_APARTICLE_SYSTEM::Stop() { state = STATE_OFF; }

void ZC_APARTICLE_SYSTEM::Update() {
    const float dt = gFrameDelta;
    // Runs before the state is checked, so that the particles of a stopped system still live out
    // their lives.
    UpdateParticles(dt);
    if (state == STATE_OFF) return;
    elapsed += dt;
    if (elapsed > emissionTime && !loop) {
        state = STATE_OFF;
        return;
    }
    // While the pool is full the timer stands still, and it goes on from the same value once a
    // slot is free.
    if (liveCount >= countMax) return;
    // At most one particle a frame, however high the rate.
    emissionTimer -= dt;
    if (emissionTimer <= 0.0f) {
        EmitParticle();
        // The timer starts afresh and drops any overshoot. At 40 per second the interval is 0.025,
        // so with frames of 0.02 seconds a particle comes every second frame. A rate of 0 still
        // lets the first one out when the delay ends.
        emissionTimer = Interval(emitter.perSecond);
    }
}

void ZC_APARTICLE_SYSTEM::EmitParticle() {
    if (liveCount >= countMax) return;
    // The draws in a fixed order, so that a seed replays an effect exactly.
    const float heading = (emitter.direction + emitter.spread * (2.0f * ParticleRandomUnit() - 1.0f)) * kParticleDegreesToRadians;
    float life = ParticleRandomRange(emitter.life.min, emitter.life.max);
    if (!(life >= kShortestLife)) life = kShortestLife;  // also catches NaN
    const float speed = ParticleRandomRange(emitter.speed.min, emitter.speed.max);
    const float radial = ParticleRandomRange(emitter.radialAcceleration.min, emitter.radialAcceleration.max);
    const float tangential =
        ParticleRandomRange(emitter.tangentialAcceleration.min, emitter.tangentialAcceleration.max);
    const float gravity = ParticleRandomRange(emitter.gravity.min, emitter.gravity.max);
    const float angle = ParticleRandomRange(emitter.angle.min, emitter.angle.max) * kParticleDegreesToRadians;
    const float spin = ParticleRandomRange(emitter.spin.min, emitter.spin.max) * kParticleDegreesToRadians;

    ZS_PARTICLE& p = particles[static_cast<size_t>(liveCount)];
    // The slot may hold a dead particle's values; the reset also clears the age, frame and frame
    // timer, which are not set below.
    p = ZS_PARTICLE();
    p.life = life;
    p.position = position;
    // 90 degrees is up the screen, where y grows downwards.
    p.velocity.Set(speed * std::cos(heading), -speed * std::sin(heading));
    p.radialAcceleration = radial;
    p.tangentialAcceleration = tangential;
    p.gravity.Set(0.0f, gravity);
    p.angle = angle;
    p.spin = spin;
    // The current size and colour keep the emitter's start values until the
    // first update; only the particle's own start point is randomised.
    p.size = emitter.startSize;
    p.startSize = emitter.startSize;
    p.endSize = emitter.endSize;
    // Moves the start point part of the way to the end: from 10 to 30 with random 0.5 and a draw
    // of 0.5 it becomes 15. A setting of 0 takes no draw, so turning it on shifts the later draws
    // of a seed.
    if (emitter.sizeRandom > 0.0f) {
        p.startSize += (p.endSize - p.startSize) * (ParticleRandomUnit() * emitter.sizeRandom);
    }
    p.color = emitter.startColor;
    p.startColor = emitter.startColor;
    p.endColor = emitter.endColor;
    if (emitter.colorRandom > 0.0f) {
        p.startColor += (p.endColor - p.startColor) * (ParticleRandomUnit() * emitter.colorRandom);
    }
    p.frameCount = frameCount;
    // At 0 frames per second the frame time is infinite, so the animation stays on frame 0.
    p.frameTime = Interval(static_cast<float>(framesPerSecond));
    ++liveCount;
}

void ZC_APARTICLE_SYSTEM::UpdateParticles(float dt) {
    int32_t i = 0;
    while (i < liveCount) {
        if (UpdateParticle(particles[static_cast<size_t>(i)], dt)) {
            ++i;
            continue;
        }
        // The last live particle takes the dead one's slot and is processed
        // in this same pass.
        --liveCount;
        // When the dead particle is itself the last one, lowering the count is enough.
        if (i != liveCount) particles[static_cast<size_t>(i)] = particles[static_cast<size_t>(liveCount)];
    }
}

bool ZC_APARTICLE_SYSTEM::UpdateParticle(ZS_PARTICLE& p, float dt) {
    p.age += dt;
    // Past this check the age is at most the life, so t below does not go beyond 1.
    if (p.age > p.life) return false;

    ZS_VECTOR2 along = p.velocity;
    along.Normalize();
    const ZS_VECTOR2 radial = along * p.radialAcceleration;
    // The velocity's direction turned by a quarter: moving along +x, (1, 0), gives (0, 1), which
    // is down the screen for a positive value.
    const ZS_VECTOR2 tangential = ZS_VECTOR2(-along.y, along.x) * p.tangentialAcceleration;
    // The position moves with the velocity from before this frame's acceleration; swapping the two
    // lines would change the paths.
    p.position += p.velocity * dt;
    p.velocity += (p.gravity + radial + tangential) * dt;

    const float t = p.age / p.life;
    if (p.startSize != p.endSize) p.size = p.startSize + (p.endSize - p.startSize) * t;
    p.angle += p.spin * dt;
    if (p.startColor != p.endColor) p.color = p.startColor + (p.endColor - p.startColor) * t;
    if (p.frameCount > 1) {
        p.frameTimer += dt;
        // At most one frame forward per update, however long dt is; the remainder wraps the last
        // frame back to 0.
        if (p.frameTimer > p.frameTime) {
            p.frameTimer = 0.0f;
            p.frame = (p.frame + 1) % p.frameCount;
        }
    }
    if (impact) impact->Apply(p);
    return true;
}

}  // namespace ZOR
