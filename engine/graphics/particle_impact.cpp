/*
 * Makes an effect's optional force from XML and applies it to single particles; it changes the
 * velocity alone, after the particle has moved, so a pull shows in the position from the next
 * update on.
 */
#include "engine/graphics/particle_impact.h"

#include <pugixml.hpp>

#include "engine/graphics/particle.h"
#include "engine/graphics/xml_numbers.h"
#include "engine/platform/app/frame_clock.h"

namespace ZOR {

void ZC_APARTICLE_IMPACT_MAGNET::Read(const pugi::xml_node& element) {
    name = element.attribute("name").value();
    position = ZS_VECTOR2(std::string(element.attribute("position").value()));
    attraction = AttributeFloat(element, "attraction");
}

void ZC_APARTICLE_IMPACT_MAGNET::Apply(ZS_PARTICLE& particle) {
    // A particle sitting on the magnet has no direction to go: the zero
    // vector stays zero.
    ZS_VECTOR2 pull = position - particle.position;
    pull.Normalize();
    // The pull has unit length here, so distance does not matter: attraction 100 over a frame of
    // 0.02 seconds adds 2 pixels per second.
    particle.velocity += pull * (attraction * gFrameDelta);
}

}  // namespace ZOR

std::unique_ptr<ZOR::ZC_APARTICLE_IMPACT> ReadParticleImpact(const pugi::xml_node& element) {
    if (!element) return nullptr;
    if (AttributeSigned(element, "type") != ZOR::ZC_APARTICLE_IMPACT_MAGNET::kType) return nullptr;
    auto magnet = std::make_unique<ZOR::ZC_APARTICLE_IMPACT_MAGNET>();
    magnet->Read(element);
    return magnet;
}
