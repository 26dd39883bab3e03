/*
 * Holds the window code that needs concrete widget classes: it fills the widget tree, makes
 * animation bots and translates labels.
 */
#include "engine/gui/windows/window_gui_loading.h"

#include <pugixml.hpp>

#include "engine/graphics/localization.h"
#include "engine/gui/bots/bot_factories.h"
#include "engine/gui/widgets/gui_image.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/widgets/gui_wlabel.h"

void LoadWindowGui(ZCGuiTree& tree, const pugi::xml_node& gui) { LoadGuiTree(&tree, gui); }

// Only an image widget has an animation; any other widget makes no bot.
void AddAnimationBot(ZCBotList& bots, const ZCPropertyMap& description, ZOR::ZC_GUI_OBJECT* widget) {
    auto* image = dynamic_cast<ZOR::ZC_GUI_IMAGE*>(widget);
    if (image != nullptr) bots.Add(CreateBotAnimation(description, image->GetSprite()));
}

void TranslateLabel(ZOR::ZC_GUI_OBJECT* widget, const ZCLocalization& localization) {
    auto* label = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(widget);
    if (label == nullptr) return;
    // The label's present text is the lookup key, converted from wide characters to UTF-8 for the
    // table. The translation replaces it, so a second call would look up the translated text
    // instead of the key.
    label->SetText(localization.TranslateWide(pugi::as_utf8(label->GetText())));
}
