/*
 * Fills the pack grid from the level catalogue: either loader lets the base read the grid, then
 * AddPackTiles appends the tiles.
 */
#include "game/screens/packs/pack_pages.h"

#include "game/screens/packs/pack_tile.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"

void gcPages_Pack::LoadFromNode(const pugi::xml_node& element, const ZCLocalization*) {
    ZCPages::LoadFromNode(element, nullptr);
    AddPackTiles();
}

void gcPages_Pack::LoadFromFile(const std::string& fileName) {
    ZCPages::LoadFromFile(fileName);
    AddPackTiles();
}

ZCPagesItem* gcPages_Pack::CreateItem(const pugi::xml_node&, int32_t) { return nullptr; }

void gcPages_Pack::AddPackTiles() {
    const gLevelManager* levels = gcApp::Instance().GetLevelManager();
    if (levels != nullptr) {
        // The first null pack ends the loop, so indices must run from 0 without gaps.
        for (int32_t i = 0; gPackInfo* pack = levels->GetPack(i); ++i) AddItem(new gcPagesItem_Pack(pack));
    }
    // One rebuild after the loop covers all added tiles.
    itemTree.RebuildDrawLists();
}
