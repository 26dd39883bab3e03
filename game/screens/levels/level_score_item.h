#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/pages/pages_item.h"

class gPackProgress;

// A row of the levels screen's score table: the level number (label 1), its
// frame marks (label 2) and its score (label 3), from the pack's progress.
class gLevel_Score_Item : public ZCPagesItem {
public:
    enum : int32_t { ID_NUMBER = 1, ID_FRAME = 2, ID_SCORE = 3 };

    gLevel_Score_Item(const pugi::xml_node& element, int32_t index);

    // Nothing without progress or without a tree.
    void Fill(const gPackProgress* progress);

    int32_t GetLevelNumber() const { return levelNumber; }
    const std::wstring& GetSeparator() const { return separator; }

private:
    int32_t levelNumber = 0;
    std::wstring separator;
};

// The frame marks as the table shows them: a "/" at an odd position that is
// not the last one is the separator between two rolls, not a spare, and
// becomes a blank.
std::wstring SpaceFrameSlashes(std::wstring frame);
