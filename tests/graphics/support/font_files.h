#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace test {

// One character of a font description made up by a test.
struct TestGlyph {
    uint32_t id;
    int width;
    int height;
    int xoffset;
    int yoffset;
    int xadvance;
    int x = 0;
    int y = 0;
};

struct TestKerning {
    uint32_t first;
    uint32_t second;
    int amount;
};

// A description in the BMFont XML layout (info, common, chars, kernings).
std::string FontDescription(int lineHeight, int scaleW, int scaleH, const std::vector<TestGlyph>& glyphs,
                            const std::vector<TestKerning>& kernings = {});

// Parses text into the document; fails the test when it is not well-formed.
void ParseInto(pugi::xml_document& document, const std::string& text);

// The folder of the staged data set's generated fonts.
std::string GeneratedFontFolder();

}  // namespace test
