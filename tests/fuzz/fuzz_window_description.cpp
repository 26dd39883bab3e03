// A window read from an arbitrary window description, its widget tree built
// by the GUI description loader, then shown, run, hidden and shown again
// without a renderer, an input or a resource manager: reading and running
// must never crash, and the draw lists must hold only the tree's widgets.
// The widgets' resources are not loaded: their meshes need a renderer's
// default texture, which no GL context means there is none of.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/windows/window.h"
#include "engine/platform/app/frame_clock.h"

namespace {

class FuzzWindow : public ZCWindow {
public:
    void OnButton(int32_t) override {}
};

void Reach(ZOR::ZC_GUI_OBJECT* widget, std::unordered_set<const ZOR::ZC_GUI_OBJECT*>& reached) {
    reached.insert(widget);
    for (ZOR::ZC_GUI_OBJECT* child : widget->GetChildren()) Reach(child, reached);
}

// Every widget of the draw lists hangs below the root.
void CheckDrawLists(const ZCGuiTree& tree) {
    std::unordered_set<const ZOR::ZC_GUI_OBJECT*> reached;
    Reach(tree.GetRoot(), reached);
    for (const auto& list : tree.GetDrawLists()) {
        for (const ZOR::ZC_GUI_OBJECT* widget : list) {
            if (reached.count(widget) == 0) __builtin_trap();
        }
    }
}

void RunFrames(FuzzWindow& window, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        window.Update();
        window.OnPointerMove();
        window.OnPointerDown(1);
        window.OnPointerUp(1);
        window.Draw();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    const pugi::xml_node root = document.document_element();
    gFrameDelta = 1.0f / 10.0f;

    // The GUI element alone, as a pages item or a tutorial step reads it.
    {
        ZCGuiTree tree;
        LoadGuiTree(&tree, root.name() == std::string("GUI") ? root : root.child("GUI"));
        CheckDrawLists(tree);
        tree.SetAlpha(0.5f);
        tree.Update();
        tree.OnPointerMove();
        tree.Draw();
        tree.ReleaseResources();
    }

    FuzzWindow window;
    window.Load(root);
    CheckDrawLists(*window.GetGuiTree());
    window.Show(false);
    RunFrames(window, 12);
    window.Hide(false);
    RunFrames(window, 12);
    window.Show(true);
    RunFrames(window, 2);
    window.Hide(true);
    RunFrames(window, 2);
    return 0;
}
