/*
 * Runs a shop window whose tiles sit on pages, with a coin balance, page arrows and dots around
 * them. The window is the pages' delegate: it creates the tiles, turns a click on one into a game
 * command and follows page changes. A listener for changed properties keeps the balance and the
 * visible tiles current. Showing and hiding are a pair, the first pausing a loaded level and the
 * second resuming it.
 */
#include "game/screens/shop/shop_window.h"

#include <cstring>
#include <utility>
#include <string>

#include <pugixml.hpp>

#include "engine/core/base_object.h"
#include "engine/core/listener_list.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/relative_transform.h"
#include "engine/gui/windows/window_manager.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/common/page_controls.h"
#include "game/screens/shop/pages_shop_item.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_solitaire.h"

namespace {

// The ad provider the shop refreshes when it has closed.
constexpr int32_t kShopAdProvider = 8;

bool LevelLoaded() {
    gcGameInterface* game = ScreenGame();
    return game != nullptr && game->IsLevelLoaded();
}

}  // namespace

// The delegate is set before any description is read, so it is in place when the pages load.
// Without a hub no property events arrive, and the balance is then brought up to date at each
// show.
SG_WINDOW_SHOP::SG_WINDOW_SHOP() : pages(new ZCPages()) {
    pages->SetDelegate(this);
    Closure<void(const char*, const ZOR::gPlist*)> handler;
    handler.target = this;
    handler.function = &SG_WINDOW_SHOP::OnPropertyChanged;
    Subscribe(GAME_EVENT_PROPERTY_CHANGED, handler);
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->AddListener(this);
}

SG_WINDOW_SHOP::~SG_WINDOW_SHOP() {
    // The object list deletes attached pages after this destructor; they
    // must not call back into the part of the window already gone.
    pages->SetDelegate(nullptr);
    // Attached pages belong to the object list, and deleting them here as well would free them
    // twice.
    if (!pagesAttached) delete pages;
}

void SG_WINDOW_SHOP::OnPropertyChanged(void* self, const char* key, const ZOR::gPlist*) {
    // The target was stored from a pointer of this class, so it is cast back to this class and not
    // to one of its several bases, whose addresses can differ.
    auto* shop = static_cast<SG_WINDOW_SHOP*>(self);
    if (key == nullptr || std::strcmp(key, "player_money") != 0) return;
    shop->UpdateBalance();
    // A hidden shop updates just its balance; the tiles can wait because OnShowStart refreshes
    // them all.
    if (shop->IsShown()) shop->RefreshTiles();
}

void SG_WINDOW_SHOP::Draw() {
    ZCWindow::Draw();
    // Drawn after the window's own content, so the dots lie on top of it.
    if (dots) dots->Draw();
}

void SG_WINDOW_SHOP::OnLoadDescription(const pugi::xml_node& root) {
    const pugi::xml_node element = root.child("gPages");
    // A description without pages changes nothing, and the flag keeps the same pages from being
    // added to the object list a second time.
    if (!element || pagesAttached) return;
    pages->LoadFromNode(element, nullptr);
    pages->SetParentTransform(rootTransform);
    PlacePages(*pages, element);
    AddObject(pages);
    // From here on the object list owns the pages, which is what the destructor checks.
    pagesAttached = true;
}

void SG_WINDOW_SHOP::OnGuiLoaded(const pugi::xml_node&) {
    SetupPageArrows(guiTree, *pages, ID_PREVIOUS, ID_NEXT);
}

void SG_WINDOW_SHOP::OnSettings(const pugi::xml_node& settings) {
    // When the settings give no dots, those already loaded are kept.
    if (std::unique_ptr<ZCPageDots> loaded = LoadPageDots(settings, *pages, rootTransform)) {
        dots = std::move(loaded);
    }
}

void SG_WINDOW_SHOP::OnShowStart() {
    if (LevelLoaded()) SendGameCommand("level_pause");
    RefreshTiles();
    UpdateBalance();
    UpdatePageButtons();
}

void SG_WINDOW_SHOP::OnHidden() {
    // The callback runs while the window is still open, ahead of the resume command and the close.
    returnCallbacks.RunTop();
    if (LevelLoaded()) SendGameCommand("level_resume");
    if (manager != nullptr) manager->Close(name);
    // Uses no member of the window, so it does not depend on what Close leaves of it.
    ZCAdManager::Instance().Refresh(kShopAdProvider);
}

void SG_WINDOW_SHOP::Refresh() { pages->RefreshItems(); }

// The tiles hear of the open and close through the pages, an object of the
// window; only the dots are left to do here.
void SG_WINDOW_SHOP::OnOpened() {
    if (dots) dots->LoadTexture();
}

void SG_WINDOW_SHOP::OnClosed() {
    if (dots) dots->ReleaseTexture();
}

void SG_WINDOW_SHOP::OnButton(int32_t widgetId) {
    switch (widgetId) {
    case ID_CLOSE:
        if (manager != nullptr) manager->Hide(name, false);
        break;
    case ID_OFFERWALL:
        if (manager != nullptr) manager->Show("offerwall", false);
        break;
    case ID_MONEY_SHOP:
        if (manager == nullptr) break;
        // This shop is told to hide before the coins shop is shown; if it has no manager, neither
        // happens.
        manager->Hide(name, false);
        manager->Show("shop_money", false);
        break;
    case ID_PREVIOUS:
        pages->PreviousPage();
        break;
    case ID_NEXT:
        pages->NextPage();
        break;
    default:
        break;
    }
}

ZCPagesItem* SG_WINDOW_SHOP::CreatePageItem(const pugi::xml_node& element, int32_t index) {
    // The new tile is handed to the caller as a raw pointer, and this window keeps none of its
    // own.
    return new gPages_Shop_Item(element, index);
}

void SG_WINDOW_SHOP::OnItemClicked(ZCPagesItem* item) {
    auto* tile = dynamic_cast<gPages_Shop_Item*>(item);
    if (tile == nullptr) return;
    // A tile of type "hint" sends "buy hint".
    const std::string command = "buy " + tile->GetType();
    SendGameCommand(command.c_str());
    // A purchase can change the coins and the item on sale, so every tile is set up again, not
    // just the clicked one. The balance label is left to the property event.
    RefreshTiles();
}

void SG_WINDOW_SHOP::OnPageChanged(int32_t page) {
    UpdatePageButtons();
    if (dots) dots->SetCurrent(page);
}

void SG_WINDOW_SHOP::RefreshTiles() {
    // By position: a tile's refresh does not change the item list.
    const std::deque<ZCPagesItem*>& items = pages->GetItems();
    for (size_t i = 0; i < items.size(); ++i) items[i]->Handle(ZOR::MSG_REFRESH, 0.0f, 0.0f, 0.0f, 0);
}

void SG_WINDOW_SHOP::UpdateBalance() {
    const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    // Without a profile the label keeps its last text.
    if (player == nullptr) return;
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(guiTree, ID_BALANCE)) {
        label->SetText(std::to_wstring(player->GetCounter("player_money")));
    }
}

void SG_WINDOW_SHOP::UpdatePageButtons() {
    // With swiping enabled the arrows are left alone. Otherwise, on the first of three pages next
    // is enabled and previous disabled; on the second both are enabled.
    if (pages->IsSwipeEnabled()) return;
    if (pages->HasNextPage()) {
        EnableButton(guiTree, ID_NEXT);
    } else {
        DisableButton(guiTree, ID_NEXT);
    }
    if (pages->HasPreviousPage()) {
        EnableButton(guiTree, ID_PREVIOUS);
    } else {
        DisableButton(guiTree, ID_PREVIOUS);
    }
}
