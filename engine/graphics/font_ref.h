#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "engine/graphics/hot_spot.h"

class ZCFontManager;
class ZCXmlFont;

// How a description element names a font: "fntName" (required), "fntColor"
// (AARRGGBB in hexadecimal) and "fntHotSpot" (a hot-spot name).
struct ZS_FONT_REF {
    ZCXmlFont* font = nullptr;
    std::string name;
    uint32_t color = 0xFFFFFFFFu;
    int hotSpot = HS_MID;

    // False without element, manager or "fntName". Otherwise takes the
    // attributes that are present and looks the font up; true when the
    // manager knows it.
    bool Read(const pugi::xml_node& element, const ZCFontManager* manager);
    bool HasFont() const { return font != nullptr; }
};
