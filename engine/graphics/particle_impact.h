#pragma once

#include <memory>
#include <string>

#include "engine/core/vector2.h"

namespace pugi {
class xml_node;
}
struct ZS_PARTICLE;

namespace ZOR {

// Something that acts on every live particle of a system once per frame,
// after the particle has moved.
class ZC_APARTICLE_IMPACT {
public:
    virtual ~ZC_APARTICLE_IMPACT() = default;
    // Acts on one particle over the current frame (gFrameDelta).
    virtual void Apply(ZS_PARTICLE& particle) = 0;
};

// Pulls (or, with a negative attraction, pushes) every particle towards a
// point: the velocity gains attraction pixels per second squared along the
// line to the magnet.
class ZC_APARTICLE_IMPACT_MAGNET : public ZC_APARTICLE_IMPACT {
public:
    static constexpr int kType = 1;

    // "name", "position" (two blank-separated numbers) and "attraction"; the
    // missing ones read as empty, (0, 0) and 0.
    void Read(const pugi::xml_node& element);
    void Apply(ZS_PARTICLE& particle) override;

    std::string name;
    ZS_VECTOR2 position;
    float attraction = 0.0f;
};

}  // namespace ZOR

// The impact an "impact" element describes: a magnet for "type" 1, none for
// any other type or no element.
std::unique_ptr<ZOR::ZC_APARTICLE_IMPACT> ReadParticleImpact(const pugi::xml_node& element);
