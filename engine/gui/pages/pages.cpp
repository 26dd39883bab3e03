/*
 * Lays items out in grids of cols by rows, one grid per page, under a content transform that the
 * slide effect has as its target. Messages enter through Handle and go on to the items and the
 * slide effect; page changes come back through OnPageChanged, which informs the delegate, the
 * indicator and the draw tree. Items are owned here, while the delegate and the indicator are only
 * pointed to. Adding an item recounts the pages and rebuilds the tree but places nothing;
 * LayoutItems does that when the window opens or when cols or rows are read.
 */
#include "engine/gui/pages/pages.h"

#include <sstream>

#include "engine/core/resource_manager.h"
#include "engine/core/result_codes.h"
#include "engine/core/saturating_int.h"
#include "engine/graphics/xml_numbers.h"
#include "engine/gui/pages/gui_page_number.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/xml_check.h"

namespace {

// Any other text, a missing attribute included, gives MOMENTAL.
int32_t ParseTurnType(const std::string& text) {
    if (text == "SLIDE_HORIZONTAL") return SLIDE_HORIZONTAL;
    if (text == "SLIDE_VERTICAL") return SLIDE_VERTICAL;
    return MOMENTAL;
}

// The logical screen, whose size is the distance between pages by default.
ZS_VECTOR2 ScreenSize() {
    if (gApplication == nullptr) return ZS_VECTOR2(1024.0f, 768.0f);
    return ZS_VECTOR2(static_cast<float>(gApplication->windowWidth), static_cast<float>(gApplication->windowHeight));
}

bool IsPointerKey(intptr_t key) { return key == 1 || key == 2; }

}  // namespace

ZCPages::ZCPages() {
    slideEffect.SetDelegate(this);
    slideEffect.SetTarget(&contentTransform);
}

ZCPages::~ZCPages() {
    // A delegate call in progress must not touch this object any more.
    if (deletedWatch != nullptr) *deletedWatch = true;
    // The indicator outlives a pages object that a screen rebuilds.
    UnlinkIndicator();
    // The item tree would delete the items' widgets; the items do that.
    itemTree.DetachAll();
    for (ZCPagesItem* item : items) delete item;
}

int32_t ZCPages::Handle(int32_t message, float, float, float, intptr_t data) {
    switch (message) {
        case ZOR::MSG_TICK: return Update();
        case ZOR::MSG_DRAW: Draw(); return 0;
        case ZOR::MSG_POINTER_DOWN: return OnPointerDown(data);
        case ZOR::MSG_POINTER_UP: return OnPointerUp(data);
        case ZOR::MSG_POINTER_MOVE: OnPointerMove(); return 0;
        case ZOR::MSG_WINDOW_OPENED: OnWindowOpened(); return 0;
        case ZOR::MSG_WINDOW_CLOSED: OnWindowClosed(); return 0;
        default: return 0;
    }
}

void ZCPages::Draw() { itemTree.Draw(); }

// The walks over the items go by position with the count read at every step:
// an item's handler may add items (reached in the same walk), and a deque's
// iterators do not survive that.
void ZCPages::SendToItems(int32_t message) {
    for (size_t i = 0; i < items.size(); ++i) items[i]->Handle(message, 0.0f, 0.0f, 0.0f, 0);
}

void ZCPages::UnlinkIndicator() {
    // Cleared only while the callback still points here: another pages object may have taken the
    // indicator over, and its link must stay.
    if (pageIndicator != nullptr && pageIndicator->GetChangeUser() == reinterpret_cast<intptr_t>(this)) {
        pageIndicator->SetChangeCallback(0, nullptr);
    }
}

int32_t ZCPages::Update() {
    SendToItems(ZOR::MSG_TICK);
    slideEffect.Handle(ZOR::MSG_TICK, 0.0f, 0.0f, 0.0f, 0);
    return 1;
}

size_t ZCPages::CurrentPageBegin() const {
    // Without a grid or a page, begin and end both equal the item count, so walks over the current
    // page do nothing.
    if (itemsPerPage < 1 || currentPage < 0) return items.size();
    return static_cast<size_t>(itemsPerPage) * static_cast<size_t>(currentPage);
}

size_t ZCPages::CurrentPageEnd() const {
    if (itemsPerPage < 1 || currentPage < 0) return items.size();
    // Cut to the item count for a last page that is not full: 14 items at 6 per page give page 2
    // the range 12 to 14. A page past the items ends before it begins and is walked as empty.
    const size_t end = static_cast<size_t>(itemsPerPage) * (static_cast<size_t>(currentPage) + 1);
    return end < items.size() ? end : items.size();
}

int32_t ZCPages::OnPointerDown(intptr_t key) {
    if (!IsPointerKey(key)) return 0;
    // The slide effect hears the press first, but its answer is not used, so one press can reach
    // both it and an item.
    slideEffect.Handle(ZOR::MSG_POINTER_DOWN, 0.0f, 0.0f, 0.0f, key);
    // Pointer messages go to the current page only, while ticks go to all items. The range is
    // computed again at each step, because a handler may change the items.
    for (size_t i = CurrentPageBegin(); i < CurrentPageEnd(); ++i) {
        if (items[i]->Handle(ZOR::MSG_POINTER_DOWN, 0.0f, 0.0f, 0.0f, key) == ZOR::RESULT_CONSUMED) {
            return ZOR::RESULT_CONSUMED;
        }
    }
    return 0;
}

int32_t ZCPages::OnPointerUp(intptr_t key) {
    if (!IsPointerKey(key)) return 0;
    // A release that ends a drag never clicks an item.
    if (slideEffect.Handle(ZOR::MSG_POINTER_UP, 0.0f, 0.0f, 0.0f, key) == ZOR::RESULT_CONSUMED) return 0;
    for (size_t i = CurrentPageBegin(); i < CurrentPageEnd(); ++i) {
        ZCPagesItem* item = items[i];
        if (item->Handle(ZOR::MSG_POINTER_UP, 0.0f, 0.0f, 0.0f, key) != ZOR::RESULT_CONSUMED) continue;
        if (delegate != nullptr) {
            // The delegate may delete this object (a screen rebuilding its pages).
            bool deleted = false;
            // Such calls can nest. The destructor sets only the innermost flag, so each level
            // keeps the outer pointer and passes the deletion on to it.
            bool* outer = deletedWatch;
            deletedWatch = &deleted;
            delegate->OnItemClicked(item);
            if (deleted) {
                if (outer != nullptr) *outer = true;
                // Returns without reading a member, as the object is gone; deletedWatch is not put
                // back for the same reason.
                return 1;
            }
            deletedWatch = outer;
        }
        OnItemClicked(item);
        return 1;
    }
    return 0;
}

int32_t ZCPages::OnPointerMove() {
    // Here, unlike in OnPointerDown, the slide effect's answer counts: a move it consumes does not
    // reach the items.
    if (slideEffect.Handle(ZOR::MSG_POINTER_MOVE, 0.0f, 0.0f, 0.0f, 0) == ZOR::RESULT_CONSUMED) {
        return ZOR::RESULT_CONSUMED;
    }
    for (size_t i = CurrentPageBegin(); i < CurrentPageEnd(); ++i) {
        if (items[i]->Handle(ZOR::MSG_POINTER_MOVE, 0.0f, 0.0f, 0.0f, 0) == ZOR::RESULT_CONSUMED) {
            return ZOR::RESULT_CONSUMED;
        }
    }
    return 0;
}

void ZCPages::ReadAttributes(const pugi::xml_node& element) {
    if (element.attribute("cols")) {
        cols = AttributeSigned(element, "cols");
        RecountPages();
        LayoutItems();
    }
    if (element.attribute("rows")) {
        rows = AttributeSigned(element, "rows");
        RecountPages();
        LayoutItems();
    }
    if (element.attribute("interval_x")) intervalX = AttributeSigned(element, "interval_x");
    if (element.attribute("interval_y")) intervalY = AttributeSigned(element, "interval_y");
    if (element.attribute("turn_type")) {
        turnType = ParseTurnType(element.attribute("turn_type").as_string());
        slideEffect.SetTurnType(turnType);
    }
    // "turn_speed" and "turn_time" are not read: the speed is the slide effect's.
    turnOffset = ScreenSize();
    if (element.attribute("turn_offset")) turnOffset.Parse(element.attribute("turn_offset").as_string());
    if (element.attribute("pos")) {
        ZS_VECTOR2 position;
        position.Parse(element.attribute("pos").as_string());
        SetPosition(position.x, position.y);
    }
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    std::istringstream rect(element.attribute("slide_rect").as_string());
    // All four numbers must be read: a missing or short text such as "0 0 100" gives an all-zero
    // rectangle, not a half-filled one.
    if (!(rect >> left >> top >> right >> bottom)) left = top = right = bottom = 0.0f;
    slideEffect.SetRect(ZS_VECTOR2(left, top), ZS_VECTOR2(right, bottom));
}

void ZCPages::LoadFromNode(const pugi::xml_node& element, const ZCLocalization* table) {
    ReadAttributes(element);
    // Must follow ReadAttributes, which fills turnOffset from the attribute or the screen size.
    slideEffect.SetPageStep(turnOffset);
    int32_t index = 0;
    for (const pugi::xml_node& child : element.children()) {
        // Comments and text between the elements are no items and take no index.
        if (child.type() != pugi::node_element) continue;
        ZCPagesItem* item = nullptr;
        if (delegate != nullptr) {
            // With a delegate, a null answer means no item for this element; neither CreateItem
            // nor the plain item is tried.
            item = delegate->CreatePageItem(child, index);
        } else {
            item = CreateItem(child, index);
            if (item == nullptr) item = new ZCPagesItem(child, index, table);
        }
        // Counts items, not elements: when the second element yields no item, the third is offered
        // index 1.
        if (AddItem(item)) ++index;
    }
}

void ZCPages::LoadFromFile(const std::string& fileName) {
    pugi::xml_document* document = gResourceManager != nullptr ? gResourceManager->GetXml(fileName.c_str()) : nullptr;
    CheckXmlLoaded(document, fileName);
    if (document == nullptr) return;
    LoadFromNode(document->document_element(), nullptr);
    // Released only after loading, because pugixml nodes are handles into the document.
    gResourceManager->Release(fileName.c_str());
}

bool ZCPages::AddItem(ZCPagesItem* item) {
    if (item == nullptr) return false;
    item->Handle(ZOR::MSG_ATTACH, 0.0f, 0.0f, 0.0f, reinterpret_cast<intptr_t>(&contentTransform));
    // From here on the item belongs to this object, whose destructor deletes it.
    items.push_back(item);
    RecountPages();
    RebuildItemTree();
    return true;
}

void ZCPages::RecountPages() {
    // The grid comes from the description: its product and the page count
    // are computed in 64 bits and clamped, never overflowed.
    itemsPerPage = SaturateToInt32(static_cast<int64_t>(cols) * static_cast<int64_t>(rows));
    const int64_t count = static_cast<int64_t>(items.size());
    // Rounded up: 14 items at 6 per page give (14 + 5) / 6 = 3 pages. A grid product below 1 gives
    // no pages and keeps the division from meeting a zero.
    pageCount = itemsPerPage < 1 ? 0 : SaturateToInt32((count + itemsPerPage - 1) / itemsPerPage);
    slideEffect.SetPageCount(pageCount);
    if (pageIndicator != nullptr) {
        pageIndicator->SetCount(pageCount);
        pageIndicator->SetVisible(pageCount >= 2);
    }
}

void ZCPages::LayoutItems() {
    if (items.empty()) return;
    // The first item's size is used for every cell, whatever the others measure.
    const float w = static_cast<float>(items.front()->Handle(ZOR::MSG_GET_WIDTH, 0.0f, 0.0f, 0.0f, 0));
    const float h = static_cast<float>(items.front()->Handle(ZOR::MSG_GET_HEIGHT, 0.0f, 0.0f, 0.0f, 0));
    // Counts and gaps come from the description: computed in double and
    // clamped to 32 bits.
    contentWidth = SaturateToInt32(static_cast<double>(cols) * w +
                                   static_cast<double>(static_cast<int64_t>(cols) - 1) * intervalX);
    contentHeight = SaturateToInt32(static_cast<double>(rows) * h +
                                    static_cast<double>(static_cast<int64_t>(rows) - 1) * intervalY);
    // Centred on the content's origin; items are placed by their centres.
    float baseX = -0.5f * static_cast<float>(contentWidth) + 0.5f * w;
    // Three rows 100 high with gaps of 10 make a height of 320, so the first centre lies at -160 +
    // 50 = -110 and the next at 0 and 110. Columns work the same way.
    float baseY = -0.5f * static_cast<float>(contentHeight) + 0.5f * h;
    int32_t col = 0;
    int32_t row = 0;
    for (ZCPagesItem* item : items) {
        // Wrapping is tested before an item is placed, so a full page moves on only when another
        // item follows. In a grid of 2 by 2 the fifth item finds col 2, then row 2, and starts the
        // next page at row 0, col 0.
        if (col == cols) {
            ++row;
            col = 0;
        }
        if (row == rows) {
            row = 0;
            col = 0;
            // Each further page lies one turnOffset along the turn axis, the same step
            // LoadFromNode gives the slide effect. MOMENTAL pages go side by side like horizontal
            // ones.
            if (turnType == SLIDE_VERTICAL) {
                baseY += turnOffset.y;
            } else {
                baseX += turnOffset.x;
            }
        }
        const float x = static_cast<float>(col) * (static_cast<float>(intervalX) + w) + baseX;
        const float y = static_cast<float>(row) * (static_cast<float>(intervalY) + h) + baseY;
        item->Handle(ZOR::MSG_SET_POSITION, x, y, 0.0f, 0);
        ++col;
    }
}

void ZCPages::RebuildItemTree() {
    // Emptied first, so that no item is attached twice and none of a page left behind stays in the
    // tree.
    itemTree.DetachAll();
    size_t begin = 0;
    size_t end = items.size();
    if (currentPageOnly) {
        begin = CurrentPageBegin();
        end = CurrentPageEnd();
    }
    for (size_t i = begin; i < end; ++i) {
        ZCGuiTree* tree = items[i]->GetGuiTree();
        // The tree only borrows the roots; their widgets stay with the items, which is why the
        // destructor detaches them before deleting the items.
        if (tree != nullptr) itemTree.AttachObject(tree->GetRoot());
    }
    // Rebuilt even when empty, so that the lists never hold detached widgets.
    itemTree.RebuildDrawLists();
}

void ZCPages::RefreshItems() { SendToItems(ZOR::MSG_REFRESH); }

void ZCPages::OnWindowOpened() {
    SendToItems(ZOR::MSG_WINDOW_OPENED);
    // Comes after the items have handled the opening, so the sizes it asks for are those they have
    // by then.
    LayoutItems();
}

void ZCPages::OnWindowClosed() { SendToItems(ZOR::MSG_WINDOW_CLOSED); }

// Counts from the slide effect's own page, not from currentPage, which follows only in
// OnPageChanged.
bool ZCPages::NextPage() { return slideEffect.GoToPage(slideEffect.GetCurrentPage() + 1); }

bool ZCPages::PreviousPage() { return slideEffect.GoToPage(slideEffect.GetCurrentPage() - 1); }

void ZCPages::SetPosition(float x, float y) {
    contentTransform.SetPosition(x, y, 0.0f);
    slideEffect.SetTarget(&contentTransform);
}

// Null makes LoadFromNode fall back to a plain ZCPagesItem.
ZCPagesItem* ZCPages::CreateItem(const pugi::xml_node&, int32_t) { return nullptr; }

void ZCPages::OnItemClicked(ZCPagesItem*) {}

void ZCPages::SetPageNumberWidget(ZCGUI_PageNumber* indicator) {
    // Null unlinks the indicator; one replaced by another may be gone already.
    if (indicator == nullptr) UnlinkIndicator();
    pageIndicator = indicator;
    if (indicator == nullptr) return;
    indicator->SetCount(pageCount);
    indicator->SetVisible(pageCount > 1);
    // The address travels as an integer: OnPageNumberChanged casts it back, and UnlinkIndicator
    // compares it to see whether the link is still its own.
    indicator->SetChangeCallback(reinterpret_cast<intptr_t>(this), &ZCPages::OnPageNumberChanged);
}

void ZCPages::OnPageNumberChanged(intptr_t pagesAddress) {
    ZCPages* pages = reinterpret_cast<ZCPages*>(pagesAddress);
    if (pages->pageIndicator == nullptr || !pages->pagingAllowed) return;
    // The dot has already moved and the pages follow it. When OnPageChanged then calls SetCurrent,
    // no change callback runs, so the two do not chase each other.
    pages->slideEffect.GoToPage(pages->pageIndicator->GetCurrent());
}

bool ZCPages::JumpToPage(int32_t page) { return slideEffect.JumpToPage(page); }

void ZCPages::SetPagingAllowed(bool allowed) {
    pagingAllowed = allowed;
    UpdateSwipe();
}

void ZCPages::SetSwipeEnabled(bool enabled) {
    swipeEnabled = enabled;
    UpdateSwipe();
}

void ZCPages::SetCurrentPageOnly(bool value) {
    currentPageOnly = value;
    // The filter takes effect only through a rebuild, so the tree is made anew at once.
    RebuildItemTree();
}

void ZCPages::OnDragStarted() {
    if (delegate != nullptr) delegate->OnDragStarted();
}

void ZCPages::OnPageChanged(int32_t page) {
    // Stored before the delegate is called, so that a call back into this object already works on
    // the new page's range.
    currentPage = page;
    if (delegate != nullptr) {
        // The delegate may delete this object (a screen rebuilding its pages).
        bool deleted = false;
        // Nested as in OnPointerUp: a delegate that turns the page from its click handler can
        // arrive here with an outer flag already set.
        bool* outer = deletedWatch;
        deletedWatch = &deleted;
        delegate->OnPageChanged(page);
        if (deleted) {
            if (outer != nullptr) *outer = true;
            return;
        }
        deletedWatch = outer;
    }
    if (pageIndicator != nullptr) pageIndicator->SetCurrent(page);
    // Only the current page's items are shown: the tree follows the page.
    if (currentPageOnly) RebuildItemTree();
}
