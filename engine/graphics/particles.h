#pragma once

#include <memory>

#include "engine/core/vector2.h"

namespace pugi {
class xml_node;
}
struct ZS_TRANSFORM;

namespace ZOR {
class ZC_APARTICLE_SYSTEM;
class ZC_APARTICLE_IMPACT;
}  // namespace ZOR

// One particle effect: a particle system, an optional impact acting on its
// particles, and a renderer, which is what the derived classes add ("sprite"
// draws textured quads, "font" draws a text). Effects are described by one
// XML element each:
//   <anything name="effect name">
//     <system type="sprite|font" .../>   settings of the system
//     <emitter .../>                     see ZS_PARTICLE_EMITTER
//     <impact type="1" .../>             optional: a magnet
//     <texture .../> or <font .../>      the renderer's own element
//   </anything>
// Main thread only.
class ZCParticles {
public:
    ZCParticles();
    virtual ~ZCParticles();
    ZCParticles(const ZCParticles&) = delete;
    ZCParticles& operator=(const ZCParticles&) = delete;

    // "font" or "sprite".
    virtual const char* GetTypeName() const = 0;
    // Particle positions become positions in the parent's frame.
    virtual void SetParentTransform(ZS_TRANSFORM* parent) = 0;
    virtual ZS_TRANSFORM* GetTransform() = 0;
    // Reads the renderer's own child of the effect element.
    virtual bool ReadRenderer(const pugi::xml_node& element) = 0;
    // Takes the renderer's texture from the resource manager; false when it
    // cannot be had.
    virtual bool LoadResources() = 0;
    // Gives the texture back and shows the default texture again.
    virtual bool ReleaseResources() = 0;

    // False without the element, without "system" or "emitter", or when the
    // renderer's element cannot be read; "impact" is optional.
    bool Load(const pugi::xml_node& element);

    // 1 when the system starts, 0 when it was running already.
    int Start();
    // Ends the emission; the live particles live out their lives.
    void Stop();
    // Once per frame.
    void Update();
    int Draw();

    // The emitter's position.
    ZS_VECTOR2 GetPosition() const;
    void SetPosition(float x, float y);

    ZOR::ZC_APARTICLE_SYSTEM& GetSystem() { return *system; }
    const ZOR::ZC_APARTICLE_SYSTEM& GetSystem() const { return *system; }
    ZOR::ZC_APARTICLE_IMPACT* GetImpact() const { return impact.get(); }

protected:
    // The renderer's system, made by the derived class's constructor.
    void SetSystem(std::unique_ptr<ZOR::ZC_APARTICLE_SYSTEM> value);

private:
    std::unique_ptr<ZOR::ZC_APARTICLE_SYSTEM> system;
    std::unique_ptr<ZOR::ZC_APARTICLE_IMPACT> impact;
};

using ZCParticlesCreator = std::unique_ptr<ZCParticles> (*)();

// Adds a renderer type to the process-wide map of type names; a name that is
// registered already keeps its first creator.
void RegisterParticlesType(const char* typeName, ZCParticlesCreator creator);

// A new effect of the renderer type of that name, or null for a name no
// renderer registered.
std::unique_ptr<ZCParticles> CreateParticles(const char* typeName);
