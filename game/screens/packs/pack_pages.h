#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/pages/pages.h"

// The packs screen's pages: after the grid description, one tile per pack of
// the catalogue in catalogue order.
class gcPages_Pack : public ZCPages {
public:
    void LoadFromNode(const pugi::xml_node& element, const ZCLocalization* table) override;
    void LoadFromFile(const std::string& fileName) override;
    // The tiles are made from the catalogue, not from item descriptions.
    ZCPagesItem* CreateItem(const pugi::xml_node& element, int32_t index) override;

private:
    void AddPackTiles();
};
