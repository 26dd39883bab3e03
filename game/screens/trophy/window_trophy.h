#pragma once

#include <cstdint>
#include <memory>

#include "engine/gui/pages/page_dots.h"
#include "engine/gui/pages/pages.h"
#include "engine/gui/pages/pages_delegate.h"
#include "engine/gui/windows/window.h"

// The trophy list ("trophy"): a paged grid of trophy tiles read from the
// description's "gPages", previous (1) and next (2) buttons, page dots from
// the settings and a back button (3). Every showing re-reads the trophies.
class gcWindow_Trophy : public ZCWindow, public ZIPagesDelegate {
public:
    enum : int32_t { ID_PREVIOUS = 1, ID_NEXT = 2, ID_BACK = 3 };

    // The pages object is attached to the window, which owns it and passes
    // it its update, drawing, input, open and close messages.
    gcWindow_Trophy();
    ~gcWindow_Trophy() override;

    static ZCWindow* Create() { return new gcWindow_Trophy(); }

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
    void OnItemClicked(ZCPagesItem*) override {}
    void OnDragStarted() override {}
    void OnPageChanged(int32_t page) override;

    // Without swiping: next enabled exactly when there is a next page,
    // previous exactly when there is a previous one.
    void UpdateArrows();

    ZCPages& GetPages() { return *pages; }
    ZCPageDots* GetPageDots() const { return dots.get(); }

private:
    ZCPages* pages = nullptr;
    std::unique_ptr<ZCPageDots> dots;
};
