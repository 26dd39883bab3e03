#pragma once

#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/graphics/xml_font.h"

// The registry of the game's fonts: one XML font per entry of the font list
// ("data/share/font fonts.xml"), handed out by name. Filled once while the
// game data load; only read afterwards, on the main thread.
class ZCFontManager {
public:
    // The longest text a registered font draws.
    static constexpr int kMaxTextLength = 600;

    ZCFontManager() = default;
    ZCFontManager(const ZCFontManager&) = delete;
    ZCFontManager& operator=(const ZCFontManager&) = delete;

    // Reads every child of the "fonts" element: entries lacking "name",
    // "texture" or "xml" are skipped, the first entry of a name wins. A
    // description that is missing or broken ends the program with a message
    // naming it. Answers 1.
    int Load(const pugi::xml_node& fonts);
    // The font of exactly that name, or null.
    ZCXmlFont* Find(const std::string& name) const;
    // Gives every font's texture use back and cleans the resource manager
    // up; answers the clean-up's count. The fonts are not drawn afterwards.
    int ReleaseTextures();

    size_t GetCount() const { return fonts.size(); }

private:
    void AddFont(const std::string& name, const char* texturePath, const char* xmlPath);

    std::map<std::string, std::unique_ptr<ZCXmlFont>> fonts;
};
