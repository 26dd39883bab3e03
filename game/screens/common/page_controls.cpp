#include "game/screens/common/page_controls.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/gui/pages/pages.h"
#include "engine/gui/widgets/gui_loader.h"
#include "game/services/app/game_app.h"

std::unique_ptr<ZCPageDots> LoadPageDots(const pugi::xml_node& settings, const ZCPages& pages,
                                         ZS_TRANSFORM* parent) {
    const pugi::xml_attribute texture = settings.attribute("page_number");
    if (!texture) return nullptr;
    auto dots = std::make_unique<ZCPageDots>(texture.as_string());
    if (const pugi::xml_attribute pos = settings.attribute("pos")) {
        std::istringstream numbers(pos.as_string());
        float x = 0.0f, y = 0.0f;
        if (numbers >> x >> y) dots->SetPosition(x, y);
    }
    dots->SetParentTransform(parent);
    dots->SetCount(static_cast<uint32_t>(pages.GetPageCount()));
    return dots;
}

void SetupPageSwipe(ZCPages& pages) { pages.SetSwipeEnabled(gcApp::Instance().IsTouchPlatform()); }

void SetupPageArrows(ZCGuiTree* tree, ZCPages& pages, int32_t previousId, int32_t nextId) {
    SetupPageSwipe(pages);
    if (gcApp::Instance().IsTouchPlatform()) {
        HideButton(tree, previousId);
        HideButton(tree, nextId);
    } else {
        ShowButton(tree, previousId);
        ShowButton(tree, nextId);
    }
}
