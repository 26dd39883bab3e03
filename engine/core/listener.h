#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/closure.h"

// The argument types of the hub's typed events belong to the game and the
// engine layers above; the hub only passes their addresses on.
class gcCard;
class ZCTutorialStep;
namespace ZOR {
class gPlist;
class G_TROPHY;
}  // namespace ZOR

namespace ZOR {

// An object that reacts to hub events: one handler per event id, each a
// Closure of that event's signature. A listener fills its handlers in its
// constructor and then registers itself with the hub once; handlers are
// never removed.
class gListener {
public:
    // Handlers of the signatures the hub sends. An id that already has a
    // handler keeps the first one: the call answers false and stores nothing.
    bool Subscribe(int32_t id, Closure<void()> handler);
    bool Subscribe(int32_t id, Closure<void(const char*, const ZOR::gPlist*)> handler);
    bool Subscribe(int32_t id, Closure<void(gcCard*)> handler);
    bool Subscribe(int32_t id, Closure<void(gcCard*, gcCard*)> handler);
    bool Subscribe(int32_t id, Closure<void(std::vector<int>*)> handler);
    bool Subscribe(int32_t id, Closure<void(ZCTutorialStep*)> handler);
    bool Subscribe(int32_t id, Closure<void(unsigned int)> handler);
    bool Subscribe(int32_t id, Closure<void(ZOR::G_TROPHY*)> handler);

    // True when there is a handler for the id; `entry` (when given) then
    // points at the stored closure.
    bool FindHandler(int32_t id, const std::any** entry = nullptr) const;

    // Calls the argument-less handler of the id; nothing when there is none
    // or when the id's handler takes arguments.
    void HandleEvent(int32_t id);

    // The handler of the id when it has exactly this signature, else null.
    template <class Signature>
    const Closure<Signature>* HandlerOf(int32_t id) const {
        const std::any* entry = nullptr;
        if (!FindHandler(id, &entry)) return nullptr;
        return std::any_cast<Closure<Signature>>(entry);
    }

private:
    bool Store(int32_t id, std::any handler);

    std::map<int32_t, std::any> handlers_;
};

}  // namespace ZOR
