#include "engine/gui/bots/action_queue.h"

#include "engine/core/result_codes.h"

ZCActionQueue::~ZCActionQueue() { Clear(); }

void ZCActionQueue::Push(ZOR::ZC_BASE* action) {
    if (action != nullptr) actions_.push_back(action);
}

void ZCActionQueue::Clear() {
    for (ZOR::ZC_BASE* action : actions_) delete action;
    actions_.clear();
}

bool ZCActionQueue::Tick() {
    if (actions_.empty()) return false;
    // A loop rather than ticking again from within, so that a long run of
    // actions that finish at once cannot exhaust the stack.
    while (!actions_.empty()) {
        ZOR::ZC_BASE* front = actions_.front();
        if (front->Handle(ZOR::MSG_TICK, 0.0f, 0.0f, 0.0f, 0) != ZOR::RESULT_FINISHED) return true;
        actions_.pop_front();
        delete front;
    }
    return true;
}
