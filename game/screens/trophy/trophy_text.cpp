/*
 * Writes a trophy's name, description and bonus to whichever labels are given.
 */
#include "game/screens/trophy/trophy_text.h"

#include "engine/gui/widgets/gui_wlabel.h"
#include "game/screens/common/game_calls.h"
#include "game/services/text/checked_format.h"
#include "game/services/trophies/trophy.h"

void ShowTrophyText(const ZOR::G_TROPHY& trophy, ZOR::ZC_GUI_WLABEL* title, ZOR::ZC_GUI_WLABEL* description,
                    ZOR::ZC_GUI_WLABEL* bonus, const std::wstring& bonusFormat, size_t maxText) {
    if (title != nullptr) title->SetText(TranslateScreenText(trophy.GetName()));
    if (description != nullptr) description->SetText(TranslateScreenText(trophy.GetDescription()));
    if (bonus != nullptr) {
        const gcCheckedFormat format(bonusFormat, "i");
        // The number is formatted first and the result cut afterwards, so maxText limits the
        // finished text and not the format.
        bonus->SetText(LimitText(format.FormatInt(trophy.GetBonus()), maxText));
    }
}
