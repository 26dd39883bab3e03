#pragma once

#include <cstdint>
#include <memory>

#include "engine/gui/pages/pages_item.h"

namespace ZOR {
class ZC_GUI_CHECKBOX5;
}

// One choice of the options' faces or backs row: a checkbox whose id is the
// item's index, from the item's "checkbox" texture, over the item's own
// pictures (its GUI, drawn under the checkbox). It counts as clicked only
// when a release toggled its checkbox.
class gOptionsPagesItem : public ZCPagesItem {
public:
    gOptionsPagesItem(const pugi::xml_node& element, int32_t index);
    ~gOptionsPagesItem() override;

    // Width and height (23, 24) are the checkbox's frame once its texture
    // is loaded, the item's "size" before; other messages go to the base.
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;
    void LoadResources() override;
    void ReleaseResources() override;
    void Draw() override;
    void Update() override;
    int32_t OnPointerUp(intptr_t key) override;
    int32_t OnPointerDown(intptr_t key) override;
    int32_t OnPointerMove(intptr_t key) override;

    ZOR::ZC_GUI_CHECKBOX5* GetCheckbox() const { return checkbox.get(); }

private:
    std::unique_ptr<ZOR::ZC_GUI_CHECKBOX5> checkbox;
    bool loaded = false;
};
