#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include <pugixml.hpp>

#include "engine/core/base_object.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/pages/pages_delegate.h"
#include "engine/gui/pages/pages_item.h"
#include "engine/gui/pages/slide_effect.h"

class ZCGUI_PageNumber;
class ZCLocalization;

// A collection of items shown as a grid divided into pages. The items hang
// from one content transform, which the slide effect moves to turn pages;
// the page indicator, when there is one, follows the page and turns it.
// Pointer input goes to the items of the current page, and clicked items are
// reported to the delegate. A window attaches it as one of its objects.
// Main thread only.
class ZCPages : public ZOR::ZC_BASE, public ZCSlideEffectDelegate {
public:
    ZCPages();
    // Detaches the item tree, deletes every item and clears the indicator's
    // change callback when it leads here.
    ~ZCPages() override;
    ZCPages(const ZCPages&) = delete;
    ZCPages& operator=(const ZCPages&) = delete;

    // Tick, draw, pointer messages (data: the key), window opened and closed.
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;

    virtual void Draw();
    // Items first, then the turn. Always 1.
    virtual int32_t Update();
    virtual int32_t OnPointerUp(intptr_t key);
    virtual int32_t OnPointerDown(intptr_t key);
    virtual int32_t OnPointerMove();
    // The grid attributes, then one item per child element.
    virtual void LoadFromNode(const pugi::xml_node& element, const ZCLocalization* table);
    // The document from the resource manager; a missing one ends the program.
    virtual void LoadFromFile(const std::string& fileName);
    virtual void RefreshItems();
    // The items load their textures, then are laid out.
    virtual void OnWindowOpened();
    virtual void OnWindowClosed();
    virtual bool NextPage();
    virtual bool PreviousPage();
    // Moves the content and takes the page positions from there.
    virtual void SetPosition(float x, float y);
    virtual ZCPagesItem* CreateItem(const pugi::xml_node& element, int32_t index);
    virtual void OnItemClicked(ZCPagesItem* item);

    // Appends the item under the content (laid out when the window opens);
    // false for null.
    bool AddItem(ZCPagesItem* item);
    const std::deque<ZCPagesItem*>& GetItems() const { return items; }
    // Links the indicator both ways: it shows the count (hidden below two
    // pages) and turns the pages. Null unlinks the indicator (its callback is
    // cleared); the destructor does the same, so the indicator must outlive
    // the link: a pages object is deleted, given null or given another
    // indicator before its indicator goes.
    void SetPageNumberWidget(ZCGUI_PageNumber* indicator);
    // The indicator's change callback; the user value is the pages object.
    static void OnPageNumberChanged(intptr_t pages);
    bool JumpToPage(int32_t page);
    bool HasNextPage() const { return currentPage + 1 < pageCount; }
    bool HasPreviousPage() const { return currentPage != 0; }
    void SetDelegate(ZIPagesDelegate* value) { delegate = value; }
    void SetPagingAllowed(bool allowed);
    void SetSwipeEnabled(bool enabled);
    bool IsSwipeEnabled() const { return swipeEnabled; }
    void SetParentTransform(ZS_TRANSFORM* parent) { contentTransform.parent = parent; }
    void SetCurrentPageOnly(bool value);

    // As the slide effect's delegate.
    void OnDragStarted() override;
    void OnPageChanged(int32_t page) override;

    int32_t GetTurnType() const { return turnType; }
    const ZS_VECTOR2& GetTurnOffset() const { return turnOffset; }
    int32_t GetCurrentPage() const { return currentPage; }
    int32_t GetCols() const { return cols; }
    int32_t GetRows() const { return rows; }
    int32_t GetItemsPerPage() const { return itemsPerPage; }
    int32_t GetPageCount() const { return pageCount; }
    int32_t GetContentWidth() const { return contentWidth; }
    int32_t GetContentHeight() const { return contentHeight; }
    ZS_TRANSFORM& GetContentTransform() { return contentTransform; }
    ZCSlideEffect& GetSlideEffect() { return slideEffect; }
    ZCGuiTree& GetItemTree() { return itemTree; }

protected:
    void RecountPages();
    void LayoutItems();
    void RebuildItemTree();
    // The first and one past the last index of the current page's items.
    size_t CurrentPageBegin() const;
    size_t CurrentPageEnd() const;
    void ReadAttributes(const pugi::xml_node& element);
    void UpdateSwipe() { slideEffect.SetEnabled(pagingAllowed && swipeEnabled); }
    // The message to every item in order, items added meanwhile included.
    void SendToItems(int32_t message);
    // Clears the indicator's change callback when it still leads here.
    void UnlinkIndicator();

    int32_t turnType = SLIDE_HORIZONTAL;
    ZS_VECTOR2 turnOffset;
    ZS_TRANSFORM contentTransform;
    int32_t currentPage = 0;
    int32_t cols = 0;
    int32_t rows = 0;
    int32_t intervalX = 0;
    int32_t intervalY = 0;
    int32_t contentWidth = 0;
    int32_t contentHeight = 0;
    int32_t itemsPerPage = 0;
    int32_t pageCount = 0;
    std::deque<ZCPagesItem*> items;
    ZCSlideEffect slideEffect;
    ZCGuiTree itemTree;
    ZCGUI_PageNumber* pageIndicator = nullptr;
    ZIPagesDelegate* delegate = nullptr;
    bool currentPageOnly = false;
    bool pagingAllowed = true;
    bool swipeEnabled = false;
    // Set while a delegate call runs: the destructor marks it, so that the
    // call returns without touching the deleted object.
    bool* deletedWatch = nullptr;
};
