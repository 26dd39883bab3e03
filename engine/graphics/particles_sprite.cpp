/*
 * Draws every live particle by moving one shared quad from particle to particle and drawing it
 * each time. ReadRenderer builds that quad with the default texture and lends it to the particle
 * system; LoadResources later swaps in the named texture and GiveTextureBack undoes this. The
 * default texture doubles as the mark of "nothing held", so loading and releasing both test
 * against it. Without a quad, loading, releasing and drawing report failure.
 */
#include "engine/graphics/particles_sprite.h"

#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/graphics/hot_spot.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/graphics/texture_region.h"
#include "engine/graphics/xml_numbers.h"
#include "engine/platform/render/render.h"

namespace {

// Particles are filtered alike whatever the quad's word said before.
constexpr uint32_t kFilterClear = 0xC0;
// Bits outside the two masks survive: a low byte of 0xC5 becomes 0x05 after the clearing and 0x35
// after the setting.
constexpr uint32_t kFilterSet = 0x30;

ZCTexture* DefaultTexture() { return gRender ? gRender->GetDefaultTexture() : nullptr; }

}  // namespace

namespace ZOR {

void ZC_APARTICLE_SYSTEM_S::SetQuad(ZCMeshQuad* value) {
    quad = value;
    // A new quad shows its own rectangle. Keeping an old cell number, say 3, would make Draw skip
    // SetGridFrame for a particle of frame 3.
    quadFrame = 0;
}

int ZC_APARTICLE_SYSTEM_S::Draw() {
    if (!quad || !quad->transform) return -1;
    for (int32_t i = liveCount - 1; i >= 0; --i) {
        const ZS_PARTICLE& p = particles[static_cast<size_t>(i)];
        quad->transform->SetPosition(p.position.x, p.position.y, 0.0f);
        quad->transform->SetRotation(p.angle);
        quad->SetSize(p.size.x, p.size.y);
        quad->SetColor(p.color.GetARGB());
        // The shown cell is remembered between particles and between draws, so frames 3, 3, 5
        // after cell 0 cost two calls, not three.
        if (p.frame != quadFrame) {
            quad->SetGridFrame(columns, rows, p.frame, false);
            quadFrame = p.frame;
        }
        quad->SetHotSpot(HS_MID, 0.0f, 0.0f);
        quad->DrawWorld();
    }
    return 1;
}

}  // namespace ZOR

ZCParticlesSprite::ZCParticlesSprite() {
    auto system = std::make_unique<ZOR::ZC_APARTICLE_SYSTEM_S>();
    // The raw pointer is taken before the move, which leaves the unique_ptr null.
    spriteSystem = system.get();
    SetSystem(std::move(system));
}

ZCParticlesSprite::~ZCParticlesSprite() { GiveTextureBack(); }

bool ZCParticlesSprite::ReadRenderer(const pugi::xml_node& element) {
    const pugi::xml_node node = element.child("texture");
    if (!node) return false;
    image = node.attribute("image").value();

    ZS_TEXTURE_REGION region = ZS_TEXTURE_REGION::Whole(DefaultTexture());
    if (node.attribute("texX1")) {
        region.leftU = AttributeFloat(node, "texX1");
        region.topV = AttributeFloat(node, "texY1");
        region.rightU = AttributeFloat(node, "texX2");
        region.bottomV = AttributeFloat(node, "texY2");
        region.rotated = node.attribute("tex_rotate").as_bool(false) ? 1 : 0;
        region.width = GetSystem().emitter.startSize.x;
        region.height = GetSystem().emitter.startSize.y;
    }
    // The old quad's texture goes back and the system lets go of the quad before the assignment
    // below deletes it. If SetRegion then fails, Draw finds null and answers -1.
    GiveTextureBack();
    spriteSystem->SetQuad(nullptr);
    quad = std::make_unique<ZCMeshQuad>();
    if (quad->SetRegion(&region, &transform) != 1) {
        quad.reset();
        return false;
    }
    quad->SetMultiply(node.attribute("multyply").as_bool(false));
    quad->state.word = (quad->state.word & ~kFilterClear) | kFilterSet;
    quad->SetHotSpot(HS_MID, 0.0f, 0.0f);
    spriteSystem->SetQuad(quad.get());
    return true;
}

bool ZCParticlesSprite::LoadResources() {
    if (!quad) return false;
    // A second call therefore takes no second use of the texture.
    if (quad->texture != DefaultTexture()) return true;
    if (!gResourceManager) return false;
    ZCTexture* texture = gResourceManager->GetTexture(image.c_str());
    // Getting the default texture counts as failure, because the quad could not tell it from
    // having nothing to give back.
    if (!texture || texture == DefaultTexture()) return false;
    // Only the texture changes: the quad keeps its rectangle and grid cell.
    quad->ZC_MESH::SetTexture(texture);
    return true;
}

bool ZCParticlesSprite::ReleaseResources() {
    if (!quad) return false;
    GiveTextureBack();
    return true;
}

void ZCParticlesSprite::GiveTextureBack() {
    // After a release the default texture is shown again, so the destructor following
    // ReleaseResources does not release twice.
    if (!quad || quad->texture == DefaultTexture()) return;
    if (gResourceManager) gResourceManager->ReleaseTexture(quad->texture);
    quad->ZC_MESH::SetTexture(DefaultTexture());
}

std::unique_ptr<ZCParticles> CreateParticlesSprite() { return std::make_unique<ZCParticlesSprite>(); }

void RegisterParticlesSprite() { RegisterParticlesType(ZCParticlesSprite::kTypeName, CreateParticlesSprite); }
