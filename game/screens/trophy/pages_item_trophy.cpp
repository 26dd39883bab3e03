/*
 * Finds the tile's widgets once in the constructor and keeps pointers to them, so that a later
 * Refresh only looks the trophy up again and rewrites the picture and the texts.
 */
#include "game/screens/trophy/pages_item_trophy.h"

#include "engine/gui/widgets/gui_image.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/trophy/trophy_image.h"
#include "game/screens/trophy/trophy_text.h"
#include "game/services/app/game_app.h"
#include "game/services/trophies/trophy.h"
#include "game/services/trophies/trophy_manager.h"

gcPagesItem_Trophy::gcPagesItem_Trophy(const pugi::xml_node& element, int32_t index)
    : ZCPagesItem(element, index, gcApp::Instance().GetStrings()),
      trophyName(element.attribute("name_tr").as_string()) {
    if (guiTree) {
        image = dynamic_cast<ZOR::ZC_GUI_IMAGE*>(guiTree->FindById(ID_IMAGE));
        titleLabel = FindLabel(guiTree.get(), ID_TITLE);
        descriptionLabel = FindLabel(guiTree.get(), ID_DESCRIPTION);
        bonusLabel = FindLabel(guiTree.get(), ID_BONUS);
        // The format must be read before the first Fill, which replaces the label's text with the
        // finished bonus line.
        if (bonusLabel != nullptr) bonusFormat = bonusLabel->GetText();
    }
    Fill(FindTrophy(trophyName));
}

// An item without a name is not looked up at all. The null result makes Fill leave the tile as
// loaded.
ZOR::G_TROPHY* gcPagesItem_Trophy::FindTrophy(const std::string& name) {
    const ZCTrophyManager* trophies = gcApp::Instance().GetTrophies();
    return trophies != nullptr && !name.empty() ? trophies->Find(name) : nullptr;
}

void gcPagesItem_Trophy::Refresh() { Fill(FindTrophy(trophyName)); }

void gcPagesItem_Trophy::Fill(ZOR::G_TROPHY* trophy) {
    if (!guiTree || trophy == nullptr) return;
    // The state is read at each fill, so a trophy achieved since the last one changes its picture
    // on the next Refresh.
    ShowTrophyImage(image, trophy->IsAchieved() ? trophy->GetImageOpen() : trophy->GetImageClose());
    ShowTrophyText(*trophy, titleLabel, descriptionLabel, bonusLabel, bonusFormat, kMaxText);
}
