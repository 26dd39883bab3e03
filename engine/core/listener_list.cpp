#include "engine/core/listener_list.h"

#include <algorithm>

void gListenerList::AddListener(ZOR::gListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return;
    if (dispatching_) {
        pending_.push_back(listener);
    } else {
        listeners_.push_back(listener);
    }
}

void gListenerList::ApplyPending() {
    listeners_.insert(listeners_.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

// The walk goes by index and reads the count before every step, so that
// listeners appended meanwhile (by a nested walk's ApplyPending) are reached.
template <class... Args>
void gListenerList::Deliver(int32_t id, Args... args) {
    dispatching_ = true;
    for (size_t i = 0; i < listeners_.size(); ++i) {
        if (const auto* handler = listeners_[i]->HandlerOf<void(Args...)>(id)) (*handler)(args...);
    }
    ApplyPending();
    dispatching_ = false;
}

void gListenerList::Send(int32_t id, bool deferred) {
    if (deferred) {
        queue_.push_back(id);
        return;
    }
    Deliver(id);
}

void gListenerList::Flush() {
    // A flush asked for by a handler during a flush returns at once: the
    // running one delivers what is queued, including ids queued meanwhile.
    if (queue_.empty() || flushing_) return;
    flushing_ = true;
    dispatching_ = true;
    for (size_t k = 0; k < queue_.size(); ++k) {
        const int32_t id = queue_[k];
        // Only the listeners present when this id's delivery begins receive it.
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) listeners_[i]->HandleEvent(id);
    }
    ApplyPending();
    dispatching_ = false;
    queue_.clear();
    flushing_ = false;
}

void gListenerList::Send(int32_t id, const char* name, const ZOR::gPlist* list, bool) { Deliver(id, name, list); }
void gListenerList::Send(int32_t id, ZCTutorialStep* step, bool) { Deliver(id, step); }
void gListenerList::Send(int32_t id, std::vector<int>* order, bool) { Deliver(id, order); }
void gListenerList::Send(int32_t id, gcCard* card, bool) { Deliver(id, card); }
void gListenerList::Send(int32_t id, gcCard* first, gcCard* second, bool) { Deliver(id, first, second); }
void gListenerList::Send(int32_t id, unsigned int value, bool) { Deliver(id, value); }
void gListenerList::Send(int32_t id, ZOR::G_TROPHY* trophy, bool) { Deliver(id, trophy); }
