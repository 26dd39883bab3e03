/*
 * Runs a player through an ordered list of steps, with one index for the step on screen and one
 * for the step finished last. StartStep checks the player and the index, then BeginStep closes the
 * old step and announces the new one. Completing the final step sets the player's passed flag
 * through Finish, after which no step can be started through StartStep. Pointer input and drawing
 * go to the overlay of the current step.
 */
#include "game/services/tutorial/tutorial.h"

#include "engine/gui/widgets/gui_event.h"
#include "game/services/players/player.h"
#include "game/services/tutorial/tutorial_delegate.h"
#include "game/services/tutorial/tutorial_step.h"

ZCTutorial::~ZCTutorial() {
    for (ZCTutorialStep* step : steps_) delete step;
}

bool ZCTutorial::Load(const pugi::xml_node& root, const ZCLocalization* strings) {
    if (!root) return false;
    for (const pugi::xml_node& element : root.children()) {
        if (element.type() != pugi::node_element) continue;
        steps_.push_back(new ZCTutorialStep(static_cast<int32_t>(steps_.size()), strings, element));
    }
    return true;
}

void ZCTutorial::SetPlayer(ZCPlayer* player) {
    if (player == player_) return;
    // Must run before player_ changes, so that the delegate hears of the closed step while the old
    // player is still set.
    CancelStep();
    player_ = player;
    current_ = -1;
    lastFinished_ = -1;
}

ZCTutorialStep* ZCTutorial::GetStep(int32_t index) const {
    if (index < 0 || index >= GetStepCount()) return nullptr;
    return steps_[static_cast<size_t>(index)];
}

ZCTutorialStep* ZCTutorial::GetCurrentStep() const { return GetStep(current_); }

ZCTutorialStep* ZCTutorial::GetNextStep() const { return GetStep(lastFinished_ + 1); }

bool ZCTutorial::IsActive() const { return player_ != nullptr && !player_->GetPassedTutorial(); }

void ZCTutorial::Finish() {
    if (!IsActive()) return;
    player_->SetPassedTutorial(true);
    if (delegate_ != nullptr) delegate_->OnTutorialOver();
}

void ZCTutorial::StartStep(int32_t index) {
    if (!IsActive()) return;
    // The cast folds both range checks into one: -1 becomes 4294967295, which is no valid index,
    // so a negative index ends the tutorial too.
    if (static_cast<uint32_t>(index) < steps_.size()) {
        BeginStep(index);
    } else {
        Finish();
    }
}

void ZCTutorial::BeginStep(int32_t index) {
    ZCTutorialStep* step = GetStep(index);
    if (step == nullptr) return;
    CancelStep();
    current_ = index;
    if (delegate_ != nullptr) delegate_->OnStepStarted(step);
}

void ZCTutorial::CompleteStep() {
    ZCTutorialStep* step = GetCurrentStep();
    if (step == nullptr) return;
    // Worked out before current_ is cleared and before the delegate runs, since the delegate may
    // begin another step.
    const bool last = current_ == GetStepCount() - 1;
    lastFinished_ = current_;
    current_ = -1;
    if (delegate_ != nullptr) delegate_->OnStepCompleted(step);
    if (last) Finish();
}

void ZCTutorial::CancelStep() {
    ZCTutorialStep* step = GetCurrentStep();
    if (step == nullptr) return;
    current_ = -1;
    if (delegate_ != nullptr) delegate_->OnStepClosed(step);
}

void ZCTutorial::Skip() {
    CompleteStep();
    // Does nothing if CompleteStep has just finished the last step, because the passed flag is
    // then already set.
    Finish();
}

void ZCTutorial::ReturnToCheckpoint() {
    // With step 5 on screen the search starts at 4. If step 3 is the nearest checkpoint,
    // lastFinished_ becomes 2 and step 3 begins again.
    int32_t i = current_ > 0 ? current_ - 1 : lastFinished_;
    if (i >= GetStepCount()) i = GetStepCount() - 1;
    while (i > 0 && !steps_[static_cast<size_t>(i)]->IsCheckpoint()) --i;
    if (i <= 0) return;  // step 0 is never a place to return to
    lastFinished_ = i - 1;
    if (IsActive()) BeginStep(i);
}

// Pausing stops Draw as well as input, while the step stays current.
bool ZCTutorial::IsTakingInput() const { return !paused_ && GetCurrentStep() != nullptr; }

bool ZCTutorial::OnPointerDown() {
    if (!IsTakingInput()) return false;
    return GetCurrentStep()->GetGui().OnPointerDown() != nullptr;
}

bool ZCTutorial::OnPointerMove() {
    if (!IsTakingInput()) return false;
    return GetCurrentStep()->GetGui().OnPointerMove() != nullptr;
}

bool ZCTutorial::OnPointerUp() {
    if (!IsTakingInput()) return false;
    const ZS_GUI_EVENT* answer = GetCurrentStep()->GetGui().OnPointerUp();
    // The record check must come first, because id is read from the answer.
    if (!IsGuiEventRecord(answer) || answer->id != kSkipWidgetId) return false;
    if (delegate_ != nullptr && delegate_->OnSkipRequest()) Skip();
    // The release counts as taken even when the delegate declines to skip at once.
    return true;
}

void ZCTutorial::Draw() {
    if (!IsTakingInput()) return;
    GetCurrentStep()->GetGui().Draw();
}

void ZCTutorial::LoadResources() {
    for (ZCTutorialStep* step : steps_) step->GetGui().LoadResources();
}

void ZCTutorial::ReleaseResources() {
    for (ZCTutorialStep* step : steps_) step->GetGui().ReleaseResources();
}
