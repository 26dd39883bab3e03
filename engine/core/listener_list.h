#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/listener.h"

// The event hub. Listeners are kept in registration order and never taken
// out; argument-less events are delivered at once or queued until the next
// Flush, events with arguments always at once. Main thread only.
class gListenerList {
public:
    gListenerList() = default;
    gListenerList(const gListenerList&) = delete;
    gListenerList& operator=(const gListenerList&) = delete;

    // Appends a listener that is not in the listener array yet; during a
    // delivery walk it waits in the pending additions until the walk ends.
    void AddListener(ZOR::gListener* listener);

    // Argument-less event: queued for the next Flush when deferred, else
    // delivered to every listener now.
    void Send(int32_t id, bool deferred);

    // Delivers every queued id, including ids queued by handlers meanwhile;
    // a Flush from a handler during a flush does nothing.
    void Flush();

    // Moves the pending additions to the end of the listener array.
    void ApplyPending();

    // Typed events, always delivered at once; the deferred flag is ignored.
    // One overload per signature, so that a handler reaches the send only
    // through its exact closure type.
    void Send(int32_t id, const char* name, const ZOR::gPlist* list, bool deferred = false);
    void Send(int32_t id, ZCTutorialStep* step, bool deferred = false);
    void Send(int32_t id, std::vector<int>* order, bool deferred = false);
    void Send(int32_t id, gcCard* card, bool deferred = false);
    void Send(int32_t id, gcCard* first, gcCard* second, bool deferred = false);
    void Send(int32_t id, unsigned int value, bool deferred = false);
    void Send(int32_t id, ZOR::G_TROPHY* trophy, bool deferred = false);

    size_t ListenerCount() const { return listeners_.size(); }
    size_t PendingCount() const { return pending_.size(); }
    size_t QueuedCount() const { return queue_.size(); }

private:
    template <class... Args>
    void Deliver(int32_t id, Args... args);

    std::vector<int32_t> queue_;
    std::vector<ZOR::gListener*> listeners_;
    bool dispatching_ = false;
    std::vector<ZOR::gListener*> pending_;
    bool flushing_ = false;
};
