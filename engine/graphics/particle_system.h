#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/graphics/particle.h"
#include "engine/graphics/particle_emitter.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

class ZC_APARTICLE_IMPACT;

// One particle system: an emitter description, a fixed pool of live
// particles and their simulation. The renderers derive from it and draw the
// live particles; the system itself draws nothing. The time step is
// gFrameDelta. Main thread only.
//
// The "system" element's attributes: "name", "loop", "position" (two
// blank-separated numbers), "emission_time" and "emission_delay" (seconds),
// "count_max" (the pool size), "frame_count", "row", "col" and
// "frame_per_second" (an animation grid over the texture).
class ZC_APARTICLE_SYSTEM {
public:
    enum State { STATE_OFF, STATE_RUNNING };

    // The most particles one pool holds, whatever a description asks for:
    // the pool is allocated whole, so its size must not come unchecked from
    // a file.
    static constexpr int32_t kCountLimit = 10000;

    ZC_APARTICLE_SYSTEM() = default;
    virtual ~ZC_APARTICLE_SYSTEM() = default;
    ZC_APARTICLE_SYSTEM(const ZC_APARTICLE_SYSTEM&) = delete;
    ZC_APARTICLE_SYSTEM& operator=(const ZC_APARTICLE_SYSTEM&) = delete;

    // Draws the live particles; 0 here, where there is nothing to draw with.
    virtual int Draw();

    // Reads the "system" element's settings and makes the pool.
    void Read(const pugi::xml_node& element);

    // A new pool of n particles (0 for less, kCountLimit at most); the live
    // particles that fit stay.
    void SetCountMax(int32_t n);

    // Off -> running with the elapsed time 0 and the emission timer at the
    // emission delay: 1. Already running: 0, nothing changes.
    int Start();
    // Running -> off; live particles go on to the end of their lives.
    void Stop();

    // Once per frame: moves the live particles, then, while running, counts
    // the emission time and emits at most one particle.
    void Update();

    // Sends one particle out from the emitter's position.
    void EmitParticle();

    void SetPosition(float x, float y) { position.Set(x, y); }
    const ZS_VECTOR2& GetPosition() const { return position; }
    void SetImpact(ZC_APARTICLE_IMPACT* value) { impact = value; }
    ZC_APARTICLE_IMPACT* GetImpact() const { return impact; }

    bool IsRunning() const { return state == STATE_RUNNING; }
    int32_t GetLiveCount() const { return liveCount; }
    int32_t GetCountMax() const { return countMax; }
    const ZS_PARTICLE& GetParticle(int32_t i) const { return particles[static_cast<size_t>(i)]; }

    std::string name;
    bool loop = false;
    ZS_VECTOR2 position;
    float emissionTime = 0.0f;
    float emissionDelay = 0.0f;
    int32_t frameCount = 0;
    int32_t rows = 0;
    int32_t columns = 0;
    int32_t framesPerSecond = 0;
    State state = STATE_OFF;
    float elapsed = 0.0f;
    float emissionTimer = 0.0f;
    ZS_PARTICLE_EMITTER emitter;

protected:
    int32_t countMax = 0;
    int32_t liveCount = 0;
    std::vector<ZS_PARTICLE> particles;  // countMax slots, the first liveCount live
    ZC_APARTICLE_IMPACT* impact = nullptr;  // not owned

private:
    void UpdateParticles(float dt);
    // Advances one particle by dt; false when its life is over.
    bool UpdateParticle(ZS_PARTICLE& particle, float dt);
};

}  // namespace ZOR
