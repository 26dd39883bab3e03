/*
 * Shows the trophies as pages of tiles and keeps the arrows and dots in step with the current
 * page. The paging itself is done by the pages object, which calls back through the delegate
 * interface: CreatePageItem supplies the tiles, and OnPageChanged updates the controls. Closing
 * runs through the manager, and the title returns once the window has hidden.
 */
#include "game/screens/trophy/window_trophy.h"

#include <utility>

#include <pugixml.hpp>

#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/windows/window_manager.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/common/page_controls.h"
#include "game/screens/trophy/pages_item_trophy.h"
#include "game/services/app/game_interface.h"

gcWindow_Trophy::gcWindow_Trophy() : pages(new ZCPages()) {
    // Set before the description is loaded, since the pages depend on the delegate to create their
    // tiles.
    pages->SetDelegate(this);
    pages->SetParentTransform(rootTransform);
    AddObject(pages);
}

gcWindow_Trophy::~gcWindow_Trophy() {
    // The window's object list deletes the pages after this destructor;
    // they must not call back into the part of the window already gone.
    pages->SetDelegate(nullptr);
}

void gcWindow_Trophy::Draw() {
    ZCWindow::Draw();
    // Drawn after the base window, so the dots lie over the rest of its content.
    if (dots) dots->Draw();
}

void gcWindow_Trophy::OnLoadDescription(const pugi::xml_node& root) {
    const pugi::xml_node element = root.child("gPages");
    if (!element) return;
    const std::string file = element.attribute("file").as_string();
    if (!file.empty()) pages->LoadFromFile(file);
    // The placement is applied even when the element names no file.
    PlacePages(*pages, element);
}

void gcWindow_Trophy::OnGuiLoaded(const pugi::xml_node&) {
    SetupPageArrows(guiTree, *pages, ID_PREVIOUS, ID_NEXT);
}

void gcWindow_Trophy::OnSettings(const pugi::xml_node& settings) {
    // A null result leaves the present dots untouched.
    if (std::unique_ptr<ZCPageDots> loaded = LoadPageDots(settings, *pages, rootTransform)) {
        dots = std::move(loaded);
    }
}

// Trophies may have been achieved while the window was hidden, so the tiles are filled again
// before they are seen.
void gcWindow_Trophy::OnShowStart() {
    UpdateArrows();
    pages->RefreshItems();
}

void gcWindow_Trophy::OnHidden() {
    if (gcGameInterface* game = ScreenGame()) game->ShowTitle(false);
}

void gcWindow_Trophy::Refresh() { pages->RefreshItems(); }

// The pages hear of the open and close as objects of the window; only the
// dots are left to do here.
void gcWindow_Trophy::OnOpened() {
    if (dots) dots->LoadTexture();
}

void gcWindow_Trophy::OnClosed() {
    if (dots) dots->ReleaseTexture();
}

void gcWindow_Trophy::OnButton(int32_t widgetId) {
    switch (widgetId) {
    case ID_PREVIOUS:
        pages->PreviousPage();
        break;
    case ID_NEXT:
        pages->NextPage();
        break;
    case ID_BACK:
        // This only starts the hiding; OnHidden then asks for the title.
        if (manager != nullptr) manager->Hide(name, false);
        break;
    default:
        break;
    }
}

ZCPagesItem* gcWindow_Trophy::CreatePageItem(const pugi::xml_node& element, int32_t index) {
    return new gcPagesItem_Trophy(element, index);
}

void gcWindow_Trophy::OnPageChanged(int32_t page) {
    UpdateArrows();
    if (dots) dots->SetCurrent(page);
}

// On the first of three pages, previous is disabled and next enabled; with a single page both are
// disabled. When swiping is on, the buttons are left alone.
void gcWindow_Trophy::UpdateArrows() {
    if (pages->IsSwipeEnabled()) return;
    if (ZOR::ZC_GUI_BUTTON5* next = FindButton5(guiTree, ID_NEXT)) {
        if (pages->HasNextPage()) {
            next->Enable();
        } else {
            next->Disable();
        }
        // A page change brings no pointer event of its own, so the button's handler is run by hand
        // after its state was set.
        next->OnPointerMove();
    }
    if (ZOR::ZC_GUI_BUTTON5* previous = FindButton5(guiTree, ID_PREVIOUS)) {
        if (pages->HasPreviousPage()) {
            previous->Enable();
        } else {
            previous->Disable();
        }
        previous->OnPointerMove();
    }
}
