/*
 * Drives the choice between the normal and the hard mode. A button sets the player's difficulty
 * and the back flag and then hides the window; OnHideStart reads the flag to open either the title
 * or the packs. The constructor also subscribes to the tutorial's step events, whose handlers
 * disable a step's widgets when it starts and enable them again when it ends.
 */
#include "game/screens/mode/game_mode_window.h"

#include "engine/core/listener_list.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window_manager.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/common/step_widgets.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/text/checked_format.h"
#include "game/services/tutorial/tutorial.h"
#include "game/services/tutorial/tutorial_step.h"

namespace {

// The label's loaded text becomes its format the first time; the total is
// printed through it (a format that does not read exactly one integer shows
// as it stands).
void FillTotal(ZOR::ZC_GUI_WLABEL* label, std::wstring& format, bool& taken, int32_t total) {
    if (label == nullptr) return;
    // The label is overwritten below, so its text is a format only before the first fill. With
    // "Total %d" and 120 it then reads "Total 120", and taking that as the format would freeze the
    // number.
    if (!taken) {
        format = label->GetText();
        taken = true;
    }
    label->SetText(gcCheckedFormat(format, "i").FormatInt(total));
}

}  // namespace

SG_WINDOW_GAME_MODE::SG_WINDOW_GAME_MODE() {
    // The closures carry this as a void pointer, and the handlers cast it back to the same class.
    // With two base classes, passing a base pointer here would make that cast wrong.
    Subscribe(GAME_EVENT_TUTORIAL_STEP_STARTED, Closure<void(ZCTutorialStep*)>{this, &OnStepStarted});
    Subscribe(GAME_EVENT_TUTORIAL_STEP_CLOSED, Closure<void(ZCTutorialStep*)>{this, &OnStepEnded});
    Subscribe(GAME_EVENT_TUTORIAL_STEP_COMPLETED, Closure<void(ZCTutorialStep*)>{this, &OnStepEnded});
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->AddListener(this);
}

void SG_WINDOW_GAME_MODE::OnShowStart() {
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (player == nullptr) return;
    FillTotal(FindLabel(guiTree, ID_EASY_SCORE), easyFormat, easyTaken, player->GetTotalScoreEasy());
    FillTotal(FindLabel(guiTree, ID_HARD_SCORE), hardFormat, hardTaken, player->GetTotalScoreHard());
    // Asked after the totals are filled. Until the player has passed the tutorial, each showing
    // requests step 0 again.
    if (!player->GetPassedTutorial()) {
        if (ZCTutorial* tutorial = gcApp::Instance().GetTutorial()) tutorial->StartStep(0);
    }
}

void SG_WINDOW_GAME_MODE::OnHideStart() {
    // The flag starts as true, so a hide before any mode was chosen leads to the title.
    if (back) {
        if (gcGameInterface* game = ScreenGame()) game->ShowTitle(false);
    } else if (manager != nullptr) {
        manager->Show(kPacksWindow, false);
    }
}

void SG_WINDOW_GAME_MODE::OnButton(int32_t widgetId) {
    switch (widgetId) {
    case ID_BACK:
        back = true;
        HideSelf();
        break;
    case ID_NORMAL:
        // Nothing without a profile: there is no difficulty to set.
        if (gPlayer_Solitaire* player = gcApp::Instance().GetPlayer()) {
            // The difficulty and the flag are set before the hide, because OnHideStart opens the
            // packs screen, which should find the new mode.
            player->SetDifficulty(0);
            back = false;
            HideSelf();
        }
        break;
    case ID_HARD:
        ChooseHard();
        break;
    default:
        break;
    }
}

void SG_WINDOW_GAME_MODE::ChooseHard() {
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (player == nullptr) return;
    // While the mode is locked, neither the difficulty nor the flag changes and this window stays
    // up under the message.
    if (player->IsHardModeUnlocked()) {
        player->SetDifficulty(1);
        back = false;
        HideSelf();
        return;
    }
    if (manager == nullptr) return;
    if (ZCWindow* message = manager->Show(kLockWindow, false)) {
        // The callback gets this window's address, so the window must still exist when the message
        // is clicked.
        message->SetEventCallback(EVENT_CLICK, reinterpret_cast<intptr_t>(this), &CloseLockMessage);
    }
}

void SG_WINDOW_GAME_MODE::CloseLockMessage(intptr_t window, int32_t) {
    auto* self = reinterpret_cast<SG_WINDOW_GAME_MODE*>(window);
    if (self->manager != nullptr) self->manager->Hide(kLockWindow, false);
}

void SG_WINDOW_GAME_MODE::HideSelf() {
    if (manager != nullptr) manager->Hide(name, false);
}

void SG_WINDOW_GAME_MODE::OnStepStarted(void* window, ZCTutorialStep* step) {
    auto* self = static_cast<SG_WINDOW_GAME_MODE*>(window);
    // Step widgets are looked up under this window's name. OnStepEnded reads the same list with
    // true, and the two must match or a widget would stay disabled after the step.
    if (step != nullptr) EnableStepWidgets(self->guiTree, self->name, step->GetDisableGui(), false);
}

void SG_WINDOW_GAME_MODE::OnStepEnded(void* window, ZCTutorialStep* step) {
    auto* self = static_cast<SG_WINDOW_GAME_MODE*>(window);
    if (step != nullptr) EnableStepWidgets(self->guiTree, self->name, step->GetDisableGui(), true);
}
