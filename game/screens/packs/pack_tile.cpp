/*
 * Presents one catalogue pack as a page item. The constructor borrows the pack and translates its
 * name once; Fill is called again whenever progress may have changed and derives the score text
 * and the enabled state from the current player.
 */
#include "game/screens/packs/pack_tile.h"

#include "engine/core/base_object.h"
#include "engine/core/string_conversions.h"
#include "engine/graphics/localization.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/screens/common/game_calls.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/catalogue/pack_info.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/progress/pack_progress.h"

gcPagesItem_Pack::gcPagesItem_Pack(gPackInfo* packInfo)
    : ZCPagesItem(packInfo != nullptr ? packInfo->GetIndex() : -1, packInfo), pack(packInfo) {
    if (pack == nullptr) return;
    if (const ZCLocalization* strings = gcApp::Instance().GetStrings()) name = strings->TranslateWide(pack->GetName());
}

int32_t gcPagesItem_Pack::Handle(int32_t message, float a, float b, float c, intptr_t data) {
    if (pack != nullptr && message == ZOR::MSG_GET_WIDTH) return static_cast<int32_t>(pack->GetSize().x);
    if (pack != nullptr && message == ZOR::MSG_GET_HEIGHT) return static_cast<int32_t>(pack->GetSize().y);
    return ZCPagesItem::Handle(message, a, b, c, data);
}

void gcPagesItem_Pack::Fill() {
    gcApp& app = gcApp::Instance();
    gPlayer_Solitaire* player = app.GetPlayer();
    // Without a player the previous text and enabled state stay as they were.
    if (player == nullptr) return;
    gLevelManager* levels = app.GetLevelManager();
    gPackInfo* shown = levels != nullptr ? levels->GetPack(GetIndex()) : nullptr;
    const gPackProgress* progress =
        shown != nullptr ? player->FindPackProgress(shown->GetName(), PACKS_CURRENT) : nullptr;
    // Having a progress record is what counts as open, whatever its score. A record with 120 of
    // 300 gives "120/300"; no record gives "0/300".
    const bool open = progress != nullptr;
    const int32_t score = open ? progress->GetScore() : 0;
    const int32_t toWin = shown != nullptr ? shown->GetScoreToWin() : 0;
    scoreText = IntToWString(score) + L"/" + IntToWString(toWin);
    ZCGuiTree* tree = GetGuiTree();
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(tree, ID_SCORE)) {
        const bool chain = app.GetEdition().GetBool("chain");
        // With the "chain" switch on, a closed pack's label is blank, though scoreText still holds
        // the "0/300" form.
        label->SetText(chain && !open ? std::wstring() : scoreText);
    }
    if (tree != nullptr) tree->SetEnabled(open);
}
