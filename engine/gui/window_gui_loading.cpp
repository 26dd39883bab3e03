#include "engine/gui/window_gui_loading.h"

#include <pugixml.hpp>

// SEAM: the GUI description loader (LoadGuiTree) and the image widget are
// not in the engine yet. Until they are, a window's "GUI" element adds no
// widgets (the tree's draw lists are still rebuilt, so widgets added in code
// draw) and "animation" bots are not made.
void LoadWindowGui(ZCGuiTree& tree, const pugi::xml_node&) { tree.RebuildDrawLists(); }

void AddAnimationBot(ZCBotList&, const ZCPropertyMap&, ZOR::ZC_GUI_OBJECT*) {}

// SEAM: the label widget is not in the engine yet; labels keep their texts.
void TranslateLabel(ZOR::ZC_GUI_OBJECT*, const ZCLocalization&) {}
