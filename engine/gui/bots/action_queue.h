#pragma once

#include <deque>

#include "engine/core/base_object.h"

// Runs actions one after another: only the front action is ticked, and one
// that finishes is deleted and the next one ticked at once, so actions that
// finish immediately all pass in the same call. The queue owns its actions.
class ZCActionQueue {
public:
    ZCActionQueue() = default;
    ZCActionQueue(const ZCActionQueue&) = delete;
    ZCActionQueue& operator=(const ZCActionQueue&) = delete;
    ~ZCActionQueue();

    void Push(ZOR::ZC_BASE* action);
    // Deletes and removes every action.
    void Clear();
    // False when the queue is empty, else true.
    bool Tick();

    size_t Count() const { return actions_.size(); }

private:
    std::deque<ZOR::ZC_BASE*> actions_;
};
