#include "game/screens/help/help_window.h"

#include <pugixml.hpp>

#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/windows/window_manager.h"
#include "game/screens/common/page_controls.h"
#include "game/services/app/game_app.h"

namespace {

// A hidden widget still takes the pointer, so a hidden turn button is also
// disabled: a click where it was must not turn the pages.
void ShowWidget(ZCGuiTree* tree, int32_t id, bool shown) {
    ZOR::ZC_GUI_OBJECT* widget = tree != nullptr ? tree->FindById(id) : nullptr;
    if (widget == nullptr) return;
    widget->SetVisible(shown);
    widget->SetEnabled(shown);
}

}  // namespace

SG_WINDOW_HELP::~SG_WINDOW_HELP() {
    if (pagesAttached) RemoveObject(&pages);
}

void SG_WINDOW_HELP::OnLoadDescription(const pugi::xml_node& root) {
    const pugi::xml_node element = root.child("gPages");
    if (!element || pagesAttached) return;
    // The pages' labels are keys of the game's string table.
    pages.LoadFromNode(element, gcApp::Instance().GetStrings());
    pages.SetParentTransform(rootTransform);
    PlacePages(pages, element);
    AddObject(&pages);
    pagesAttached = true;
}

void SG_WINDOW_HELP::OnGuiLoaded(const pugi::xml_node& gui) {
    ShowWidget(guiTree, ID_PREVIOUS, false);
    AttachPageNumber(pages, guiTree, gui);
}

void SG_WINDOW_HELP::OnButton(int32_t widgetId) {
    switch (widgetId) {
    case ID_CLOSE:
        if (manager != nullptr) manager->Hide(name, false);
        break;
    case ID_PREVIOUS:
        pages.PreviousPage();
        ShowWidget(guiTree, ID_PREVIOUS, false);
        ShowWidget(guiTree, ID_NEXT, true);
        break;
    case ID_NEXT:
        pages.NextPage();
        ShowWidget(guiTree, ID_PREVIOUS, true);
        ShowWidget(guiTree, ID_NEXT, false);
        break;
    default:
        break;
    }
}
