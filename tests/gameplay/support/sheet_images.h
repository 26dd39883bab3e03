#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// A decoded image as ARGB words, rows top down; empty when unreadable.
struct SheetImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;

    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
    // The pixels of one 80 x 112 cell, row by row.
    std::vector<uint32_t> Cell(int cell) const;
};

SheetImage LoadSheetImage(const std::string& path);

// Where the staged data set keeps a resource named "repository file".
std::string StagedResourcePath(const std::string& resourceName);

// The "file" of every entry of the staged "cards_faces.xml", in order, with
// its "id".
struct FaceEntry {
    int id = -1;
    std::string file;
};
std::vector<FaceEntry> ListedFaceSets();

}  // namespace test
