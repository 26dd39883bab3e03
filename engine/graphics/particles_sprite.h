#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/particles.h"

class ZCMeshQuad;

namespace ZOR {

// A particle system that draws each particle as one textured quad, sized,
// turned and tinted as the particle is, and showing the particle's cell of
// the animation grid.
class ZC_APARTICLE_SYSTEM_S : public ZC_APARTICLE_SYSTEM {
public:
    // Draws from the last live particle to the first; -1 without a quad.
    int Draw() override;
    // The quad every particle is drawn with (not owned).
    void SetQuad(ZCMeshQuad* value);

private:
    ZCMeshQuad* quad = nullptr;
    // The grid cell the quad shows; 0 until a particle first shows another
    // one, so frame 0 shows the quad's own texture rectangle until then.
    int32_t quadFrame = 0;
};

}  // namespace ZOR

// The "sprite" renderer: particles as quads of one texture. Its element:
//   <texture image="resource name" multyply="bool"
//            texX1 texY1 texX2 texY2 tex_rotate="bool"/>
// With "texX1" the quad shows that rectangle of the texture (in texture
// coordinates, stored turned by 90 degrees when "tex_rotate" is true) at the
// emitter's start size; otherwise the whole texture. "multyply" blends the
// quads additively.
class ZCParticlesSprite : public ZCParticles {
public:
    static constexpr const char* kTypeName = "sprite";

    ZCParticlesSprite();
    // Gives back a texture it still holds.
    ~ZCParticlesSprite() override;

    const char* GetTypeName() const override { return kTypeName; }
    void SetParentTransform(ZS_TRANSFORM* parent) override { transform.parent = parent; }
    ZS_TRANSFORM* GetTransform() override { return &transform; }
    // False without the "texture" element or without a renderer to take the
    // default texture from.
    bool ReadRenderer(const pugi::xml_node& element) override;
    // Takes the texture when the quad still shows the default one; false
    // when the texture cannot be had.
    bool LoadResources() override;
    bool ReleaseResources() override;

    const std::string& GetImage() const { return image; }
    ZCMeshQuad* GetQuad() const { return quad.get(); }

private:
    void GiveTextureBack();

    ZOR::ZC_APARTICLE_SYSTEM_S* spriteSystem;  // owned by the base
    ZS_TRANSFORM transform;                     // the quad's, moved to each particle
    std::unique_ptr<ZCMeshQuad> quad;
    std::string image;
};

std::unique_ptr<ZCParticles> CreateParticlesSprite();
// Puts "sprite" into the map of renderer types.
void RegisterParticlesSprite();
