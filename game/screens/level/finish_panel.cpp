/*
 * Shows a finished level's results and turns the pressed button into commands for the level.
 * Showing blocks the level's input and decides whether next is allowed. OnButton records the id
 * and asks the manager to hide the panel; OnHidden then unblocks the input and sends the commands
 * for that id. pressedButton carries the choice across the hiding.
 */
#include "game/screens/level/finish_panel.h"

#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window_manager.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/level/throw_word.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/text/checked_format.h"

namespace {

// The selector of the current difficulty's pack list.
int32_t CurrentDifficulty() {
    const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    return player != nullptr ? player->GetDifficulty() : PACKS_CURRENT;
}

}  // namespace

void SG_FINISH_PANEL::LoadSettings(const pugi::xml_node& element) { settings.Read(element); }

// Must run before the label's first SetText, as it takes whatever the label holds at that moment.
// While the remembered format is empty, the next call reads the label again.
const std::wstring& SG_FINISH_PANEL::RememberFormat(std::wstring& format, ZOR::ZC_GUI_WLABEL* label) {
    if (format.empty() && label != nullptr) format = label->GetText();
    return format;
}

void SG_FINISH_PANEL::ShowThrowWord(int32_t kind, int32_t count) {
    if (ZOR::ZC_GUI_WLABEL* word = FindLabel(guiTree, ID_WORD)) word->SetText(ThrowWordText(settings, kind, count));
}

void SG_FINISH_PANEL::SetResultTexts(const std::wstring& playText, const std::wstring& bestText) {
    const gLevelManager* levels = gcApp::Instance().GetLevelManager();
    // Level indexes start at 0 but are shown from 1: index 4 reads as 5, and without a level
    // manager the number is 1.
    const int32_t levelNumber = (levels != nullptr ? levels->GetCurrentLevel() : 0) + 1;
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(guiTree, ID_LEVEL)) {
        const gcCheckedFormat format(RememberFormat(levelFormat, label), "i");
        label->SetText(LimitText(format.FormatInt(levelNumber), kMaxText));
    }
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(guiTree, ID_SCORE)) {
        const gcCheckedFormat format(RememberFormat(scoreFormat, label), "s");
        label->SetText(LimitText(format.FormatText(playText), kMaxText));
    }
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(guiTree, ID_BEST)) {
        const gcCheckedFormat format(RememberFormat(bestFormat, label), "s");
        label->SetText(LimitText(format.FormatText(bestText), kMaxText));
    }
}

void SG_FINISH_PANEL::OnShowStart() {
    SendGameCommand("level_block_input");
    ZOR::ZC_GUI_WLABEL* missingLabel = FindLabel(guiTree, ID_MISSING);
    ZOR::ZC_GUI_BUTTON5* next = FindButton5(guiTree, ID_NEXT);
    // Without a current pack (or its level manager) nothing is missing and
    // next stays allowed.
    bool nextAllowed = true;
    int32_t missing = 0;
    const gLevelManager* levels = gcApp::Instance().GetLevelManager();
    const gPackInfo* pack = levels != nullptr ? levels->GetCurrentPack() : nullptr;
    // Only a pack's last level can lock next: with 10 levels that is index 9, as 9 + 1 == 10. When
    // neither widget exists, the missing score is not asked for.
    if (pack != nullptr && (missingLabel != nullptr || next != nullptr) &&
        levels->GetCurrentLevel() + 1 == pack->GetLevelCount()) {
        missing = levels->GetMissingScore(levels->GetCurrentPackName(), CurrentDifficulty());
        if (missing != 0) {
            nextAllowed = false;
            if (missingLabel != nullptr) {
                const gcCheckedFormat format(RememberFormat(missingFormat, missingLabel), "i");
                missingLabel->SetText(LimitText(format.FormatInt(missing), kMaxText));
            }
        }
    }
    // Both widgets are set at every showing, so a visible label or a disabled button from an
    // earlier level does not linger.
    if (missingLabel != nullptr) missingLabel->SetVisible(missing != 0);
    if (next != nullptr) next->SetEnabled(nextAllowed);
}

void SG_FINISH_PANEL::OnButton(int32_t widgetId) {
    // Recorded before Hide is called, because OnHidden chooses its commands by this value.
    pressedButton = widgetId;
    switch (widgetId) {
    case ID_NEXT:
    case ID_LEVELS:
        // Started straight into a level: there is no next level or list to go to.
        if (StartedIntoLevel()) return;
        if (manager != nullptr) manager->Hide(name, false);
        return;
    // Restart stays available even when the program was started straight into a level.
    case ID_RESTART:
        if (manager != nullptr) manager->Hide(name, false);
        return;
    default:
        return;
    }
}

void SG_FINISH_PANEL::OnHidden() {
    // Sent whichever button was pressed, to pair with the block sent in OnShowStart.
    SendGameCommand("level_unblock_input");
    switch (pressedButton) {
    case ID_NEXT:
        SendGameCommand("level_next_level");
        break;
    case ID_RESTART:
        SendGameCommand("level_restart");
        break;
    case ID_LEVELS:
        SendGameCommand("level_resume");
        SendGameCommand("level_close_levels");
        break;
    default:
        break;
    }
    // Kept last: no member is used after the manager has been told to close the window.
    if (manager != nullptr) manager->Close("gameplay_finish");
}
