/*
 * Keeps one choice selected in a row of option items. A click and a selection from code follow the
 * same path: UncheckAll clears every checkbox, the chosen one is checked, and selected is pointed
 * at its item. The two differ in the flag handed to the checkboxes, which is instant for
 * SelectByIndex and not for a click.
 */
#include "game/screens/options/options_pages.h"

#include "engine/core/base_object.h"
#include "engine/gui/widgets/gui_checkbox5.h"
#include "game/screens/options/options_pages_item.h"

void gOptionsPages::Draw() {
    for (ZCPagesItem* item : items) item->Handle(ZOR::MSG_DRAW, 0.0f, 0.0f, 0.0f, 0);
}

ZCPagesItem* gOptionsPages::CreateItem(const pugi::xml_node& element, int32_t index) {
    return new gOptionsPagesItem(element, index);
}

// Clears checkboxes only; selected keeps its old value, so a caller has to set it afterwards.
void gOptionsPages::UncheckAll(bool instant) {
    for (ZCPagesItem* item : items) {
        auto* option = dynamic_cast<gOptionsPagesItem*>(item);
        if (option != nullptr && option->GetCheckbox() != nullptr) option->GetCheckbox()->SetChecked(false, instant);
    }
}

void gOptionsPages::OnItemClicked(ZCPagesItem* item) {
    auto* option = dynamic_cast<gOptionsPagesItem*>(item);
    if (option == nullptr) return;
    UncheckAll(false);
    if (option->GetCheckbox() != nullptr) option->GetCheckbox()->SetChecked(true, false);
    selected = option;
}

int32_t gOptionsPages::SelectByIndex(int32_t index) {
    // With three items, index 3 comes back as 3 and -1 as -1, before UncheckAll runs, so the
    // earlier choice survives.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return index;
    UncheckAll(true);
    for (ZCPagesItem* item : items) {
        auto* option = dynamic_cast<gOptionsPagesItem*>(item);
        if (option == nullptr || option->GetIndex() != index) continue;
        if (option->GetCheckbox() != nullptr) option->GetCheckbox()->SetChecked(true, true);
        selected = option;
    }
    return 0;
}

int32_t gOptionsPages::GetSelectedIndex() const {
    return selected != nullptr ? selected->GetIndex() : NO_SELECTION;
}
