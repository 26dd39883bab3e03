#pragma once

#include <cstdint>

#include "engine/gui/pages/pages.h"
#include "engine/gui/windows/window.h"

// The rules of the game ("help"): pages of pictures and texts from the
// description's "gPages", turned with the previous (3) and next (4) buttons
// or with the page indicator named by the pages' "gui" attribute; button 2
// hides the window. Whoever opens help may set its user callback 5 to be
// told when it has hidden (the options window does, to come back).
class SG_WINDOW_HELP : public ZCWindow {
public:
    enum : int32_t { ID_CLOSE = 2, ID_PREVIOUS = 3, ID_NEXT = 4 };

    SG_WINDOW_HELP() = default;
    // Takes the pages, a member, out of the object list before the base
    // destructor deletes what the list holds.
    ~SG_WINDOW_HELP() override;

    void OnLoadDescription(const pugi::xml_node& root) override;
    void OnGuiLoaded(const pugi::xml_node& gui) override;
    void OnButton(int32_t widgetId) override;

    ZCPages& GetPages() { return pages; }
    bool HasPages() const { return pagesAttached; }

private:
    ZCPages pages;
    bool pagesAttached = false;
};
