/*
 * Swaps delegates into the global callback slots and puts the earlier pointers back on
 * destruction. Recording delegates append to one process-wide list, which outlives the objects and
 * is emptied by each new RecordedCallbacks. Nested swaps of a slot must be undone in reverse
 * order, because a destructor deletes whatever delegate the slot holds at that moment.
 */
#include "platform/support/recorded_callbacks.h"

#include "engine/core/delegate.h"
#include "engine/platform/app/app_callbacks.h"

namespace test {

namespace {

// The callback receives only an integer, so the slot's name is compiled into each instantiation.
// With value 65, the kKeyDown version records "OnKeyDown:65"; versions with kWithArgument false
// drop the value.
template <const char* kName, bool kWithArgument>
int Record(intptr_t value) {
    std::string call = kName;
    if (kWithArgument) call += ":" + std::to_string(value);
    RecordedCallbacks::Calls().push_back(call);
    return 1;
}

// Named arrays are needed because a string literal cannot be a template argument.
char kInit[] = "OnInit";
char kStart[] = "OnStart";
char kUpdate[] = "OnUpdate";
char kRender[] = "OnRender";
char kKeyDown[] = "OnKeyDown";
char kKeyUp[] = "OnKeyUp";
char kPointerMove[] = "OnPointerMove";
char kPause[] = "OnPause";
char kResume[] = "OnResume";
char kQuitRequest[] = "OnQuitRequest";
char kExit[] = "OnExit";

}  // namespace

RecordedCallbacks::RecordedCallbacks() {
    const struct {
        ZCDelegate** slot;
        ZCDelegate::Function function;
    } slots[] = {
        {&OnInit, Record<kInit, false>},
        {&OnStart, Record<kStart, false>},
        {&OnUpdate, Record<kUpdate, false>},
        {&OnRender, Record<kRender, false>},
        {&OnKeyDown, Record<kKeyDown, true>},
        {&OnKeyUp, Record<kKeyUp, true>},
        {&OnPointerMove, Record<kPointerMove, false>},
        {&OnPause, Record<kPause, false>},
        {&OnResume, Record<kResume, false>},
        {&OnQuitRequest, Record<kQuitRequest, false>},
        {&OnExit, Record<kExit, false>},
    };
    for (const auto& s : slots) {
        // The previous delegate is kept, not deleted, so the destructor can hand it back.
        saved_.push_back({s.slot, *s.slot});
        *s.slot = ZCDelegate::Create(s.function, nullptr, 0);
    }
    Clear();
}

RecordedCallbacks::~RecordedCallbacks() {
    for (const Saved& s : saved_) {
        delete *s.slot;
        *s.slot = s.previous;
    }
}

std::vector<std::string>& RecordedCallbacks::Calls() {
    static std::vector<std::string> calls;
    return calls;
}

std::vector<std::string> RecordedCallbacks::Of(const std::string& slot) {
    std::vector<std::string> result;
    for (const std::string& call : Calls()) {
        // The colon makes the name match whole: "OnKey" does not pick up "OnKeyDown:65".
        if (call == slot || call.rfind(slot + ":", 0) == 0) result.push_back(call);
    }
    return result;
}

void RecordedCallbacks::Clear() { Calls().clear(); }

ScopedSlot::ScopedSlot(ZCDelegate*& slot, int (*function)(intptr_t))
    : slot_(slot), previous_(slot) {
    slot_ = ZCDelegate::Create(function, nullptr, 0);
}

ScopedSlot::~ScopedSlot() {
    delete slot_;
    slot_ = previous_;
}

}  // namespace test
