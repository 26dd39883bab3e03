#pragma once

#include <cstdint>

#include "engine/gui/pages/pages.h"

class gLevel_Item;
class gPackInfo;

// The grid of one pack's level tiles. The catalogue makes one per pack from
// the pack's "levels" element and owns it; the levels screen borrows the
// current pack's grid while it is shown. A click starts the level by the
// open rules; in the hard mode replaying the first level of a pack with
// progress asks "levels_confirm_from_begin" first.
class gPages_Level : public ZCPages {
public:
    static constexpr const char* kConfirmWindow = "levels_confirm_from_begin";

    explicit gPages_Level(gPackInfo* pack);
    ~gPages_Level() override;

    ZCPagesItem* CreateItem(const pugi::xml_node& element, int32_t index) override;
    void OnItemClicked(ZCPagesItem* item) override;
    // The tiles' textures are held at most once: opening again while they
    // are held gives them back first (so the tiles still recompute), and
    // closing while none are held does nothing. The window's own open and
    // close messages and the levels screen's calls may then overlap freely.
    void OnWindowOpened() override;
    void OnWindowClosed() override;

    // The answer to "levels_confirm_from_begin": yes restarts the pack's
    // progress and starts the clicked level.
    static void OnRestartAnswer(intptr_t grid, bool yes);

    // The catalogue's page-view factory: a grid for the pack, loaded from its
    // "levels" element.
    static ZCPages* MakeForPack(gPackInfo& pack, const pugi::xml_node& levels);

    gPackInfo* GetPack() const { return pack; }
    gLevel_Item* GetClickedTile() const { return clickedTile; }
    bool AreResourcesLoaded() const { return loaded; }

private:
    gPackInfo* pack = nullptr;
    gLevel_Item* clickedTile = nullptr;
    bool loaded = false;
};
