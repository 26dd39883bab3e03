#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/listener.h"
#include "engine/gui/pages/page_dots.h"
#include "engine/gui/pages/pages.h"
#include "engine/gui/pages/pages_delegate.h"
#include "engine/gui/windows/window.h"
#include "game/screens/common/return_callbacks.h"

namespace ZOR {
class gPlist;
}

// A coin shop ("shop", and "shop_money" with its own description): tiles of
// item types with the item on sale, its price and picture, bought with one
// click ("buy " + type to the game object). The balance (label 2) follows
// "player_money". Close (1), the offer wall (4), the coins shop (5),
// previous and next page (6, 7). A shop shown over a loaded level pauses it.
// The window closes itself when hidden, so its textures live only while it
// is shown; the top return callback runs at every hide.
class SG_WINDOW_SHOP : public ZCWindow, public ZOR::gListener, public ZIPagesDelegate {
public:
    enum : int32_t {
        ID_CLOSE = 1,
        ID_BALANCE = 2,
        ID_OFFERWALL = 4,
        ID_MONEY_SHOP = 5,
        ID_PREVIOUS = 6,
        ID_NEXT = 7,
    };

    SG_WINDOW_SHOP();
    ~SG_WINDOW_SHOP() override;

    void Draw() override;
    void OnLoadDescription(const pugi::xml_node& root) override;
    void OnGuiLoaded(const pugi::xml_node& gui) override;
    void OnSettings(const pugi::xml_node& settings) override;
    void OnShowStart() override;
    void OnHidden() override;
    void Refresh() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnButton(int32_t widgetId) override;

    ZCPagesItem* CreatePageItem(const pugi::xml_node& element, int32_t index) override;
    void OnItemClicked(ZCPagesItem* item) override;
    void OnDragStarted() override {}
    void OnPageChanged(int32_t page) override;

    void AddReturnCallback(intptr_t user, ZCReturnCallbacks::Function function) {
        returnCallbacks.Push(user, function);
    }
    // The refresh message to every tile, in order.
    void RefreshTiles();
    void UpdateBalance();
    void UpdatePageButtons();

    ZCPages& GetPages() { return *pages; }
    ZCPageDots* GetPageDots() const { return dots.get(); }
    size_t GetReturnCallbackCount() const { return returnCallbacks.Count(); }

private:
    static void OnPropertyChanged(void* self, const char* key, const ZOR::gPlist* list);

    // Owned by the window's object list once attached, else by the window.
    ZCPages* pages = nullptr;
    bool pagesAttached = false;
    std::unique_ptr<ZCPageDots> dots;
    ZCReturnCallbacks returnCallbacks;
};
