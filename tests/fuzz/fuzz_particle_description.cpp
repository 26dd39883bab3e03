// A particle system read from an arbitrary effect description and run for
// half a second: reading and simulating must never crash, and the pool must
// hold what the system counts.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>

#include "engine/graphics/particle_impact.h"
#include "engine/graphics/particle_random.h"
#include "engine/graphics/particle_system.h"
#include "engine/platform/app/frame_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    const pugi::xml_node effect = document.document_element();

    ZOR::ZC_APARTICLE_SYSTEM system;
    system.Read(effect.child("system"));
    system.emitter.Read(effect.child("emitter"));
    const auto impact = ReadParticleImpact(effect.child("impact"));
    system.SetImpact(impact.get());

    SetParticleRandomSeed(static_cast<uint32_t>(size));
    gFrameDelta = 1.0f / 60.0f;
    system.Start();
    for (int frame = 0; frame < 30; ++frame) {
        system.Update();
        if (system.GetLiveCount() < 0 || system.GetLiveCount() > system.GetCountMax()) __builtin_trap();
    }
    system.SetCountMax(system.GetCountMax() / 2);
    system.Update();
    return 0;
}
