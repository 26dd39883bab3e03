#pragma once

#include <cstdint>
#include <string>

// What one scored move earned: its points and the bonus type it granted
// (empty when none), kept so that an undo can take both back.
struct gScoreRecord {
    int32_t points = 0;
    std::string type;
};
