#pragma once

#include <memory>
#include <string>

#include "engine/graphics/particle_system.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/xml_font.h"

namespace ZOR {

// A particle system that draws one text at every particle, turned and
// tinted as the particle is. Size and animation frames are not used.
class ZC_APARTICLE_SYSTEM_FONT : public ZC_APARTICLE_SYSTEM {
public:
    // Draws from the first live particle to the last; -1 without a font.
    int Draw() override;
    // The font and the text drawn (neither owned).
    void SetFont(ZCXmlFont* font, const std::wstring* text);

private:
    ZCXmlFont* font = nullptr;
    const std::wstring* text = nullptr;
};

}  // namespace ZOR

// The "font" renderer: particles as a text in an XML bitmap font of the
// effect's own. Its element:
//   <font xml="resource name of the font description" image="resource name of its texture"/>
class ZCParticlesFont : public ZCParticles {
public:
    static constexpr const char* kTypeName = "font";
    static constexpr int kMaxTextLength = 600;

    ZCParticlesFont();
    // Gives back a texture it still holds.
    ~ZCParticlesFont() override;

    const char* GetTypeName() const override { return kTypeName; }
    void SetParentTransform(ZS_TRANSFORM* parent) override { font.SetParent(parent); }
    ZS_TRANSFORM* GetTransform() override { return &font.GetTransform(); }
    // False without the "font" element, its "xml", or a font that can be set
    // up from that description (the default texture stands in until
    // LoadResources).
    bool ReadRenderer(const pugi::xml_node& element) override;
    // Takes the font texture when the font still has the default one; false
    // when the texture cannot be had.
    bool LoadResources() override;
    bool ReleaseResources() override;

    // The text every particle shows (UTF-8), drawn literally: "%" is no
    // format here.
    void SetText(const char* utf8);
    const std::wstring& GetText() const { return text; }
    ZCXmlFont& GetFont() { return font; }
    const std::string& GetImage() const { return image; }

private:
    void GiveTextureBack();

    ZOR::ZC_APARTICLE_SYSTEM_FONT* fontSystem;  // owned by the base
    ZCXmlFont font;
    std::wstring text;
    std::string image;
};

std::unique_ptr<ZCParticles> CreateParticlesFont();
// Puts "font" into the map of renderer types.
void RegisterParticlesFont();
