/*
 * Turns a window description into a live window. CreateGameWindow looks up the root's type text in
 * a static table and calls that row's maker, then the new window loads itself from the same root.
 * Other window classes go through the engine's registry, which RegisterGameWindowClasses fills, so
 * that function has to run before such windows are loaded.
 */
#include "game/screens/factory/window_factory.h"

#include <cstring>

#include <pugixml.hpp>

#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_editbox.h"
#include "engine/gui/windows/window_simple.h"
#include "game/screens/help/credits_window.h"
#include "game/screens/help/help_window.h"
#include "game/screens/level/confirm_ex_window.h"
#include "game/screens/level/finish_panel.h"
#include "game/screens/level/level_score_window.h"
#include "game/screens/level/pause_window.h"
#include "game/screens/levels/level_pages.h"
#include "game/screens/levels/levels_window.h"
#include "game/screens/mode/game_mode_window.h"
#include "game/screens/packs/packs_window.h"
#include "game/screens/options/options_window.h"
#include "game/screens/players/players_window.h"
#include "game/screens/shop/offerwall_window.h"
#include "game/screens/shop/shop_window.h"
#include "game/screens/title/title_top_window.h"
#include "game/screens/title/title_window.h"
#include "game/screens/trophy/window_trophy.h"
#include "game/screens/trophy/window_trophy_get.h"
#include "game/services/catalogue/level_pages_factory.h"

namespace {

// Each instance is a plain function whose address fits the table. T needs a default constructor
// and must convert to ZCWindow.
template <typename T>
ZCWindow* Make() {
    return new T();
}

// The row stores only a pointer to the name, so the text must live as long as the table, as string
// literals do.
struct FactoryRow {
    const char* type;
    ZCWindow* (*create)();
};

// In the order the names are tested; the screens insert their rows in place.
const FactoryRow kFactoryRows[] = {
    {"SG_WINDOW_TITLE_TOP", &Make<SG_WINDOW_TITLE_TOP>},
    {"SG_WINDOW_TITLE", &Make<SG_WINDOW_TITLE>},
    {"SG_WINDOW_OPTIONS", &Make<SG_WINDOW_OPTIONS>},
    {"SG_WINDOW_HELP", &Make<SG_WINDOW_HELP>},
    {"SG_WINDOW_PLAYERS", &Make<SG_WINDOW_PLAYERS>},
    {"G_WINDOW_EDITBOX", &Make<ZCWindow_Editbox>},
    {"SG_WINDOW_LEVEL", &Make<SG_WINDOW_LEVEL>},
    {"G_WINDOW_SIMPLE", &Make<ZCWindow_Simple>},
    {"SG_WINDOW_CONFIRM_EX", &Make<SG_WINDOW_CONFIRM_EX>},
    {"SG_WINDOW_GAME_MODE", &Make<SG_WINDOW_GAME_MODE>},
    {"SG_WINDOW_PAUSE", &Make<SG_WINDOW_PAUSE>},
    {"SG_WINDOW_CREDITS", &Make<SG_WINDOW_CREDITS>},
    {"SG_FINISH_PANEL", &Make<SG_FINISH_PANEL>},
    {"SG_WINDOW_LEVEL_SCORE", &Make<SG_WINDOW_LEVEL_SCORE>},
    {"SG_WINDOW_SHOP", &Make<SG_WINDOW_SHOP>},
    {"gcWindow_TrophyGet", &Make<gcWindow_TrophyGet>},
};

}  // namespace

ZCWindow* CreateGameWindow(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    const pugi::xml_attribute type = root.attribute("_type");
    if (!type) return nullptr;
    // Only its presence is required; the window reads its own name.
    if (!root.attribute("_name")) return nullptr;
    for (const FactoryRow& row : kFactoryRows) {
        // "SG_WINDOW_TITLE" passes over the SG_WINDOW_TITLE_TOP row and matches the next one,
        // since a shared beginning is not enough.
        if (std::strcmp(row.type, type.value()) != 0) continue;
        ZCWindow* window = row.create();
        // Loading is a separate step after construction, because virtual handlers called from a
        // base constructor would not reach the derived class.
        if (window != nullptr) window->Load(root);
        return window;
    }
    return nullptr;
}

// Computed from the array, so a new row is counted by itself; with the present 16 rows the valid
// indexes are 0 to 15.
size_t GetGameWindowTypeCount() { return sizeof(kFactoryRows) / sizeof(kFactoryRows[0]); }

// An index past the end gives null instead of reading beyond the table.
const char* GetGameWindowType(size_t index) {
    return index < GetGameWindowTypeCount() ? kFactoryRows[index].type : nullptr;
}

void RegisterGameWindowClasses() {
    // This class brings its own Create function, while the three below use the registration
    // template. gcWindow_TrophyGet can be reached both by its registry name and by its row in the
    // table.
    ZCWindowClassRegistry::Instance().Register("SG_WINDOW_PACK", &gcWindow_Pack::Create);
    RegisterWindowClass<gcWindow_Offerwall>("GG_WINDOW_OFFERWALL");
    RegisterWindowClass<gcWindow_Trophy>("SG_WINDOW_TROPHY");
    RegisterWindowClass<gcWindow_TrophyGet>("SG_WINDOW_TROPHY_GET");
    // The packs' level grids are the levels screen's; the catalogue makes one
    // per pack when it loads.
    SetLevelPagesFactory(&gPages_Level::MakeForPack);
}
