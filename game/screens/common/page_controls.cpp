/*
 * Sets up what surrounds a window's pages from its XML description: their position, dots,
 * indicator and turn buttons. Nothing is stored here; the results go into the pages and widgets
 * passed in. The pages must be loaded before LoadPageDots, which takes the page count once. The
 * touch-platform flag chooses between swiping and buttons.
 */
#include "game/screens/common/page_controls.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/gui/pages/gui_page_number.h"
#include "engine/gui/pages/pages.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/widgets/gui_tree.h"
#include "game/services/app/game_app.h"

std::unique_ptr<ZCPageDots> LoadPageDots(const pugi::xml_node& settings, const ZCPages& pages,
                                         ZS_TRANSFORM* parent) {
    const pugi::xml_attribute texture = settings.attribute("page_number");
    if (!texture) return nullptr;
    auto dots = std::make_unique<ZCPageDots>(texture.as_string());
    if (const pugi::xml_attribute pos = settings.attribute("pos")) {
        std::istringstream numbers(pos.as_string());
        float x = 0.0f, y = 0.0f;
        // Both numbers must parse: "12 40" moves the dots, while "12" alone leaves them at their
        // default position.
        if (numbers >> x >> y) dots->SetPosition(x, y);
    }
    dots->SetParentTransform(parent);
    dots->SetCount(static_cast<uint32_t>(pages.GetPageCount()));
    return dots;
}

void PlacePages(ZCPages& pages, const pugi::xml_node& element) {
    const pugi::xml_attribute x = element.attribute("pos_x");
    const pugi::xml_attribute y = element.attribute("pos_y");
    // One coordinate without the other moves nothing; both are read as whole numbers.
    if (x && y) pages.SetPosition(static_cast<float>(x.as_int()), static_cast<float>(y.as_int()));
}

void AttachPageNumber(ZCPages& pages, ZCGuiTree* tree, const pugi::xml_node& gui) {
    // pugixml's null handles make a missing element or attribute read as id 0.
    const int32_t id = gui.parent().child("gPages").attribute("gui").as_int(0);
    pages.SetPageNumberWidget(tree != nullptr ? dynamic_cast<ZCGUI_PageNumber*>(tree->FindById(id)) : nullptr);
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
