/*
 * Draws one text at the place of each live particle, with that particle's angle and colour. The
 * effect owns the font and the text and lends the system pointers to both, so a new text shows at
 * the next Draw. ReadRenderer sets the font up with the default texture, LoadResources puts the
 * named one in, and GiveTextureBack reverses that. Whether a texture is held is told by comparing
 * the font's texture with the default one.
 */
#include "engine/graphics/particles_font.h"

#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/platform/render/render.h"

namespace {

ZCTexture* DefaultTexture() { return gRender ? gRender->GetDefaultTexture() : nullptr; }

}  // namespace

namespace ZOR {

void ZC_APARTICLE_SYSTEM_FONT::SetFont(ZCXmlFont* value, const std::wstring* shown) {
    font = value;
    text = shown;
}

int ZC_APARTICLE_SYSTEM_FONT::Draw() {
    if (!font || !text) return -1;
    for (int32_t i = 0; i < liveCount; ++i) {
        const ZS_PARTICLE& p = particles[static_cast<size_t>(i)];
        // One font serves the whole pool, so angle and colour are set again before each text. The
        // particle's size and frame play no part here.
        font->GetTransform().SetRotation(p.angle);
        font->SetColorF(p.color);
        // Through "%s", so that the text is shown as it is.
        font->DrawFormat(p.position.x, p.position.y, L"%s", text->c_str());
    }
    return 1;
}

}  // namespace ZOR

ZCParticlesFont::ZCParticlesFont() {
    auto system = std::make_unique<ZOR::ZC_APARTICLE_SYSTEM_FONT>();
    // Taken before the move below empties the local pointer; the base class then owns the system.
    fontSystem = system.get();
    fontSystem->SetFont(&font, &text);
    SetSystem(std::move(system));
}

ZCParticlesFont::~ZCParticlesFont() { GiveTextureBack(); }

bool ZCParticlesFont::ReadRenderer(const pugi::xml_node& element) {
    const pugi::xml_node node = element.child("font");
    const pugi::xml_attribute description = node.attribute("xml");
    if (!description) return false;
    image = node.attribute("image").value();
    if (!gResourceManager) return false;

    // Setup is handed the default texture, so one held from an earlier read goes back first, while
    // the font still points to it.
    GiveTextureBack();
    pugi::xml_document* document = gResourceManager->GetXml(description.value());
    const bool ready = font.Setup(document, DefaultTexture(), kMaxTextLength);
    // The glyphs are copied out; the document is not needed any more.
    if (document) gResourceManager->Release(document);
    return ready;
}

bool ZCParticlesFont::LoadResources() {
    if (!font.IsLoaded()) return false;
    // Already holding its own texture: a repeated call does not ask the manager for it again.
    if (font.GetTexture() != DefaultTexture()) return true;
    if (!gResourceManager) return false;
    ZCTexture* texture = gResourceManager->GetTexture(image.c_str());
    // The default texture counts as a failure, since the font could not tell it from holding none.
    if (!texture || texture == DefaultTexture()) return false;
    font.SetTexture(texture);
    return true;
}

bool ZCParticlesFont::ReleaseResources() {
    GiveTextureBack();
    return true;
}

void ZCParticlesFont::SetText(const char* utf8) { text = pugi::as_wide(utf8 ? utf8 : ""); }

void ZCParticlesFont::GiveTextureBack() {
    ZCTexture* texture = font.GetTexture();
    // After one release the font shows the default texture, so a further call, such as the
    // destructor's, stops here.
    if (!texture || texture == DefaultTexture()) return;
    if (gResourceManager) gResourceManager->ReleaseTexture(texture);
    font.SetTexture(DefaultTexture());
}

std::unique_ptr<ZCParticles> CreateParticlesFont() { return std::make_unique<ZCParticlesFont>(); }

void RegisterParticlesFont() { RegisterParticlesType(ZCParticlesFont::kTypeName, CreateParticlesFont); }
