/*
 * Turns a pack's description element into its settings, tile widgets, level list and page view.
 * Levels are counted as they are read, so the special-card total is a plain sum that opens no
 * files. The page view is made last, when the rest of the pack is ready for the factory to use.
 */
#include "game/services/catalogue/pack_info.h"

#include "engine/core/string_conversions.h"
#include "engine/core/string_utils.h"
#include "engine/graphics/description_bool.h"
#include "engine/gui/pages/pages.h"
#include "engine/gui/widgets/gui_loader.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_pages_factory.h"

gPackInfo::gPackInfo() = default;

// Defined here, where ZCPages is a complete type, because the header only declares it and deleting
// the page view needs the full class.
gPackInfo::~gPackInfo() = default;

void gPackInfo::Read(const pugi::xml_node& pack, int32_t index, const std::string& folder) {
    index_ = index;
    folder_ = folder;
    if (!pack) return;
    name_ = pack.attribute("name").value();
    scoreToWin_ = pack.attribute("score_2_win").as_int(0);
    background_ = pack.attribute("background").value();
    // The text "120 80" gives x 120 and y 80; "120" alone sets x and leaves y at its default.
    const std::deque<std::string> size = SplitString(pack.attribute("size").value(), ' ', true);
    size_ = ZS_VECTOR2();
    if (!size.empty()) size_.x = StringToFloat(size[0]);
    if (size.size() > 1) size_.y = StringToFloat(size[1]);
    showLevelNumber_ = ParseDescriptionBool(pack.attribute("show_lvl_number").value());

    const pugi::xml_node gui = pack.child("GUI");
    if (gui) {
        LoadGuiTree(this, gui);
        LocalizeGuiLabels(GetRoot(), gcApp::Instance().GetStrings());
    }
    // Element children only, as the page view counts its items.
    const pugi::xml_node levels = pack.child("levels");
    for (pugi::xml_node level = levels.first_child(); level; level = level.next_sibling()) {
        if (level.type() != pugi::node_element) continue;
        gLevelFile file(level.attribute("file").value());
        // Counted before the push, since the list stores a copy and would otherwise keep a count
        // of 0.
        file.CountSpecialCards(folder_);
        levels_.push_back(file);
    }
    const gLevelPagesFactory factory = GetLevelPagesFactory();
    if (factory != nullptr) pages_.reset(factory(*this, levels));
}

const gLevelFile* gPackInfo::GetLevelFile(int32_t index) const {
    if (index < 0 || index >= GetLevelCount()) return nullptr;
    return &levels_[static_cast<size_t>(index)];
}

int32_t gPackInfo::GetSpecialCardTotal() const {
    int32_t total = 0;
    for (const gLevelFile& level : levels_) total += level.GetSpecialCount();
    return total;
}
