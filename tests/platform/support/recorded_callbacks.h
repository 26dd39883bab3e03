#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ZCDelegate;

namespace test {

// Fills the application's callback slots with recording delegates for its
// lifetime (the previous contents come back afterwards). Each call is kept as
// "Slot" or "Slot:argument" in order.
class RecordedCallbacks {
public:
    RecordedCallbacks();
    ~RecordedCallbacks();
    RecordedCallbacks(const RecordedCallbacks&) = delete;
    RecordedCallbacks& operator=(const RecordedCallbacks&) = delete;

    static std::vector<std::string>& Calls();
    // The calls of one slot only, e.g. Of("OnKeyDown") -> {"OnKeyDown:65"}.
    static std::vector<std::string> Of(const std::string& slot);
    static void Clear();

private:
    struct Saved {
        ZCDelegate** slot;
        ZCDelegate* previous;
    };
    std::vector<Saved> saved_;
};

// Puts a delegate of the function into one slot for its lifetime, then gives
// the slot its previous contents back.
class ScopedSlot {
public:
    ScopedSlot(ZCDelegate*& slot, int (*function)(intptr_t));
    ~ScopedSlot();
    ScopedSlot(const ScopedSlot&) = delete;
    ScopedSlot& operator=(const ScopedSlot&) = delete;

private:
    ZCDelegate*& slot_;
    ZCDelegate* previous_;
};

}  // namespace test
