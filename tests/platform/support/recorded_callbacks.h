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

}  // namespace test
