#include "engine/gui/window_gui_loading.h"

#include <pugixml.hpp>

#include "engine/graphics/localization.h"
#include "engine/gui/gui_wlabel.h"

// SEAM: the GUI description loader (LoadGuiTree) and the image widget are
// not in the engine yet; when they are, LoadWindowGui calls LoadGuiTree and
// AddAnimationBot hands the image's animation to CreateBotAnimation. Until they are, a window's "GUI" element adds no
// widgets (the tree's draw lists are still rebuilt, so widgets added in code
// draw) and "animation" bots are not made.
void LoadWindowGui(ZCGuiTree& tree, const pugi::xml_node&) { tree.RebuildDrawLists(); }

void AddAnimationBot(ZCBotList&, const ZCPropertyMap&, ZOR::ZC_GUI_OBJECT*) {}

void TranslateLabel(ZOR::ZC_GUI_OBJECT* widget, const ZCLocalization& localization) {
    auto* label = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(widget);
    if (label == nullptr) return;
    label->SetText(localization.TranslateWide(pugi::as_utf8(label->GetText())));
}
