/*
 * Builds a HUD panel from its layout document: the root's type text selects the class, and the new
 * object then loads itself from that same root. The caller receives a plain pointer to a heap
 * object.
 */
#include "game/gameplay/hud/hud_factory.h"

#include <cstring>
#include <pugixml.hpp>

#include "game/gameplay/hud/hud_counter.h"
#include "game/gameplay/hud/hud_level_progress.h"
#include "game/gameplay/hud/hud_level_progress_bonus.h"
#include "game/gameplay/hud/hud_level_progress_bowling.h"
#include "game/gameplay/hud/hud_multipler.h"

namespace {

ZCWindow* MakePanel(const char* type) {
    if (std::strcmp(type, "SG_HUD_BASE") == 0) return new gcHUD_Base();
    if (std::strcmp(type, "SG_HUD_LEVEL_PROGRESS") == 0) return new gcHUD_LevelProgress();
    if (std::strcmp(type, "HUD_MULTIPLER") == 0) return new gcHUD_Multipler();
    if (std::strcmp(type, "SG_HUD_LEVEL_PROGRESS_BOWLING") == 0) return new gcHUD_LevelProgress_Bowling();
    if (std::strcmp(type, "HUD_LEVEL_PROGRESS_BONUS") == 0) return new gcHUD_LevelProgress_Bonus();
    if (std::strcmp(type, "HUD_COUNTER") == 0) return new gcHUD_Counter();
    return nullptr;
}

}  // namespace

ZCWindow* CreateHudWindow(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    const pugi::xml_attribute type = root.attribute("_type");
    // An empty document gives a null root, whose attributes are null too, so it also ends here.
    if (!type || !root.attribute("_name")) return nullptr;
    ZCWindow* window = MakePanel(type.value());
    // Loading waits until the constructor has finished, since virtual calls made during
    // construction would not reach the subclass's overrides.
    if (window != nullptr) window->Load(root);
    return window;
}
