/*
 * Turns tutorial texts into widget ids and switches the named widgets; the parser also decides
 * whether a text concerns this window.
 */
#include "game/screens/common/step_widgets.h"

#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_tree.h"

bool ParseStepWidget(const std::string& text, const std::string& windowName, int32_t& id) {
    const size_t nameLength = windowName.size();
    // At least one digit must follow the dot: "mode_select" has 11 characters, so its texts need
    // 13 or more.
    if (text.size() <= nameLength + 1 || text.compare(0, nameLength, windowName) != 0) return false;
    if (text[nameLength] != '.') return false;
    const size_t digits = text.size() - nameLength - 1;
    // Nine digits reach at most 999999999, which fits int32_t, so the sum below cannot overflow.
    if (digits > 9) return false;
    int32_t value = 0;
    for (size_t i = nameLength + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // Written only on success; a rejected text leaves the caller's id unchanged.
    id = value;
    return true;
}

void EnableStepWidgets(ZCGuiTree* tree, const std::string& windowName, const std::deque<std::string>& texts,
                       bool enabled) {
    if (tree == nullptr) return;
    for (const std::string& text : texts) {
        int32_t id = 0;
        if (!ParseStepWidget(text, windowName, id)) continue;
        if (ZOR::ZC_GUI_OBJECT* widget = tree->FindById(id)) widget->SetEnabled(enabled);
    }
}
