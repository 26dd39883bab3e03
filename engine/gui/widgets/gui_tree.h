#pragma once

#include <cstdint>
#include <vector>

#include "engine/gui/widgets/gui_object.h"

// The widget tree of a window, a pages item or a tutorial step: a root widget
// (id 0) that routes input and updates down the tree, draw lists that draw the
// widgets depth by depth with widgets of one texture kept together, and the
// last event record a widget answered. Main thread only.
class ZCGuiTree {
public:
    ZCGuiTree();
    // Deletes the root and with it every widget still under it.
    ~ZCGuiTree();
    ZCGuiTree(const ZCGuiTree&) = delete;
    ZCGuiTree& operator=(const ZCGuiTree&) = delete;

    // Adds the widget under the root (its transform follows the root's).
    void AddObject(ZOR::ZC_GUI_OBJECT* widget);
    // Puts the widget under the root without changing its transform's parent;
    // for trees whose widgets belong to someone else.
    void AttachObject(ZOR::ZC_GUI_OBJECT* widget);
    // Empties the root's child list without deleting anything.
    void DetachAll();
    // The first widget with that id below the root, pre-order; never the root.
    ZOR::ZC_GUI_OBJECT* FindById(int32_t id);

    // The root's dispatch of that name; the answer is also kept as the last event.
    ZS_GUI_EVENT* OnPointerDown();
    ZS_GUI_EVENT* OnPointerUp();
    ZS_GUI_EVENT* OnPointerMove();
    ZS_GUI_EVENT* Update();

    void LoadResources();
    void ReleaseResources();
    void SetAlpha(float alpha);
    void SetEnabled(bool enabled);

    // Collects the widgets by depth below the root and groups each depth by
    // texture. Call after adding or attaching widgets.
    void RebuildDrawLists();
    // Every depth from the shallowest, each widget's own Draw in list order.
    void Draw();

    ZOR::ZC_GUI_OBJECT* GetRoot() const { return root; }
    ZS_GUI_EVENT* GetLastEvent() const { return lastEvent; }
    const std::vector<std::vector<ZOR::ZC_GUI_OBJECT*>>& GetDrawLists() const { return drawLists; }

private:
    void Collect(ZOR::ZC_GUI_OBJECT* widget, size_t depth);
    ZS_GUI_EVENT* Keep(ZS_GUI_EVENT* answer);

    ZS_GUI_EVENT* lastEvent = nullptr;
    ZOR::ZC_GUI_OBJECT* root = nullptr;
    std::vector<std::vector<ZOR::ZC_GUI_OBJECT*>> drawLists;
};

// Brings the widgets with the first widget's texture to the front, then those
// with the next remaining texture, and so on; order within a group may change.
void GroupByTexture(std::vector<ZOR::ZC_GUI_OBJECT*>& widgets);
