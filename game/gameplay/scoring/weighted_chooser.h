#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace pugi {
class xml_node;
}

// Picks a type by weight from a list read from a document: every child
// element of the list is one entry ("type", "probability"). It has its own
// generator, seeded anew at every pick from the wall clock (seconds since
// 1970 x 1000, of which the low 32 bits are the seed), so two picks within
// one second give the same type. Main thread only.
class ZCWeightedChooser {
public:
    struct Entry {
        std::string type;
        float probability = 0.0f;
    };
    // Seconds since 1970.
    using Clock = int64_t (*)();

    // Seconds since 1970 from the system's wall clock.
    static int64_t WallClockSeconds();
    // The seed a clock reading gives: seconds x 1000 in 64 bits, low 32 bits.
    static uint32_t SeedForSeconds(int64_t seconds);

    // Appends one entry per child element of the list, in document order
    // (missing attributes read as the empty type and 0).
    void Load(const pugi::xml_node& list);
    void Clear() { entries_.clear(); }

    // One uniform draw in [0, 1] against the running sum of the
    // probabilities: the first entry whose sum is greater wins; the empty
    // text when none is.
    std::string Pick();
    // The same among the entries whose type begins with the prefix only, in
    // proportion to their probabilities; the empty text without such
    // entries (or when their probabilities add up to nothing).
    std::string PickWithPrefix(const std::string& prefix);

    // Tests replace the wall clock; null puts the system's back.
    void SetClock(Clock clock) { clock_ = clock != nullptr ? clock : &WallClockSeconds; }
    const std::vector<Entry>& GetEntries() const { return entries_; }
    const ZCRandom& GetRandom() const { return random_; }

private:
    float Draw();

    ZCRandom random_;
    std::vector<Entry> entries_;
    Clock clock_ = &WallClockSeconds;
};
