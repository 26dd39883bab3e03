#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/vector2.h"
#include "engine/gui/widgets/gui_tree.h"
#include "game/services/catalogue/level_file.h"

class ZCPages;

// One pack of the catalogue: its tile's widget tree (the base), the page
// view of its levels, its levels, name (also the string key of its title
// and the key of its progress records), folder, background, tile size, the
// level-number switch, position in the catalogue and the score that wins it.
class gPackInfo : public ZCGuiTree {
public:
    gPackInfo();
    ~gPackInfo();
    gPackInfo(const gPackInfo&) = delete;
    gPackInfo& operator=(const gPackInfo&) = delete;

    // Reads the "pack" element of a description (a null element leaves the
    // defaults): the attributes, the tile's "GUI" (labels localized with the
    // service locator's strings), the "levels" children (each level's
    // special cards counted at once) and the page view.
    void Read(const pugi::xml_node& pack, int32_t index, const std::string& folder);

    const std::string& GetName() const { return name_; }
    const std::string& GetFolder() const { return folder_; }
    int32_t GetIndex() const { return index_; }
    const std::string& GetBackground() const { return background_; }
    const ZS_VECTOR2& GetSize() const { return size_; }
    bool GetShowLevelNumber() const { return showLevelNumber_; }
    int32_t GetScoreToWin() const { return scoreToWin_; }
    // Null when no page-view factory is installed.
    ZCPages* GetPages() const { return pages_.get(); }
    int32_t GetLevelCount() const { return static_cast<int32_t>(levels_.size()); }
    // Null outside the levels.
    const gLevelFile* GetLevelFile(int32_t index) const;
    int32_t GetSpecialCardTotal() const;

private:
    std::unique_ptr<ZCPages> pages_;
    std::vector<gLevelFile> levels_;
    std::string name_;
    std::string folder_;
    std::string background_;
    bool showLevelNumber_ = false;
    ZS_VECTOR2 size_;
    int32_t index_ = -1;
    int32_t scoreToWin_ = 0;
};
