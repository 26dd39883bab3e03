#pragma once

#include "engine/core/base_object.h"
#include "engine/core/property_map.h"
#include "engine/gui/bots/bot_list.h"
#include "engine/gui/widgets/gui_tree.h"

namespace pugi {
class xml_node;
}

// The two places where a window meets the widget classes: reading its "GUI"
// element into its tree, and the "animation" bot that needs the animation
// of an image widget.
void LoadWindowGui(ZCGuiTree& tree, const pugi::xml_node& gui);
void AddAnimationBot(ZCBotList& bots, const ZCPropertyMap& description, ZOR::ZC_GUI_OBJECT* widget);

class ZCLocalization;
// Gives a label widget (type code 13) the translation of its text.
void TranslateLabel(ZOR::ZC_GUI_OBJECT* label, const ZCLocalization& localization);
