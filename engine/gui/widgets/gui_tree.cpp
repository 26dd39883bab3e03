/*
 * Passes input, updates and resource calls to a root widget and draws from flat lists kept beside
 * the tree. Those lists hold plain pointers and change only in RebuildDrawLists and DetachAll, so
 * they must be rebuilt after the widgets change and before Draw. Grouping stays within one depth,
 * so a parent is drawn before its children.
 */
#include "engine/gui/widgets/gui_tree.h"

#include <utility>

using ZOR::ZC_GUI_OBJECT;

ZCGuiTree::ZCGuiTree() : root(new ZC_GUI_OBJECT(0)) {}

ZCGuiTree::~ZCGuiTree() { delete root; }

void ZCGuiTree::AddObject(ZC_GUI_OBJECT* widget) { root->AddChild(widget); }

// Deleting the root deletes this widget too, so a tree that does not own it must call DetachAll
// first.
void ZCGuiTree::AttachObject(ZC_GUI_OBJECT* widget) {
    if (widget == nullptr) return;
    widget->parent = root;
    widget->owner = root->owner;
    root->children.push_back(widget);
}

void ZCGuiTree::DetachAll() {
    root->children.clear();
    // The lists would point at widgets this tree no longer reaches.
    drawLists.clear();
}

ZC_GUI_OBJECT* ZCGuiTree::FindById(int32_t id) { return root->FindById(id); }

ZS_GUI_EVENT* ZCGuiTree::Keep(ZS_GUI_EVENT* answer) {
    // A null answer is stored too, so an Update without an event clears the one from a press.
    lastEvent = answer;
    return answer;
}

ZS_GUI_EVENT* ZCGuiTree::OnPointerDown() { return Keep(root->DispatchPointerDown()); }
ZS_GUI_EVENT* ZCGuiTree::OnPointerUp() { return Keep(root->DispatchPointerUp()); }
ZS_GUI_EVENT* ZCGuiTree::OnPointerMove() { return Keep(root->DispatchPointerMove()); }
ZS_GUI_EVENT* ZCGuiTree::Update() { return Keep(root->DispatchUpdate()); }

void ZCGuiTree::LoadResources() { root->LoadResourcesTree(); }
void ZCGuiTree::ReleaseResources() { root->ReleaseResourcesTree(); }
void ZCGuiTree::SetAlpha(float alpha) { root->SetAlpha(alpha); }
void ZCGuiTree::SetEnabled(bool enabled) { root->SetEnabled(enabled); }

void ZCGuiTree::RebuildDrawLists() {
    drawLists.clear();
    for (ZC_GUI_OBJECT* child : root->GetChildren()) Collect(child, 0);
    for (auto& list : drawLists) GroupByTexture(list);
}

void ZCGuiTree::Collect(ZC_GUI_OBJECT* widget, size_t depth) {
    if (drawLists.size() <= depth) drawLists.resize(depth + 1);
    drawLists[depth].push_back(widget);
    for (ZC_GUI_OBJECT* child : widget->GetChildren()) Collect(child, depth + 1);
}

void ZCGuiTree::Draw() {
    for (auto& list : drawLists) {
        for (ZC_GUI_OBJECT* widget : list) widget->Draw();
    }
}

void GroupByTexture(std::vector<ZC_GUI_OBJECT*>& widgets) {
    size_t front = 0;
    for (size_t j = 0; j < widgets.size(); ++j) {
        ZCTexture* texture = widgets[j]->GetTexture();
        // Everything before front is already grouped: textures A B A C B become A A B C B after
        // the first pass and end as A A B B C.
        for (size_t k = front; k < widgets.size(); ++k) {
            if (widgets[k]->GetTexture() == texture) {
                std::swap(widgets[front], widgets[k]);
                ++front;
            }
        }
    }
}
