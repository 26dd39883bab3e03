#pragma once

#include <cstdint>

#include "engine/gui/pages/pages.h"
#include "engine/gui/pages/pages_delegate.h"
#include "engine/gui/windows/window.h"

class gPages_Level;

// The levels screen ("levels"): the current pack's grid of level tiles
// (borrowed from the pack while shown), a score table with a row per level
// from the "gPagesScore" description, the pack's background picture, its
// translated name (label 2) and score (label 4). Back (1) fades to "packs".
class SG_WINDOW_LEVEL : public ZCWindow, public ZIPagesDelegate {
public:
    enum : int32_t { ID_BACK = 1, ID_PACK_NAME = 2, ID_PACK_SCORE = 4 };

    static constexpr const char* kPacksWindow = "packs";
    static constexpr const char* kBlackWindow = "window_black_screen";
    static constexpr const char* kBackgroundWindow = "window_background";

    SG_WINDOW_LEVEL() = default;
    // Takes the borrowed grid (its textures given back) and the score table
    // out of the object list, so that only their owners delete them.
    ~SG_WINDOW_LEVEL() override;

    void OnLoadDescription(const pugi::xml_node& root) override;
    void OnShowStart() override;
    void OnShown() override;
    void OnHidden() override;
    void OnButton(int32_t widgetId) override;

    // The score table's rows while it loads.
    ZCPagesItem* CreatePageItem(const pugi::xml_node& element, int32_t index) override;
    void OnItemClicked(ZCPagesItem*) override {}
    void OnDragStarted() override {}
    void OnPageChanged(int32_t) override {}

    // The fade's end after the back button: the packs screen again.
    static void OnFadedToPacks(intptr_t window);

    gPages_Level* GetGrid() const { return grid; }
    ZCPages& GetScoreTable() { return scoreTable; }

private:
    void DetachGrid();

    gPages_Level* grid = nullptr;
    ZCPages scoreTable;
    bool scoreTableAttached = false;
};
