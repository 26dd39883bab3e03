/*
 * Joins the parts of a particle effect and creates effects by type name. Load hands each child
 * element to its own reader; after that the per-frame calls go straight to the system, whose
 * virtual Draw leads to the renderer. The effect owns both system and impact, while the system
 * holds a plain pointer to the impact that has to be set again whenever either is replaced.
 */
#include "engine/graphics/particles.h"

#include <map>
#include <pugixml.hpp>
#include <string>

#include "engine/graphics/particle_impact.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/particles_font.h"
#include "engine/graphics/particles_sprite.h"

namespace {

// A function-local static is built on the first call, so registration during static initialisation
// finds a ready map in whatever order the files are initialised.
std::map<std::string, ZCParticlesCreator>& Registry() {
    static std::map<std::string, ZCParticlesCreator> creators;
    return creators;
}

// Both renderers join the map during static initialisation. Naming them here
// also keeps their code in every program that makes effects, which a static
// library would otherwise leave out.
const bool gRenderersRegistered = (RegisterParticlesFont(), RegisterParticlesSprite(), true);

}  // namespace

void RegisterParticlesType(const char* typeName, ZCParticlesCreator creator) {
    if (!typeName || !creator) return;
    Registry().emplace(typeName, creator);
}

std::unique_ptr<ZCParticles> CreateParticles(const char* typeName) {
    if (!typeName) return nullptr;
    const auto found = Registry().find(typeName);
    if (found == Registry().end()) return nullptr;
    return found->second();
}

ZCParticles::ZCParticles() : system(std::make_unique<ZOR::ZC_APARTICLE_SYSTEM>()) {}

ZCParticles::~ZCParticles() = default;

void ZCParticles::SetSystem(std::unique_ptr<ZOR::ZC_APARTICLE_SYSTEM> value) {
    // The value must not be null. The old system is destroyed here, so references from GetSystem
    // end with it.
    system = std::move(value);
    system->SetImpact(impact.get());
}

bool ZCParticles::Load(const pugi::xml_node& element) {
    if (!element) return false;
    const pugi::xml_node systemElement = element.child("system");
    const pugi::xml_node emitterElement = element.child("emitter");
    if (!systemElement || !emitterElement) return false;
    system->Read(systemElement);
    // A fresh record, so that an emitter without "emission" gets the defaults and not the values
    // of an earlier Load.
    system->emitter = ZS_PARTICLE_EMITTER();
    system->emitter.Read(emitterElement);
    impact = ReadParticleImpact(element.child("impact"));
    system->SetImpact(impact.get());
    return ReadRenderer(element);
}

int ZCParticles::Start() { return system->Start(); }

void ZCParticles::Stop() { system->Stop(); }

void ZCParticles::Update() { system->Update(); }

int ZCParticles::Draw() { return system->Draw(); }

ZS_VECTOR2 ZCParticles::GetPosition() const { return system->GetPosition(); }

void ZCParticles::SetPosition(float x, float y) { system->SetPosition(x, y); }
