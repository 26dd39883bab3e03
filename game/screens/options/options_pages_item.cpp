/*
 * Wraps an optional checkbox and the item's own widget tree into one page item. The checkbox
 * exists only if the description names a texture, so each method that uses it tests it first.
 * LoadResources and ReleaseResources work as a pair through the loaded flag, and the pointer
 * methods turn the checkbox's reactions into consumed or not consumed.
 */
#include "game/screens/options/options_pages_item.h"

#include <pugixml.hpp>

#include "engine/core/base_object.h"
#include "engine/core/result_codes.h"
#include "engine/core/transform.h"
#include "engine/gui/widgets/gui_checkbox5.h"
#include "engine/gui/widgets/gui_tree.h"

gOptionsPagesItem::gOptionsPagesItem(const pugi::xml_node& element, int32_t index)
    : ZCPagesItem(element, index, nullptr) {
    const pugi::xml_attribute texture = element.attribute("checkbox");
    if (!texture) return;
    checkbox = std::make_unique<ZOR::ZC_GUI_CHECKBOX5>(index, texture.as_string());
    // The checkbox follows the item's transform through a raw pointer; being a member of this
    // class, it is destroyed before the inherited transform.
    checkbox->GetTransform()->parent = &transform;
}

gOptionsPagesItem::~gOptionsPagesItem() {
    // Within a destructor the call reaches this class's own ReleaseResources; the flag avoids a
    // second release.
    if (loaded) ReleaseResources();
}

int32_t gOptionsPagesItem::Handle(int32_t message, float a, float b, float c, intptr_t data) {
    if (message == ZOR::MSG_GET_WIDTH || message == ZOR::MSG_GET_HEIGHT) {
        if (!checkbox) return 0;
        const float width = checkbox->GetWidth();
        const float height = checkbox->GetHeight();
        // Both sides must be positive, otherwise the described size answers for both. The cast
        // drops fractions: a frame 120.7 wide answers 120.
        if (width > 0.0f && height > 0.0f) {
            return static_cast<int32_t>(message == ZOR::MSG_GET_WIDTH ? width : height);
        }
        // Before the texture is loaded the description's size stands in,
        // so the pages can lay the items out at loading.
        return message == ZOR::MSG_GET_WIDTH ? size.x : size.y;
    }
    return ZCPagesItem::Handle(message, a, b, c, data);
}

void gOptionsPagesItem::LoadResources() {
    if (guiTree) guiTree->LoadResources();
    if (checkbox) checkbox->LoadResourcesTree();
    loaded = true;
}

void gOptionsPagesItem::ReleaseResources() {
    if (checkbox) checkbox->ReleaseResourcesTree();
    if (guiTree) guiTree->ReleaseResources();
    loaded = false;
}

void gOptionsPagesItem::Draw() {
    if (guiTree) guiTree->Draw();
    if (checkbox) checkbox->DrawTree();
}

void gOptionsPagesItem::Update() {
    if (checkbox) checkbox->DispatchUpdate();
}

int32_t gOptionsPagesItem::OnPointerUp(intptr_t) {
    if (!checkbox) return 0;
    // Comparing the state before and after tells a real toggle from a release elsewhere. A release
    // that toggles the selected checkbox off also counts, and gOptionsPages::OnItemClicked then
    // checks it again.
    const bool before = checkbox->IsChecked();
    checkbox->DispatchPointerUp();
    return checkbox->IsChecked() != before ? ZOR::RESULT_CONSUMED : 0;
}

int32_t gOptionsPagesItem::OnPointerDown(intptr_t) {
    if (!checkbox) return 0;
    return checkbox->DispatchPointerDown() != nullptr ? ZOR::RESULT_CONSUMED : 0;
}

int32_t gOptionsPagesItem::OnPointerMove(intptr_t) {
    if (!checkbox) return 0;
    return checkbox->DispatchPointerMove() != nullptr ? ZOR::RESULT_CONSUMED : 0;
}
