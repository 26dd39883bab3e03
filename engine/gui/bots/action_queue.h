#pragma once

#include <deque>
#include <vector>

#include "engine/core/base_object.h"

// Runs actions one after another: only the front action is ticked, and one
// that finishes is deleted and the next one ticked at once, so actions that
// finish immediately all pass in the same call. The queue owns its actions.
// An action's callback may empty the queue while it is being ticked: the
// actions are then deleted when that Tick is over, and actions pushed after
// the Clear wait for the next Tick.
class ZCActionQueue {
public:
    ZCActionQueue() = default;
    ZCActionQueue(const ZCActionQueue&) = delete;
    ZCActionQueue& operator=(const ZCActionQueue&) = delete;
    ~ZCActionQueue();

    void Push(ZOR::ZC_BASE* action);
    // Deletes and removes every action (after the running Tick, when one runs).
    void Clear();
    // False when the queue is empty, else true. A Tick asked for by an
    // action's callback while the queue is ticking does nothing more.
    bool Tick();

    size_t Count() const { return actions_.size(); }

private:
    void DeleteRetired();

    std::deque<ZOR::ZC_BASE*> actions_;
    // Actions taken out by a Clear during a Tick, deleted when it ends.
    std::vector<ZOR::ZC_BASE*> retired_;
    bool ticking_ = false;
    bool cleared_ = false;
};
