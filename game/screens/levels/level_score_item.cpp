/*
 * Fills one row of the score table from a pack's progress. The row's level number comes from its
 * description, the marks are formatted from the level's record and their separators blanked, and
 * the edition decides how the score is counted.
 */
#include "game/screens/levels/level_score_item.h"

#include "engine/core/string_conversions.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/gameplay/score_text/level_score_text.h"
#include "game/screens/common/game_calls.h"
#include "game/services/app/game_app.h"
#include "game/services/progress/level_info.h"
#include "game/services/progress/pack_progress.h"

std::wstring SpaceFrameSlashes(std::wstring frame) {
    // "3/4/" becomes "3 4/": position 1 is a separator, while position 3 is last and stays a
    // spare. Writing i + 1 < size keeps an empty text from wrapping the unsigned size below zero.
    for (size_t i = 1; i + 1 < frame.size(); i += 2) {
        if (frame[i] == L'/') frame[i] = L' ';
    }
    return frame;
}

gLevel_Score_Item::gLevel_Score_Item(const pugi::xml_node& element, int32_t index)
    : ZCPagesItem(element, index, gcApp::Instance().GetStrings()) {
    if (const pugi::xml_attribute level = element.attribute("level")) levelNumber = StringToInt(level.value());
    if (const pugi::xml_attribute spaces = element.attribute("spaces")) separator = pugi::as_wide(spaces.value());
}

void gLevel_Score_Item::Fill(const gPackProgress* progress) {
    ZCGuiTree* tree = GetGuiTree();
    if (progress == nullptr || tree == nullptr) return;
    const int32_t n = levelNumber;
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(tree, ID_NUMBER)) label->SetText(IntToWString(n));
    // Level numbers count from 1 and the progress from 0, so row 3 reads entry 2.
    const gLevelInfo* record = progress->GetLevel(n - 1);
    std::wstring frame;
    if (record != nullptr) frame = FormatLevelScoreText(record->GetProgress(), 0, separator);
    frame = SpaceFrameSlashes(frame);
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(tree, ID_FRAME)) label->SetText(frame);
    std::wstring score;
    if (gcApp::Instance().GetEdition().GetBool("bowling")) {
        // In this edition the score covers the levels up to this one, and is 0 while the row has
        // no marks. Otherwise it is the sum of this level's own rolls, or "-" without a record.
        score = IntToWString(frame.empty() ? 0 : progress->GetScoreUpTo(n - 1));
    } else {
        score = record != nullptr ? IntToWString(SumRolls(record->GetProgress())) : std::wstring(L"-");
    }
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(tree, ID_SCORE)) label->SetText(score);
}
