#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A stack of (user value, function) records that a window runs, one per
// hide, when it has hidden: whoever opened the window leaves a way back.
class ZCReturnCallbacks {
public:
    using Function = void (*)(intptr_t user);

    void Push(intptr_t user, Function function) { entries.push_back({user, function}); }
    // Pops the top entry and runs its function (when it has one) with its
    // user value; nothing on an empty stack. The entry is off the stack
    // before the function runs, so the function may push a new one.
    void RunTop();
    size_t Count() const { return entries.size(); }
    bool IsEmpty() const { return entries.empty(); }

private:
    struct Entry {
        intptr_t user = 0;
        Function function = nullptr;
    };
    std::vector<Entry> entries;
};
