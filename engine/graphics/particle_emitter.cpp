/*
 * Fills an emitter record from its XML element through two small helpers that find a child by name
 * and turn its attributes into numbers. Direction, spread, angle and spin stay in degrees here,
 * because the particle system converts them when it emits. The tangential acceleration is the
 * exception and leaves this code already converted.
 */
#include "engine/graphics/particle_emitter.h"

#include <pugixml.hpp>

#include "engine/core/c_number_parse.h"
#include "engine/graphics/particle.h"
#include "engine/graphics/xml_numbers.h"

namespace {

// A missing child gives pugixml's empty node, which can be queried like a real one, so no check is
// needed first.
float ChildValue(const pugi::xml_node& parent, const char* child) {
    return AttributeFloat(parent.child(child), "value");
}

ZS_PARTICLE_RANGE ChildRange(const pugi::xml_node& parent, const char* child) {
    const pugi::xml_node node = parent.child(child);
    return ZS_PARTICLE_RANGE{AttributeFloat(node, "min"), AttributeFloat(node, "max")};
}

// Eight hexadecimal digits AARRGGBB.
uint32_t HexColor(const pugi::xml_attribute& attribute) { return ParseCHex32(attribute.value()); }

}  // namespace

void ZS_PARTICLE_EMITTER::Read(const pugi::xml_node& element) {
    name = element.attribute("name").value();
    const pugi::xml_node emission = element.child("emission");
    // The name has been replaced by this point even when nothing else is read.
    if (!emission) return;
    direction = ChildValue(emission, "direction");
    spread = ChildValue(emission, "spread");
    perSecond = ChildValue(emission, "per_second");

    const pugi::xml_node particle = element.child("particle");
    life = ChildRange(particle, "life_time");
    speed = ChildRange(particle, "speed");
    radialAcceleration = ChildRange(particle, "acceleration");
    tangentialAcceleration = ChildRange(particle, "acceleration_tangential");
    // EmitParticle uses this range without a further factor, so both ends are converted here: 180
    // becomes about 3.1416.
    tangentialAcceleration.min *= kParticleDegreesToRadians;
    tangentialAcceleration.max *= kParticleDegreesToRadians;
    gravity = ChildRange(particle, "gravitation");

    const pugi::xml_node size = particle.child("size");
    startSize.Set(AttributeFloat(size, "start_x"), AttributeFloat(size, "start_y"));
    endSize.Set(AttributeFloat(size, "end_x"), AttributeFloat(size, "end_y"));
    sizeRandom = AttributeFloat(size, "random");

    angle = ChildRange(particle, "angle");
    spin = ChildRange(particle, "spin");

    // A missing start colour is transparent black; a missing end colour
    // repeats the start, so the colour then stays.
    const pugi::xml_node color = particle.child("color");
    const uint32_t start = HexColor(color.attribute("start"));
    const pugi::xml_attribute end = color.attribute("end");
    startColor = ZOR::ZS_COLORf(start);
    // The test is for the attribute's presence, not its value, so an end of "00000000" is a real
    // fade to transparent black.
    endColor = ZOR::ZS_COLORf(end ? HexColor(end) : start);
    colorRandom = AttributeFloat(color, "random");
}
