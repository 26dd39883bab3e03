/*
 * Shows one grid item through a widget tree. Messages arrive in Handle, which moves the item's
 * transform, answers its size or passes drawing, resources and pointer input to the tree that
 * GetGuiTree picks. That tree is either built from XML and owned, or borrowed; its root is hung
 * from the item's transform, so that moving the item carries the widgets along. Without a tree
 * those calls do nothing and a release is not consumed.
 */
#include "engine/gui/pages/pages_item.h"

#include "engine/core/result_codes.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/platform/app/input.h"

ZCPagesItem::ZCPagesItem(int32_t index) { idCode = static_cast<uint32_t>(index); }

ZCPagesItem::ZCPagesItem(const pugi::xml_node& element, int32_t index, const ZCLocalization* table)
    : ZCPagesItem(index) {
    size.Parse(element.attribute("size").as_string());
    const pugi::xml_node gui = element.child("GUI");
    if (gui) {
        guiTree = std::make_unique<ZCGuiTree>();
        // The root keeps the address of this item's member, which is one reason an item must not
        // be copied.
        guiTree->GetRoot()->GetTransform()->parent = &transform;
        LoadGuiTree(guiTree.get(), gui);
        if (table != nullptr) LocalizeGuiLabels(guiTree->GetRoot(), table);
    }
    const pugi::xml_node property = element.child("property");
    if (property) properties.LoadXml(property);
}

ZCPagesItem::ZCPagesItem(int32_t index, ZCGuiTree* tree) : ZCPagesItem(index) {
    borrowedTree = tree;
    if (tree != nullptr) tree->GetRoot()->GetTransform()->parent = &transform;
}

ZCPagesItem::~ZCPagesItem() {
    // A borrowed tree stays with its owner, no longer hanging from this item.
    if (borrowedTree != nullptr && borrowedTree->GetRoot()->GetTransform()->parent == &transform) {
        borrowedTree->GetRoot()->GetTransform()->parent = nullptr;
    }
}

int32_t ZCPagesItem::Handle(int32_t message, float a, float b, float, intptr_t data) {
    switch (message) {
        case ZOR::MSG_TICK: Update(); return 0;
        case ZOR::MSG_DRAW: Draw(); return 0;
        case ZOR::MSG_SET_POSITION: transform.SetPosition(a, b, 0.0f); return 1;
        case ZOR::MSG_GET_WIDTH: return size.x;
        case ZOR::MSG_GET_HEIGHT: return size.y;
        // Only the address is kept, so the parent transform must stay alive while this item hangs
        // from it.
        case ZOR::MSG_ATTACH: transform.parent = reinterpret_cast<ZS_TRANSFORM*>(data); return 0;
        case ZOR::MSG_POINTER_DOWN: return OnPointerDown(data);
        case ZOR::MSG_POINTER_UP: return OnPointerUp(data);
        case ZOR::MSG_POINTER_MOVE: return OnPointerMove(data);
        case ZOR::MSG_WINDOW_OPENED: LoadResources(); return 1;
        case ZOR::MSG_WINDOW_CLOSED: ReleaseResources(); return 1;
        case ZOR::MSG_REFRESH: Refresh(); return 1;
        default: return 0;
    }
}

void ZCPagesItem::LoadResources() {
    if (ZCGuiTree* tree = GetGuiTree()) tree->LoadResources();
}

void ZCPagesItem::ReleaseResources() {
    if (ZCGuiTree* tree = GetGuiTree()) tree->ReleaseResources();
}

void ZCPagesItem::Draw() {
    if (ZCGuiTree* tree = GetGuiTree()) tree->Draw();
}

int32_t ZCPagesItem::OnPointerUp(intptr_t) {
    ZCGuiTree* tree = GetGuiTree();
    if (tree == nullptr) return 0;
    // Widgets come first; the rectangle test below runs only when none of them answered.
    if (IsGuiEventRecord(tree->OnPointerUp())) return ZOR::RESULT_CONSUMED;
    if (gInput == nullptr) return 0;
    ZS_TRANSFORM global;
    tree->GetRoot()->GetTransform()->GetGlobal(global);
    // The rectangle is centred on the root's global position, edges included. Halving is integer
    // division, so an odd size reaches one pixel further right or down: width 101 at x 300 spans
    // 250 to 351.
    const float left = global.position.x - static_cast<float>(size.x / 2);
    const float top = global.position.y - static_cast<float>(size.y / 2);
    const float x = static_cast<float>(gInput->mousePosition.x);
    const float y = static_cast<float>(gInput->mousePosition.y);
    const bool inside = left <= x && x <= left + static_cast<float>(size.x) && top <= y &&
                        y <= top + static_cast<float>(size.y);
    return inside ? ZOR::RESULT_CONSUMED : 0;
}

int32_t ZCPagesItem::OnPointerDown(intptr_t) {
    if (ZCGuiTree* tree = GetGuiTree()) tree->OnPointerDown();
    // A press is never reported as consumed, even when a widget took it.
    return 0;
}

int32_t ZCPagesItem::OnPointerMove(intptr_t) {
    if (ZCGuiTree* tree = GetGuiTree()) tree->OnPointerMove();
    return 0;
}
