/*
 * Reads weighted types from XML and picks one by comparing a random draw with a running sum of the
 * weights. Both pick methods go through Draw, which seeds the generator from the clock each time.
 * Pick takes the weights as they are, while PickWithPrefix scales the draw to the total of the
 * matching entries. List order matters to both, since the first sum above the draw wins.
 */
#include "game/gameplay/scoring/weighted_chooser.h"

#include <chrono>

#include <pugixml.hpp>

int64_t ZCWeightedChooser::WallClockSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

uint32_t ZCWeightedChooser::SeedForSeconds(int64_t seconds) {
    // Seconds x 1000 no longer fit 32 bits: multiply unsigned in 64 bits
    // (no signed overflow for any clock) and keep the low half.
    return static_cast<uint32_t>(static_cast<uint64_t>(seconds) * 1000u);
}

void ZCWeightedChooser::Load(const pugi::xml_node& list) {
    for (const pugi::xml_node& child : list.children()) {
        // Comments and text between the elements are child nodes too and must not become entries.
        if (child.type() != pugi::node_element) continue;
        Entry entry;
        entry.type = child.attribute("type").value();
        entry.probability = child.attribute("probability").as_float(0.0f);
        entries_.push_back(entry);
    }
}

float ZCWeightedChooser::Draw() {
    random_.SetSeed(SeedForSeconds(clock_()));
    return random_.NextFloat(0.0f, 1.0f);
}

std::string ZCWeightedChooser::Pick() {
    const float u = Draw();
    float sum = 0.0f;
    for (const Entry& entry : entries_) {
        sum += entry.probability;
        // The weights are not normalised: with 0.2 and 0.3 a draw of 0.4 gives the second type,
        // and a draw of 0.7 gives the empty text.
        if (sum > u) return entry.type;
    }
    return std::string();
}

std::string ZCWeightedChooser::PickWithPrefix(const std::string& prefix) {
    float total = 0.0f;
    for (const Entry& entry : entries_) {
        // A type shorter than the prefix does not match, and an empty prefix matches every type.
        // The loop below must filter by the same test, or its sum would not end at this total.
        if (entry.type.compare(0, prefix.size(), prefix) == 0 && entry.probability > 0.0f) total += entry.probability;
    }
    if (!(total > 0.0f)) return std::string();
    // Weights 0.2 and 0.6 total 0.8, so a draw of 0.5 becomes 0.4 and the second entry wins with
    // its sum of 0.8.
    const float u = Draw() * total;
    float sum = 0.0f;
    const Entry* last = nullptr;
    for (const Entry& entry : entries_) {
        if (entry.type.compare(0, prefix.size(), prefix) != 0 || !(entry.probability > 0.0f)) continue;
        sum += entry.probability;
        last = &entry;
        if (sum > u) return entry.type;
    }
    // A draw of exactly 1 reaches the end of the sum: the last entry.
    return last != nullptr ? last->type : std::string();
}
