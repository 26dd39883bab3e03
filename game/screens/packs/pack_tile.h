#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/pages/pages_item.h"

class gPackInfo;

// A pack's tile on the packs screen. It shows the pack's own widget tree
// (the catalogue keeps it; the tile only borrows it): the translated name
// and, in label 3, the pack's score over the score that wins it. The tile is
// enabled while the current profile has opened the pack in its mode.
class gcPagesItem_Pack : public ZCPagesItem {
public:
    enum : int32_t { ID_SCORE = 3 };

    explicit gcPagesItem_Pack(gPackInfo* pack);

    // Width and height answer the pack's "size"; the rest goes to the base.
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;

    // Updates the score text, label 3 and the enabled state from the current
    // profile; nothing without one.
    void Fill();

    const std::wstring& GetName() const { return name; }
    const std::wstring& GetScoreText() const { return scoreText; }
    gPackInfo* GetPack() const { return pack; }

private:
    std::wstring name;
    std::wstring scoreText;
    gPackInfo* pack = nullptr;
};
