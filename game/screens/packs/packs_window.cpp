/*
 * Runs the pack choice screen and its part in the tutorial. Loading attaches the pages member and
 * makes this window their delegate; each show refills the tiles from the player. A click selects
 * the pack in the level manager, then either fades over to the levels window or shows a lock
 * message. Tutorial events arrive through the listener hub at static handlers, which disable or
 * hide widgets and later restore them.
 */
#include "game/screens/packs/packs_window.h"

#include <pugixml.hpp>

#include "engine/core/listener_list.h"
#include "engine/gui/widgets/gui_event.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/windows/window_manager.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/common/page_controls.h"
#include "game/screens/common/step_widgets.h"
#include "game/screens/packs/pack_tile.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/tutorial/tutorial.h"
#include "game/services/tutorial/tutorial_step.h"

namespace {

constexpr const char* kOpenPacksTrigger = "open.packs";

bool EditionSwitch(const char* key) { return gcApp::Instance().GetEdition().GetBool(key); }

}  // namespace

// The handlers are static functions, so each closure carries this window as its first argument.
// The window joins the hub only after all four subscriptions are in place.
gcWindow_Pack::gcWindow_Pack() {
    Subscribe(GAME_EVENT_TUTORIAL_STEP_STARTED, Closure<void(ZCTutorialStep*)>{this, &OnStepStarted});
    // A step closed without completion ends its locks like a completed one.
    Subscribe(GAME_EVENT_TUTORIAL_STEP_CLOSED, Closure<void(ZCTutorialStep*)>{this, &OnStepEnded});
    Subscribe(GAME_EVENT_TUTORIAL_STEP_COMPLETED, Closure<void(ZCTutorialStep*)>{this, &OnStepEnded});
    Subscribe(GAME_EVENT_TUTORIAL_FINISHED, Closure<void()>{this, &OnTutorialFinished});
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->AddListener(this);
}

gcWindow_Pack::~gcWindow_Pack() {
    // The pages are a member: the object list must not delete them.
    if (pagesAttached) RemoveObject(&pages);
}

void gcWindow_Pack::OnLoadDescription(const pugi::xml_node& root) {
    const pugi::xml_node element = root.child("gPages");
    // The pages are a single member, so a second description must not fill and attach them again.
    if (!element || pagesAttached) return;
    // Clicks on tiles reach this window for as long as it lives.
    pages.SetDelegate(this);
    pages.LoadFromNode(element, nullptr);
    pages.SetParentTransform(rootTransform);
    PlacePages(pages, element);
    AddObject(&pages);
    pagesAttached = true;
}

void gcWindow_Pack::OnGuiLoaded(const pugi::xml_node& gui) {
    AttachPageNumber(pages, guiTree, gui);
    // The page indicator's own buttons turn the pages: the window has no
    // previous and next buttons of its own to show or hide.
    SetupPageSwipe(pages);
}

void gcWindow_Pack::OnShowStart() {
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (player == nullptr) return;
    // Difficulty 0 shows the normal label and every other value the hard one, so exactly one of
    // the two is visible.
    const bool hard = player->GetDifficulty() != 0;
    if (ZOR::ZC_GUI_OBJECT* label = guiTree->FindById(ID_HARD_LABEL)) label->SetVisible(hard);
    if (ZOR::ZC_GUI_OBJECT* label = guiTree->FindById(ID_NORMAL_LABEL)) label->SetVisible(!hard);
    FillTiles();
    // Until the tutorial is passed the player cannot turn pages; OnTutorialFinished lifts this
    // without waiting for another show.
    pages.SetPagingAllowed(player->GetPassedTutorial());
    // A flag left from an earlier visit would make the next hide open the title, even on the way
    // to the levels.
    back = false;
}

// The limit set in OnHideStart lasts until here, so it also covers the time in which the window
// next comes in.
void gcWindow_Pack::OnShown() { pages.SetCurrentPageOnly(false); }

void gcWindow_Pack::OnHideStart() { pages.SetCurrentPageOnly(true); }

void gcWindow_Pack::OnHidden() {
    // Only a hide asked for by the back button leads to the title.
    if (!back) return;
    if (gcGameInterface* game = ScreenGame()) game->ShowTitle(false);
}

void gcWindow_Pack::Refresh() { FillTiles(); }

void gcWindow_Pack::OnButton(int32_t widgetId) {
    back = false;
    if (widgetId != ID_BACK) return;
    if (ZCTutorial* tutorial = gcApp::Instance().GetTutorial()) tutorial->ReturnToCheckpoint();
    if (manager != nullptr) manager->Hide(name, false);
    // OnHidden reads this flag, so it must run after this line; the code counts on Hide finishing
    // later and not inside the call above.
    back = true;
}

ZCPagesItem* gcWindow_Pack::CreatePageItem(const pugi::xml_node&, int32_t) { return nullptr; }

void gcWindow_Pack::FillTiles() {
    pages.RefreshItems();
    for (ZCPagesItem* item : pages.GetItems()) {
        if (auto* tile = dynamic_cast<gcPagesItem_Pack*>(item)) tile->Fill();
    }
}

void gcWindow_Pack::OnItemClicked(ZCPagesItem* item) {
    if (item == nullptr) return;
    gcApp& app = gcApp::Instance();
    gLevelManager* levels = app.GetLevelManager();
    if (levels == nullptr) return;
    // The pack is selected first because GetCurrentPackProgress below answers for the selected
    // one. A closed pack therefore also becomes the current pack.
    levels->SelectPack(item->GetIndex());
    if (gcGameInterface* game = ScreenGame()) game->PlaySound("btnclick");
    if (levels->GetCurrentPackProgress() != nullptr) {
        // The change of windows waits in the callback until the fade has covered the screen. This
        // window is passed as an integer and must live until then.
        app.FadeToBlack(name, &OnFadedToLevels, reinterpret_cast<intptr_t>(this));
        return;
    }
    // A closed pack: told only once the tutorial is passed; during it the
    // click does nothing.
    gPlayer_Solitaire* player = app.GetPlayer();
    if (player == nullptr || !player->GetPassedTutorial() || manager == nullptr) return;
    if (ZCWindow* message = manager->Show(kLockWindow, false)) {
        // The lock window does not close itself on a click; CloseLockMessage hides it through this
        // window's manager.
        message->SetEventCallback(EVENT_CLICK, reinterpret_cast<intptr_t>(this), &CloseLockMessage);
    }
}

void gcWindow_Pack::CloseLockMessage(intptr_t window, int32_t) {
    auto* self = reinterpret_cast<gcWindow_Pack*>(window);
    if (self->manager != nullptr) self->manager->Hide(kLockWindow, false);
}

void gcWindow_Pack::OnFadedToLevels(intptr_t window) {
    auto* self = reinterpret_cast<gcWindow_Pack*>(window);
    if (self->manager != nullptr) {
        // Closing first makes Show start the levels window afresh for the newly selected pack,
        // even if it was still open.
        self->manager->Close(kLevelsWindow);
        self->manager->Show(kLevelsWindow, false);
        self->manager->Hide(kBackgroundWindow, false);
    }
    // Either switch is enough for the interstitial, which is asked for after the levels window is
    // up.
    if (EditionSwitch("free") || EditionSwitch("f2p")) {
        if (gcGameInterface* game = ScreenGame()) game->ShowInterstitial(11, "PacksScreenToLevelsScreen");
    }
}

void gcWindow_Pack::OnStepStarted(void* window, ZCTutorialStep* step) {
    auto* self = static_cast<gcWindow_Pack*>(window);
    if (step == nullptr || self->guiTree == nullptr) return;
    int32_t id = 0;
    for (const std::string& text : step->GetDisableGui()) {
        // A step can name widgets of several windows; entries that do not belong to this one are
        // skipped, and id is used only after a successful parse.
        if (!ParseStepWidget(text, self->name, id)) continue;
        ZOR::ZC_GUI_OBJECT* widget = self->guiTree->FindById(id);
        if (widget == nullptr) continue;
        widget->SetEnabled(false);
        // Only widgets that were really found are remembered, so the restoring loops need no null
        // test.
        self->disabledWidgets.push_back(widget);
    }
    for (const std::string& text : step->GetHideGui()) {
        if (!ParseStepWidget(text, self->name, id)) continue;
        ZOR::ZC_GUI_OBJECT* widget = self->guiTree->FindById(id);
        if (widget == nullptr) continue;
        widget->SetVisible(false);
        self->hiddenWidgets.push_back(widget);
    }
    // Paging may be locked at this time, so the step itself brings the first page into view.
    if (step->IsOpenedBy(kOpenPacksTrigger)) self->pages.JumpToPage(0);
}

void gcWindow_Pack::RestoreStepWidgets() {
    // The lists hold no earlier state: restoring means enabled and visible for each remembered
    // widget.
    for (ZOR::ZC_GUI_OBJECT* widget : disabledWidgets) widget->SetEnabled(true);
    for (ZOR::ZC_GUI_OBJECT* widget : hiddenWidgets) widget->SetVisible(true);
}

void gcWindow_Pack::OnStepEnded(void* window, ZCTutorialStep*) { static_cast<gcWindow_Pack*>(window)->RestoreStepWidgets(); }

void gcWindow_Pack::OnTutorialFinished(void* window) {
    auto* self = static_cast<gcWindow_Pack*>(window);
    // The widgets are restored here too, so no lock depends on the last step having sent its own
    // end event.
    self->RestoreStepWidgets();
    self->pages.SetPagingAllowed(true);
}
