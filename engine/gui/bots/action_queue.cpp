#include "engine/gui/bots/action_queue.h"

#include "engine/core/result_codes.h"

ZCActionQueue::~ZCActionQueue() {
    Clear();
    DeleteRetired();
}

void ZCActionQueue::Push(ZOR::ZC_BASE* action) {
    if (action != nullptr) actions_.push_back(action);
}

void ZCActionQueue::Clear() {
    if (ticking_) {
        // The front action is still inside its handler: nothing is deleted
        // before the Tick is over.
        retired_.insert(retired_.end(), actions_.begin(), actions_.end());
        actions_.clear();
        cleared_ = true;
        return;
    }
    for (ZOR::ZC_BASE* action : actions_) delete action;
    actions_.clear();
}

void ZCActionQueue::DeleteRetired() {
    std::vector<ZOR::ZC_BASE*> retired;
    retired.swap(retired_);
    for (ZOR::ZC_BASE* action : retired) delete action;
}

bool ZCActionQueue::Tick() {
    if (actions_.empty()) return false;
    if (ticking_) return true;
    ticking_ = true;
    cleared_ = false;
    // A loop rather than ticking again from within, so that a long run of
    // actions that finish at once cannot exhaust the stack.
    while (!actions_.empty()) {
        ZOR::ZC_BASE* front = actions_.front();
        const int32_t answer = front->Handle(ZOR::MSG_TICK, 0.0f, 0.0f, 0.0f, 0);
        // Emptied meanwhile: the front action is among the retired ones.
        if (cleared_ || answer != ZOR::RESULT_FINISHED) break;
        actions_.pop_front();
        delete front;
    }
    ticking_ = false;
    cleared_ = false;
    DeleteRetired();
    return true;
}
