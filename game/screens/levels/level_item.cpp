/*
 * Builds one level tile and refreshes it on each texture load. LoadResources reads the current
 * pack's progress, derives the open state and the score text from the level's record, narrows the
 * open state in the hard mode, and then writes both into the labels, the tree's enabled state and
 * the picture's frame. Clicks are judged separately by the grid, from the same progress.
 */
#include "game/screens/levels/level_item.h"

#include "engine/core/string_conversions.h"
#include "engine/gui/widgets/gui_image.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/gameplay/score_text/level_score_text.h"
#include "game/screens/common/game_calls.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/progress/pack_progress.h"

gLevel_Item::gLevel_Item(const pugi::xml_node& element, int32_t index)
    : ZCPagesItem(element, index, gcApp::Instance().GetStrings()),
      separator(pugi::as_wide(element.attribute("spaces").value())),
      numberText(IntToWString(index + 1)) {
    // The number is the index plus 1, so index 0 shows "1". The score label is blanked until
    // LoadResources has a text for it.
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(GetGuiTree(), ID_NUMBER)) label->SetText(numberText);
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(GetGuiTree(), ID_SCORE)) label->SetText(std::wstring());
}

int32_t gLevel_Item::Handle(int32_t message, float a, float b, float c, intptr_t data) {
    return ZCPagesItem::Handle(message, a, b, c, data);
}

void gLevel_Item::LoadResources() {
    ZCPagesItem::LoadResources();
    // Both results start afresh on each load, so nothing survives from an earlier state of the
    // progress. Without progress the tile stays open with an empty score.
    scoreText.clear();
    open = true;
    gcApp& app = gcApp::Instance();
    const gLevelManager* levels = app.GetLevelManager();
    const gPackProgress* progress = levels != nullptr ? levels->GetCurrentPackProgress() : nullptr;
    const int32_t index = GetIndex();
    if (progress != nullptr) {
        const gLevelInfo* record = progress->GetLevel(index);
        const gPackInfo* pack = levels->GetCurrentPack();
        const gLevelFile* file = pack != nullptr ? pack->GetLevelFile(index) : nullptr;
        if (record != nullptr) {
            // A record without its level file (a catalogue that lost levels)
            // shows no text but stays open.
            if (file != nullptr) scoreText = FormatLevelInfoScoreText(*record, *file, separator);
            open = true;
        } else {
            open = false;
        }
    }
    const gPlayer_Solitaire* player = app.GetPlayer();
    // With a last level of 2, index 3 stays open if it has a record, while 1, 2 and 4 close. Index
    // 0 is exempt, and a last level of -1 leaves the record rule alone.
    if (player != nullptr && player->GetDifficulty() == 1 && index != 0 && progress != nullptr &&
        progress->GetLastLevel() != -1) {
        open = open && progress->GetLastLevel() + 1 == index;
    }
    ZCGuiTree* tree = GetGuiTree();
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(tree, ID_SCORE)) label->SetText(scoreText);
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(tree, ID_NUMBER)) {
        // A closed tile keeps its number only when the pack asks for numbers; an open one shows it
        // regardless.
        label->SetText(showNumber || open ? numberText : std::wstring());
    }
    if (tree == nullptr) return;
    tree->SetEnabled(open);
    // The picture draws no disabled state of its own: its second frame is
    // the locked look (a picture of one frame keeps showing that frame).
    if (auto* picture = dynamic_cast<ZOR::ZC_GUI_IMAGE*>(tree->FindById(ID_PICTURE))) {
        picture->GetSprite()->SetFrame(open ? FRAME_OPEN : FRAME_LOCKED);
    }
}
