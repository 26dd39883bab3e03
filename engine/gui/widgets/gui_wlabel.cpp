/*
 * Draws a text label in a bitmap font and swaps the font's texture over load and release cycles.
 * The default texture on the font marks that no named one is held: LoadResources replaces it,
 * ReleaseResources puts it back, and both test for it. The first successful load also sets up the
 * font, and from then on fontLoaded stays true and lets Draw work.
 */
#include "engine/gui/widgets/gui_wlabel.h"

#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/graphics/mesh.h"
#include "engine/gui/widgets/widget_texture.h"

namespace ZOR {

ZC_GUI_WLABEL::ZC_GUI_WLABEL(int32_t id, const std::string& fontDescriptionValue,
                             const std::string& fontTextureValue, const std::wstring& textValue)
    : ZC_GUI_OBJECT(id), text(textValue), fontDescription(fontDescriptionValue), fontTexture(fontTextureValue) {
    typeCode = GUI_TYPE_WLABEL;
    font.SetParent(transform);
    font.SetTexture(DefaultWidgetTexture());
}

void ZC_GUI_WLABEL::GrowBuffer() {
    // Before the font is set up there is nothing to grow, since Setup gets its size from the text.
    // The buffer never shrinks here: 12 characters against a maximum of 10 reserve 12, while 5
    // leave it alone.
    const int needed = static_cast<int>(text.size());
    if (fontLoaded && font.GetMaxLength() < needed) font.Reserve(needed);
}

void ZC_GUI_WLABEL::SetText(const std::wstring& value) {
    text = value;
    GrowBuffer();
}

void ZC_GUI_WLABEL::SetTextUtf8(const std::string& value) { SetText(pugi::as_wide(value)); }

void ZC_GUI_WLABEL::Draw() {
    if (!visible || !fontLoaded) return;
    font.DrawFormat(0.0f, 0.0f, L"%s", text.c_str());
}

void ZC_GUI_WLABEL::LoadResources() {
    ZCTexture* texture = AcquireWidgetTexture(fontTexture);
    if (fontLoaded) {
        if (font.GetTexture() == DefaultWidgetTexture()) {
            font.SetTexture(texture);
        } else if (gResourceManager != nullptr) {
            // The font keeps the texture it holds; the use just taken goes back.
            gResourceManager->ReleaseTexture(texture);
        }
        return;
    }
    pugi::xml_document* document = gResourceManager != nullptr ? gResourceManager->GetXml(fontDescription.c_str()) : nullptr;
    if (document == nullptr) {
        if (gResourceManager != nullptr) gResourceManager->ReleaseTexture(texture);
        return;
    }
    // Setup forgets colour and alignment; the ones set before are kept.
    const uint32_t color = font.GetColor();
    const int hotSpot = font.GetHotSpot();
    // One more than the text length, so an empty label still asks for a buffer of 1 and "Score"
    // asks for 6.
    fontLoaded = font.Setup(document, texture, static_cast<int>(text.size()) + 1);
    font.SetColor(color);
    font.SetHotSpot(hotSpot);
    if (fontLoaded && lineHeight != 0) font.SetLineHeight(static_cast<uint32_t>(lineHeight));
    gResourceManager->Release(document);
    if (!fontLoaded) gResourceManager->ReleaseTexture(texture);
}

void ZC_GUI_WLABEL::ReleaseResources() {
    ZCTexture* held = font.GetTexture();
    if (held == nullptr || held == DefaultWidgetTexture()) return;
    if (gResourceManager != nullptr) gResourceManager->ReleaseTexture(held);
    font.SetTexture(DefaultWidgetTexture());
}

void ZC_GUI_WLABEL::OnAlphaChanged(float value) {
    // Only the top byte changes: colour 0xFF336699 with an alpha byte of 0x80 becomes 0x80336699.
    font.SetColor((font.GetColor() & 0x00FFFFFFu) | (AlphaByte(value) << 24));
}

}  // namespace ZOR
