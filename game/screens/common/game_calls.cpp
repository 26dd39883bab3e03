/*
 * Null-tolerant helpers between screen code and the engine. The service lookups are made afresh on
 * each call and nothing is cached, so a game object or string table that appears or goes away
 * later is noticed, and an absent one becomes null, an empty text or no action.
 */
#include "game/screens/common/game_calls.h"

#include "engine/core/property_map.h"
#include "engine/graphics/localization.h"
#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/platform/app/application.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"

gcGameInterface* ScreenGame() { return gcApp::Instance().GetGame(); }

void SendGameCommand(const char* command) {
    if (gcGameInterface* game = ScreenGame()) game->OnCommand(command);
}

bool StartedIntoLevel() { return gCommandLine != nullptr && gCommandLine->Has("level"); }

std::wstring TranslateScreenText(const std::string& key) {
    const ZCLocalization* strings = gcApp::Instance().GetStrings();
    return strings != nullptr ? strings->TranslateWide(key) : std::wstring();
}

// FindById returns the general widget type; the dynamic_cast turns an id that belongs to another
// class into null.
ZOR::ZC_GUI_WLABEL* FindLabel(ZCGuiTree* tree, int id) {
    return tree != nullptr ? dynamic_cast<ZOR::ZC_GUI_WLABEL*>(tree->FindById(id)) : nullptr;
}

ZOR::ZC_GUI_BUTTON5* FindButton5(ZCGuiTree* tree, int id) {
    return tree != nullptr ? dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(tree->FindById(id)) : nullptr;
}

// Only a longer text is resized, because resize would pad a shorter one: with maxLength 3, "abcde"
// becomes "abc" and "ab" stays.
std::wstring LimitText(std::wstring text, size_t maxLength) {
    if (text.size() > maxLength) text.resize(maxLength);
    return text;
}
