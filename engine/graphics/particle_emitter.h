#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/vector2.h"

namespace pugi {
class xml_node;
}

// A range from which each particle draws its own value.
struct ZS_PARTICLE_RANGE {
    float min = 0.0f;
    float max = 0.0f;
};

// How a particle system sends its particles out: the direction cone, the
// rate, and the ranges and end points every new particle draws from.
//
// The description ("emitter" element):
//   <emitter name="...">
//     <emission>
//       <direction value="deg"/> <spread value="deg"/> <per_second value="n"/>
//     </emission>
//     <particle>
//       <life_time min max/> <speed min max/> <acceleration min max/>
//       <acceleration_tangential min max/> <gravitation min max/>
//       <size start_x start_y end_x end_y random/> <angle min max/>
//       <spin min max/> <color start end random/>
//     </particle>
//   </emitter>
// The values are read only when "emission" is there; then every missing
// value reads as 0.
struct ZS_PARTICLE_EMITTER {
    std::string name;
    float direction = 0.0f;  // degrees, 0 = +x, 90 = up the screen
    float spread = 0.0f;     // degrees either side of the direction
    float perSecond = 1.0f;
    ZS_PARTICLE_RANGE life;                 // seconds
    ZS_PARTICLE_RANGE speed;                // pixels per second
    ZS_PARTICLE_RANGE radialAcceleration;   // pixels per second squared along the velocity
    ZS_PARTICLE_RANGE tangentialAcceleration;  // kept in radians (read in degrees)
    ZS_PARTICLE_RANGE gravity;              // pixels per second squared along +y
    ZS_VECTOR2 startSize{32.0f, 32.0f};
    ZS_VECTOR2 endSize{32.0f, 32.0f};
    float sizeRandom = 0.0f;   // 0..1
    ZS_PARTICLE_RANGE angle;   // degrees
    ZS_PARTICLE_RANGE spin;    // degrees per second
    ZOR::ZS_COLORf startColor{0xFFFFFFFFu};
    ZOR::ZS_COLORf endColor{0xFFFFFFFFu};
    float colorRandom = 0.0f;  // 0..1

    // Reads the "emitter" element; the record keeps its values when the
    // element has no "emission" child.
    void Read(const pugi::xml_node& element);
};
