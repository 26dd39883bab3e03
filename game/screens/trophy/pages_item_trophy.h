#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/pages/pages_item.h"

namespace ZOR {
class G_TROPHY;
class ZC_GUI_IMAGE;
class ZC_GUI_WLABEL;
}  // namespace ZOR

// One tile of the trophy list: the trophy named by the item's "name_tr"
// with its open or closed image (image 2), title (label 3), description
// (label 4) and bonus (label 5, whose loaded text is the bonus format).
class gcPagesItem_Trophy : public ZCPagesItem {
public:
    enum : int32_t { ID_IMAGE = 2, ID_TITLE = 3, ID_DESCRIPTION = 4, ID_BONUS = 5 };
    static constexpr size_t kMaxText = 256;

    gcPagesItem_Trophy(const pugi::xml_node& element, int32_t index);
    ~gcPagesItem_Trophy() override = default;

    // Fills the tile again from the trophy found by name.
    void Refresh() override;
    // Nothing without a widget tree or without the trophy.
    void Fill(ZOR::G_TROPHY* trophy);

    const std::string& GetTrophyName() const { return trophyName; }
    ZOR::ZC_GUI_IMAGE* GetImage() const { return image; }

private:
    static ZOR::G_TROPHY* FindTrophy(const std::string& name);

    std::string trophyName;
    std::wstring bonusFormat;
    ZOR::ZC_GUI_IMAGE* image = nullptr;
    ZOR::ZC_GUI_WLABEL* titleLabel = nullptr;
    ZOR::ZC_GUI_WLABEL* descriptionLabel = nullptr;
    ZOR::ZC_GUI_WLABEL* bonusLabel = nullptr;
};
