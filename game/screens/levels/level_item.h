#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/pages/pages_item.h"

// A level's tile on the levels screen: the picture (image 1, frame 0 open,
// frame 1 locked), the level number (label 2) and the level's score text
// (label 3). Each time its textures load it recomputes from the current
// pack's progress whether it is open: a level with a record, in the hard
// mode only the next level to play or the first. A closed tile is disabled
// and shows the locked frame.
class gLevel_Item : public ZCPagesItem {
public:
    enum : int32_t { ID_PICTURE = 1, ID_NUMBER = 2, ID_SCORE = 3 };
    enum : int32_t { FRAME_OPEN = 0, FRAME_LOCKED = 1 };

    gLevel_Item(const pugi::xml_node& element, int32_t index);

    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;
    void LoadResources() override;

    void SetShowNumber(bool value) { showNumber = value; }
    bool GetShowNumber() const { return showNumber; }
    const std::wstring& GetSeparator() const { return separator; }
    const std::wstring& GetScoreText() const { return scoreText; }
    const std::wstring& GetNumberText() const { return numberText; }
    // The open state of the last recomputation.
    bool IsOpen() const { return open; }

private:
    std::wstring separator;
    std::wstring scoreText;
    std::wstring numberText;
    bool showNumber = false;
    bool open = true;
};
