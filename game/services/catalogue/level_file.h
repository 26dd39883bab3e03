#pragma once

#include <cstdint>
#include <string>

// One level of a pack: its file inside the pack folder and the number of
// special cards on its board.
class gLevelFile {
public:
    gLevelFile() = default;
    explicit gLevelFile(std::string fileName) : fileName_(std::move(fileName)) {}

    // Reads the level file (resource folder + " " + file name) and counts
    // the "card" elements, from the root's first one through its following
    // siblings, whose "isSpecial" is true. Nothing for an empty file name; a
    // missing or broken file ends the program naming it.
    void CountSpecialCards(const std::string& folder);

    const std::string& GetFileName() const { return fileName_; }
    int32_t GetSpecialCount() const { return specialCount_; }

private:
    std::string fileName_;
    int32_t specialCount_ = 0;
};
