/*
 * Builds the bitmap font of a widget from its description and lets its texture be given back and
 * restored without reading the description again.
 */
#include "engine/gui/widgets/widget_font.h"

#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/gui/widgets/widget_texture.h"

std::unique_ptr<ZCBitmapFont> MakeWidgetFont(const std::string& description, const std::string& textureName) {
    if (gResourceManager == nullptr) return nullptr;
    pugi::xml_document* document = gResourceManager->GetXml(description.c_str());
    // Checked before the texture is acquired, so this exit has no texture use to give back.
    if (document == nullptr) return nullptr;
    auto font = std::make_unique<ZCBitmapFont>(document->child("font"), AcquireWidgetTexture(textureName), 0);
    // The document is needed only while the constructor reads it.
    gResourceManager->Release(static_cast<const void*>(document));
    return font;
}

void GiveBackWidgetFontTexture(ZCBitmapFont* font) {
    if (font != nullptr) GiveBackWidgetTexture(font->GetQuad());
}

void RestoreWidgetFontTexture(ZCBitmapFont* font, const std::string& textureName) {
    if (font != nullptr) RestoreWidgetTexture(font->GetQuad(), textureName);
}
