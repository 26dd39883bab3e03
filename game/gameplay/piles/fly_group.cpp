#include "game/gameplay/piles/fly_group.h"

#include <algorithm>

#include "game/gameplay/cards/card.h"
#include "game/gameplay/flight/fly_property.h"

void gcFlyGroup::Begin(void* completionUser, Completion completion, void* landingUser, Landing landing) {
    completionUser_ = completionUser;
    completion_ = completion;
    landings_.push_back(LandingEntry{landingUser, landing});
}

void gcFlyGroup::Add(gcCard* card, const gFlyProperty& flight) {
    if (card == nullptr) return;
    inFlight_.push_back(card);
    card->FlyTo(flight, gcCard::CallbackEntry{}, gcCard::CallbackEntry{this, &gcFlyGroup::OnLandedThunk});
}

void gcFlyGroup::OnLandedThunk(void* group, gcCard* card) { static_cast<gcFlyGroup*>(group)->OnCardLanded(card); }

bool gcFlyGroup::IsInFlight(const gcCard* card) const {
    return std::find(inFlight_.begin(), inFlight_.end(), card) != inFlight_.end();
}

void gcFlyGroup::OnCardLanded(gcCard* card) {
    if (card != nullptr) card->RefreshFree();
    const auto found = std::find(inFlight_.begin(), inFlight_.end(), card);
    if (found != inFlight_.end()) inFlight_.erase(found);
    if (!landings_.empty() && landings_.front().function != nullptr) {
        // A copy: the callback may begin or reset this group.
        const LandingEntry entry = landings_.front();
        entry.function(entry.user, card);
    }
    if (inFlight_.empty()) Complete();
}

void gcFlyGroup::Complete() {
    // The completion may begin the group again (a new entry at the back) or
    // reset it; the entry consumed is the one that was in front before.
    // When it resets the group, the entry in front is already gone.
    const unsigned resets = resets_;
    if (completion_ != nullptr) completion_(completionUser_);
    if (resets != resets_ || landings_.empty()) return;
    landings_.pop_front();
}

bool gcFlyGroup::TryComplete() {
    if (!inFlight_.empty()) return false;
    Complete();
    return true;
}

void gcFlyGroup::Reset() {
    ++resets_;
    landings_.clear();
    completionUser_ = nullptr;
    completion_ = nullptr;
}

void gcFlyGroup::ClearInFlight() { inFlight_.clear(); }
