#pragma once

#include <cstdint>

#include "engine/gui/pages/pages.h"

class gOptionsPagesItem;

// A row of choices of the options window (card faces or card backs), at
// most one selected: clicking an item checks it and unchecks the others.
class gOptionsPages : public ZCPages {
public:
    // What GetSelectedIndex answers while nothing is selected.
    enum : int32_t { NO_SELECTION = 100500 };

    // Every item, on every page.
    void Draw() override;
    ZCPagesItem* CreateItem(const pugi::xml_node& element, int32_t index) override;
    void OnItemClicked(ZCPagesItem* item) override;

    // Checks the item of index i alone and selects it: 0. An index outside
    // the items changes nothing and is answered back.
    int32_t SelectByIndex(int32_t index);
    int32_t GetSelectedIndex() const;
    gOptionsPagesItem* GetSelected() const { return selected; }

private:
    void UncheckAll(bool instant);

    gOptionsPagesItem* selected = nullptr;
};
