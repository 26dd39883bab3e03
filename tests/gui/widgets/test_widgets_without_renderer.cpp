#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/resource_manager.h"
#include "engine/gui/widgets/gui_checkbox_ios.h"
#include "engine/gui/widgets/gui_listbox.h"
#include "engine/gui/widgets/gui_panel.h"
#include "engine/gui/widgets/gui_panel9.h"
#include "engine/gui/widgets/gui_simple_slider.h"
#include "engine/gui/widgets/gui_slider13.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/platform/render/render.h"

namespace {

// Without a renderer and a resource manager a widget gets no texture at all
// (not even the default one); loading, drawing, input and releasing must
// still be safe, for tools and tests that build windows without a screen.
TEST(WidgetsWithoutRenderer, LoadDrawAndReleaseSafely) {
    ASSERT_EQ(gRender, nullptr);
    ASSERT_EQ(gResourceManager, nullptr);
    const std::vector<std::function<ZOR::ZC_GUI_OBJECT*()>> makers = {
        [] { return new ZOR::ZC_GUI_CHECKBOX_IOS(1, "switch_panel.png", "switch_knob.png"); },
        [] { return new ZOR::ZC_GUI_SIMPLE_SLIDER(2, "track.png", "runner.png"); },
        [] { return new ZOR::ZC_GUI_LISTBOX(3, "list.png", "panel.png", "slider.png", "font.png", "font.xml", 0.5f); },
        [] {
            return new ZOR::ZC_GUI_PANEL9(4, {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png", "g.png",
                                              "h.png", "i.png"});
        },
        [] { return new ZOR::ZC_GUI_SLIDER13(5, "slider.png", -50, 0, 50, 0, 10, 0.5f, 0, 10, 1, 5); },
        [] { return new ZOR::ZC_GUI_PANEL(6, "panel.png"); },
    };
    for (size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        ZCGuiTree tree;
        ZOR::ZC_GUI_OBJECT* widget = makers[i]();
        widget->SetPosition(100, 100, 0);
        tree.AddObject(widget);
        tree.RebuildDrawLists();
        tree.LoadResources();
        tree.SetAlpha(0.5f);
        tree.OnPointerMove();
        tree.OnPointerDown();
        tree.OnPointerUp();
        tree.Update();
        tree.ReleaseResources();
        tree.LoadResources();
    }
}

}  // namespace
