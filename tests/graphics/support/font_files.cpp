/*
 * Composes small font descriptions as XML text for tests, parses such text, and names the folder
 * of the staged fonts. Glyphs and kernings are written in the order given, and the counts come
 * from the vectors.
 */
#include "graphics/support/font_files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace test {

std::string FontDescription(int lineHeight, int scaleW, int scaleH, const std::vector<TestGlyph>& glyphs,
                            const std::vector<TestKerning>& kernings) {
    std::ostringstream out;
    // The base line lies 4 above the line height: a lineHeight of 24 gives base 20. Face and size
    // are fixed.
    out << "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"Test Face\" size=\"20\"/>\n"
        << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << lineHeight - 4 << "\" scaleW=\"" << scaleW
        << "\" scaleH=\"" << scaleH << "\" pages=\"1\"/>\n  <chars count=\"" << glyphs.size() << "\">\n";
    for (const TestGlyph& g : glyphs) {
        out << "    <char id=\"" << g.id << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.width
            << "\" height=\"" << g.height << "\" xoffset=\"" << g.xoffset << "\" yoffset=\"" << g.yoffset
            << "\" xadvance=\"" << g.xadvance << "\"/>\n";
    }
    out << "  </chars>\n  <kernings count=\"" << kernings.size() << "\">\n";
    for (const TestKerning& k : kernings) {
        out << "    <kerning first=\"" << k.first << "\" second=\"" << k.second << "\" amount=\"" << k.amount
            << "\"/>\n";
    }
    out << "  </kernings>\n</font>\n";
    return out.str();
}

// Returns nothing because a fatal assertion needs a void function. The assertion leaves only this
// function, so the caller carries on after a failure.
void ParseInto(pugi::xml_document& document, const std::string& text) {
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    ASSERT_TRUE(result) << result.description();
}

std::string GeneratedFontFolder() { return std::string(ZOR_BINARY_DIR) + "/bin/data/share/font"; }

}  // namespace test
