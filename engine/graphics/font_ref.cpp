/*
 * Fills a font reference from a description element and resolves its name through the font
 * manager.
 */
#include "engine/graphics/font_ref.h"

#include "engine/core/color.h"
#include "engine/graphics/font_manager.h"

bool ZS_FONT_REF::Read(const pugi::xml_node& element, const ZCFontManager* manager) {
    if (!element || !manager) return false;
    const pugi::xml_attribute fontName = element.attribute("fntName");
    if (!fontName) return false;
    // Name, colour and hot spot stay changed even when the lookup at the end fails.
    name = fontName.value();
    // An absent attribute leaves the field's present value.
    if (const pugi::xml_attribute attribute = element.attribute("fntColor")) {
        ZS_COLOR parsed;
        parsed.ParseHex(attribute.value());
        color = parsed.GetARGB();
    }
    if (const pugi::xml_attribute attribute = element.attribute("fntHotSpot")) {
        hotSpot = ParseHotSpot(attribute.value());
    }
    font = manager->Find(name);
    return font != nullptr;
}
