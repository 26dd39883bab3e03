#pragma once

#include <cstddef>
#include <deque>
#include <vector>

class gcCard;
class gFlyProperty;

// A group of card flights that belong together: it starts each flight, hears
// each landing, calls the front landing entry for every card that lands and
// the completion when the last card of the group is down. A landing entry
// serves every landing until its group completes; the completion consumes it.
// Main thread only.
class gcFlyGroup {
public:
    using Completion = void (*)(void* user);
    using Landing = void (*)(void* user, gcCard* card);

    // The completion is replaced by the given one; the landing entry is
    // appended to the queue.
    void Begin(void* completionUser, Completion completion, void* landingUser, Landing landing);
    // Starts the card's flight with this group's landing handler and counts
    // the card in flight.
    void Add(gcCard* card, const gFlyProperty& flight);
    // The landing handler: the card's free flag from its covers, the card
    // leaves the flight list, the front landing entry is called; when no card
    // is left in flight the completion runs and the front entry is consumed.
    void OnCardLanded(gcCard* card);
    // With no card in flight: the completion runs, the front entry is
    // consumed, true. Otherwise false and nothing happens.
    bool TryComplete();
    // Drops every landing entry and the completion; cards in flight stay.
    void Reset();
    // Forgets the cards in flight without any callback.
    void ClearInFlight();
    // Drops the completion only (a completion may clear itself).
    void ClearCompletion() {
        completionUser_ = nullptr;
        completion_ = nullptr;
    }

    bool IsFlying() const { return !inFlight_.empty(); }
    size_t GetInFlightCount() const { return inFlight_.size(); }
    size_t GetLandingCount() const { return landings_.size(); }
    bool HasCompletion() const { return completion_ != nullptr; }
    bool IsInFlight(const gcCard* card) const;

private:
    struct LandingEntry {
        void* user = nullptr;
        Landing function = nullptr;
    };
    static void OnLandedThunk(void* group, gcCard* card);
    void Complete();

    void* completionUser_ = nullptr;
    Completion completion_ = nullptr;
    std::deque<LandingEntry> landings_;
    std::vector<gcCard*> inFlight_;
    unsigned resets_ = 0;
};
