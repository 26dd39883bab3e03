#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/listener.h"
#include "engine/gui/pages/pages_delegate.h"
#include "engine/gui/windows/window.h"
#include "game/screens/packs/pack_pages.h"

class ZCTutorialStep;
namespace ZOR {
class ZC_GUI_OBJECT;
}

// The packs screen ("packs"): a tile per catalogue pack on pages turned by
// the page indicator. An open pack (one the profile has progress for in its
// mode) becomes the current pack and the screen fades to "levels"; a closed
// one tells "pack_lock" once the tutorial is passed. Back (1) returns to the
// title; labels 2 and 3 name the normal and the hard mode. Tutorial steps
// disable or hide widgets of this window until they end, and paging stays
// locked until the tutorial is passed.
class gcWindow_Pack : public ZCWindow, public ZIPagesDelegate, public ZOR::gListener {
public:
    enum : int32_t { ID_BACK = 1, ID_NORMAL_LABEL = 2, ID_HARD_LABEL = 3 };

    static constexpr const char* kLevelsWindow = "levels";
    static constexpr const char* kLockWindow = "pack_lock";
    static constexpr const char* kBackgroundWindow = "window_background";

    // The registry's create function.
    static ZCWindow* Create() { return new gcWindow_Pack(); }

    // Registers with the game's hub (when there is one) for the tutorial's
    // events; it must be destroyed before the hub.
    gcWindow_Pack();
    ~gcWindow_Pack() override;

    void OnLoadDescription(const pugi::xml_node& root) override;
    void OnGuiLoaded(const pugi::xml_node& gui) override;
    void OnShowStart() override;
    void OnShown() override;
    void OnHideStart() override;
    void OnHidden() override;
    void Refresh() override;
    void OnButton(int32_t widgetId) override;

    ZCPagesItem* CreatePageItem(const pugi::xml_node& element, int32_t index) override;
    void OnItemClicked(ZCPagesItem* item) override;
    void OnDragStarted() override {}
    void OnPageChanged(int32_t) override {}

    // Refreshes the pages' items, then fills every tile.
    void FillTiles();
    // The fade's end: "levels" opened afresh, the backdrop window hidden.
    static void OnFadedToLevels(intptr_t window);

    gcPages_Pack& GetPages() { return pages; }
    bool IsBack() const { return back; }
    const std::vector<ZOR::ZC_GUI_OBJECT*>& GetDisabledWidgets() const { return disabledWidgets; }
    const std::vector<ZOR::ZC_GUI_OBJECT*>& GetHiddenWidgets() const { return hiddenWidgets; }

private:
    static void OnStepStarted(void* window, ZCTutorialStep* step);
    static void OnStepEnded(void* window, ZCTutorialStep* step);
    static void OnTutorialFinished(void* window);
    static void CloseLockMessage(intptr_t window, int32_t widgetId);
    void RestoreStepWidgets();

    gcPages_Pack pages;
    bool pagesAttached = false;
    bool back = false;
    std::vector<ZOR::ZC_GUI_OBJECT*> disabledWidgets;
    std::vector<ZOR::ZC_GUI_OBJECT*> hiddenWidgets;
};
