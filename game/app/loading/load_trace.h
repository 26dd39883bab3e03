#pragma once

#include <mutex>
#include <string>

// Where the loading thread is: the step it runs and the file that step
// reads, and, once something failed, why. The loading thread writes it; the
// main thread reads it after that thread has ended, to tell the player what
// failed. A lock keeps the texts whole between the two.
class gcLoadTrace {
public:
    struct Entry {
        int step = 0;          // 0 before the first step
        std::string name;      // the step's name ("fonts", "cursor", ...)
        std::string file;      // the resource it reads; empty when none
        std::string reason;    // empty until something failed
    };

    void Begin(int step, const std::string& name, const std::string& file = std::string());
    void Fail(const std::string& reason);
    Entry Get() const;
    void Reset();

    // "step 15 (cursor), file "data/share/main/other gCursor.xml": reason".
    static std::string Describe(const Entry& entry);

private:
    mutable std::mutex lock_;
    Entry entry_;
};
