/*
 * Keeps one type-erased handler per event id and calls it when the event arrives. The Subscribe
 * overloads differ only in closure type: each passes its closure to Store as a std::any, so all
 * signatures share one set of ids.
 */
#include "engine/core/listener.h"

#include <utility>

namespace ZOR {

// try_emplace keeps an existing handler: a second Subscribe for id 5 answers false, even with
// another signature.
bool gListener::Store(int32_t id, std::any handler) {
    return handlers_.try_emplace(id, std::move(handler)).second;
}

bool gListener::Subscribe(int32_t id, Closure<void()> handler) { return Store(id, handler); }
bool gListener::Subscribe(int32_t id, Closure<void(const char*, const ZOR::gPlist*)> handler) {
    return Store(id, handler);
}
bool gListener::Subscribe(int32_t id, Closure<void(gcCard*)> handler) { return Store(id, handler); }
bool gListener::Subscribe(int32_t id, Closure<void(gcCard*, gcCard*)> handler) { return Store(id, handler); }
bool gListener::Subscribe(int32_t id, Closure<void(std::vector<int>*)> handler) { return Store(id, handler); }
bool gListener::Subscribe(int32_t id, Closure<void(ZCTutorialStep*)> handler) { return Store(id, handler); }
bool gListener::Subscribe(int32_t id, Closure<void(unsigned int)> handler) { return Store(id, handler); }
bool gListener::Subscribe(int32_t id, Closure<void(ZOR::G_TROPHY*)> handler) { return Store(id, handler); }

bool gListener::FindHandler(int32_t id, const std::any** entry) const {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    // A null entry pointer just asks whether the id is taken.
    if (entry != nullptr) *entry = &it->second;
    return true;
}

void gListener::HandleEvent(int32_t id) {
    if (const auto* handler = HandlerOf<void()>(id)) (*handler)();
}

}  // namespace ZOR
