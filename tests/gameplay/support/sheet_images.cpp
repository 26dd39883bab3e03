/*
 * Decodes card sheets into ARGB words, cuts single cells out of them for comparison, and reads the
 * list of face sets from the staged data. An unreadable picture or list gives an empty result, so
 * callers have to check for that themselves.
 */
#include "gameplay/support/sheet_images.h"

#include <stb_image.h>

#include <pugixml.hpp>

namespace test {

// The sheet is 13 columns by 6 rows, so cell runs from 0 to 77. Cell 15 is column 2, row 1, and
// with cells of 80 x 112 starts at (160, 112).
std::vector<uint32_t> SheetImage::Cell(int cell) const {
    const int cw = width / 13, ch = height / 6;
    const int x0 = (cell % 13) * cw, y0 = (cell / 13) * ch;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < ch; ++y) {
        for (int x = 0; x < cw; ++x) pixels.push_back(At(x0 + x, y0 + y));
    }
    return pixels;
}

SheetImage LoadSheetImage(const std::string& path) {
    SheetImage image;
    int channels = 0;
    unsigned char* rgba = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (rgba == nullptr) {
        image.width = image.height = 0;
        return image;
    }
    image.argb.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < image.argb.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        // The decoder delivers bytes in the order R, G, B, A: 10 20 30 FF in hex becomes
        // 0xFF102030.
        image.argb[i] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                        static_cast<uint32_t>(p[1]) << 8 | p[2];
    }
    stbi_image_free(rgba);
    return image;
}

std::string StagedResourcePath(const std::string& resourceName) {
    // Only the first blank separates folder and file; "a/b c.xml" becomes "a/b/c.xml".
    const size_t blank = resourceName.find(' ');
    std::string path = resourceName;
    if (blank != std::string::npos) path = resourceName.substr(0, blank) + "/" + resourceName.substr(blank + 1);
    return std::string(ZOR_BINARY_DIR) + "/bin/" + path;
}

std::vector<FaceEntry> ListedFaceSets() {
    std::vector<FaceEntry> entries;
    pugi::xml_document document;
    if (!document.load_file(StagedResourcePath("data/share/main/other cards_faces.xml").c_str())) return entries;
    for (pugi::xml_node child : document.document_element().children()) {
        if (child.type() != pugi::node_element) continue;
        entries.push_back(FaceEntry{child.attribute("id").as_int(-1), child.attribute("file").as_string("")});
    }
    return entries;
}

}  // namespace test
