/*
 * Translates game events and window texts into trigger strings and runs them through OnTrigger,
 * which compares them with the texts of the shown and the next tutorial step. The step on screen
 * is remembered in state_.step, which only the delegate methods change; they also pass each change
 * on to the event hub. Skipping takes its own path: OnSkipRequest puts up a question and pauses,
 * and OnSkipAnswer skips or not and then resumes.
 */
#include "game/gameplay/tutorial/tutorial_object.h"

#include "engine/core/listener_list.h"
#include "engine/gui/windows/window_manager.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/events/event_id.h"
#include "game/services/tutorial/tutorial.h"
#include "game/services/tutorial/tutorial_step.h"

namespace {

// Each closure is registered with the object itself as user pointer, so the cast gets back what
// the constructor passed in.
gcTutorialObject* Self(void* user) { return static_cast<gcTutorialObject*>(user); }

// The trigger of a deal: the level index first, the pack index last.
void OnCardsDealt(void* user) {
    // Both stay -1 without a level manager, and the trigger is still sent, as
    // "open.pack.-1.level.-1".
    int32_t level = -1;
    int32_t pack = -1;
    if (gLevelManager* levels = gcApp::Instance().GetLevelManager()) {
        level = levels->GetCurrentLevel();
        pack = levels->GetCurrentPackIndex();
    }
    Self(user)->OnTrigger("open.pack." + std::to_string(level) + ".level." + std::to_string(pack));
}
void OnCardsSettled(void* user) { Self(user)->OnTrigger("level.show"); }
void OnBoardTapped(void* user) { Self(user)->OnTrigger("level.click"); }
void OnReshuffle(void* user, std::vector<int>*) { Self(user)->OnTrigger("level.use.shuffle"); }
void OnJokerUsed(void* user) { Self(user)->OnTrigger("level.use.joker"); }
void OnStockDealt(void* user) { Self(user)->OnTrigger("level.use.add_deck"); }
void OnCardSelected(void* user, gcCard*) { Self(user)->OnTrigger("level.cards.select"); }
// Shares its text with the taken chain card below, so one tutorial step can answer to a move in
// either mode.
void OnPairRemoved(void* user, gcCard*, gcCard*) { Self(user)->OnTrigger("level.cards.compare"); }
void OnChainCardTaken(void* user, gcCard*) { Self(user)->OnTrigger("level.cards.compare"); }

void SendStep(int32_t id, ZCTutorialStep* step) {
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->Send(id, step);
}

}  // namespace

gcTutorialObject::gcTutorialObject() {
    gcApp& app = gcApp::Instance();
    // Read once and kept: if the app has no tutorial at this point, OnTrigger does nothing for the
    // whole life of this object.
    state_.tutorial = app.GetTutorial();
    Subscribe(GAME_EVENT_CARDS_DEALT, Closure<void()>{this, &OnCardsDealt});
    Subscribe(GAME_EVENT_CARDS_SETTLED, Closure<void()>{this, &OnCardsSettled});
    Subscribe(GAME_EVENT_BOARD_TAPPED, Closure<void()>{this, &OnBoardTapped});
    Subscribe(GAME_EVENT_RESHUFFLE, Closure<void(std::vector<int>*)>{this, &OnReshuffle});
    Subscribe(GAME_EVENT_JOKER_USED, Closure<void()>{this, &OnJokerUsed});
    Subscribe(GAME_EVENT_STOCK_DEALT, Closure<void()>{this, &OnStockDealt});
    Subscribe(GAME_EVENT_CARD_SELECTED, Closure<void(gcCard*)>{this, &OnCardSelected});
    Subscribe(GAME_EVENT_PAIR_REMOVED, Closure<void(gcCard*, gcCard*)>{this, &OnPairRemoved});
    Subscribe(GAME_EVENT_CHAIN_CARD_TAKEN, Closure<void(gcCard*)>{this, &OnChainCardTaken});
    if (gListenerList* hub = app.GetListeners()) hub->AddListener(this);
    if (ZCWindowManager* screens = app.GetWindows()) {
        // The callback carries this object's address as an integer, so the object has to stay
        // alive as long as the window manager may call it.
        screens->SetEventCallback(reinterpret_cast<intptr_t>(this), &gcTutorialObject::OnButton);
    }
}

void gcTutorialObject::OnTrigger(const std::string& trigger) {
    ZCTutorial* tutorial = state_.tutorial;
    if (tutorial == nullptr) return;
    if (ZCTutorialStep* shown = state_.step) {
        // Completion is tested before hiding, so a trigger that a step names for both completes
        // it. The texts must match exactly, apart from "any".
        if (shown->GetCompleat() == trigger || shown->GetCompleat() == "any") {
            tutorial->CompleteStep();
        } else if (shown->IsHiddenBy(trigger) || shown->IsHiddenBy("any")) {
            tutorial->CancelStep();
        }
    }
    // Asked for only after the shown step was dealt with, so one trigger can finish a step and
    // open the one after it: "level.click" may be the completing text of the first and the opening
    // text of the second.
    ZCTutorialStep* next = tutorial->GetNextStep();
    // state_.step is read afresh here because completing or cancelling may have changed it. A step
    // that is still on screen is not started again.
    if (next == nullptr || next == state_.step) return;
    if (next->GetOpen() == trigger || next->GetOpen() == "any") tutorial->StartStep(next->GetIndex());
}

void gcTutorialObject::OnButton(intptr_t user, const std::string& text) {
    if (user == 0) return;
    reinterpret_cast<gcTutorialObject*>(user)->OnTrigger(text);
}

void gcTutorialObject::OnStepStarted(ZCTutorialStep* step) {
    // Set before the event goes out, so a listener that calls GetStepOnScreen already gets the new
    // step.
    state_.step = step;
    SendStep(GAME_EVENT_TUTORIAL_STEP_STARTED, step);
}

void gcTutorialObject::OnStepClosed(ZCTutorialStep* step) {
    // Cleared before sending: listeners find no step on screen and learn from the event's argument
    // which one closed.
    state_.step = nullptr;
    SendStep(GAME_EVENT_TUTORIAL_STEP_CLOSED, step);
}

void gcTutorialObject::OnStepCompleted(ZCTutorialStep* step) {
    state_.step = nullptr;
    SendStep(GAME_EVENT_TUTORIAL_STEP_COMPLETED, step);
}

void gcTutorialObject::OnTutorialOver() {
    state_.step = nullptr;
    // Unlike the step events this one carries a plain false, as there is no step left to name.
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->Send(GAME_EVENT_TUTORIAL_FINISHED, false);
}

bool gcTutorialObject::OnSkipRequest() {
    ZCWindowManager* screens = gcApp::Instance().GetWindows();
    // The question is only put up here. The answer arrives later in OnSkipAnswer, which finds this
    // object again through the integer passed along.
    const ZCWindow* question =
        screens != nullptr
            ? screens->ShowConfirm("tutorial_skip", reinterpret_cast<intptr_t>(this), &gcTutorialObject::OnSkipAnswer,
                                   false)
            : nullptr;
    // Paused only while the question is up: without it nothing would ever
    // resume the tutorial.
    if (question != nullptr && state_.tutorial != nullptr) state_.tutorial->Pause();
    return false;
}

void gcTutorialObject::OnSkipAnswer(intptr_t user, bool yes) {
    if (user == 0) return;
    ZCTutorial* tutorial = reinterpret_cast<gcTutorialObject*>(user)->state_.tutorial;
    if (tutorial == nullptr) return;
    // A yes skips while the tutorial is still paused. Resume follows both answers, since otherwise
    // a no would leave the tutorial stuck in the pause that OnSkipRequest began.
    if (yes) tutorial->Skip();
    tutorial->Resume();
}
