/*
 * Turns the font list into fonts kept by name. Load filters the entries and AddFont builds a font
 * from its description and texture; Find lends out pointers that the map goes on owning. Each font
 * holds a use of its texture until ReleaseTextures gives it back.
 */
#include "engine/graphics/font_manager.h"

#include "engine/core/resource_manager.h"
#include "engine/platform/app/xml_check.h"

int ZCFontManager::Load(const pugi::xml_node& list) {
    for (const pugi::xml_node& entry : list.children()) {
        if (entry.type() != pugi::node_element) continue;
        const pugi::xml_attribute name = entry.attribute("name");
        const pugi::xml_attribute texture = entry.attribute("texture");
        const pugi::xml_attribute xml = entry.attribute("xml");
        if (!name || !texture || !xml) continue;
        // Tested before AddFont, because a duplicate would take a texture use that no registered
        // font could give back.
        if (fonts.count(name.value()) != 0) continue;
        AddFont(name.value(), texture.value(), xml.value());
    }
    return 1;
}

void ZCFontManager::AddFont(const std::string& name, const char* texturePath, const char* xmlPath) {
    pugi::xml_document* description = gResourceManager ? gResourceManager->GetXml(xmlPath) : nullptr;
    // Has to come before Setup, which needs a loaded description.
    CheckXmlLoaded(description, xmlPath);
    ZCTexture* texture = gResourceManager->GetTexture(texturePath);
    auto font = std::make_unique<ZCXmlFont>();
    font->Setup(description, texture, kMaxTextLength);
    // The font keeps its texture use; the description is no longer needed.
    gResourceManager->Release(description);
    fonts.emplace(name, std::move(font));
}

ZCXmlFont* ZCFontManager::Find(const std::string& name) const {
    const auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : found->second.get();
}

int ZCFontManager::ReleaseTextures() {
    if (!gResourceManager) return 0;
    for (auto& entry : fonts) {
        ZCXmlFont& font = *entry.second;
        // Fonts already without a texture are passed over, so a second call gives no use back
        // twice.
        if (!font.GetTexture()) continue;
        gResourceManager->ReleaseTexture(font.GetTexture());
        font.SetTexture(nullptr);  // the clean-up may free it
    }
    // Runs after the loop, when the uses of all fonts have been given back.
    return gResourceManager->Cleanup();
}
