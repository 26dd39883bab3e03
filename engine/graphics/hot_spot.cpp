/*
 * Translates hot-spot names to numbers, and numbers to shares of a rectangle's size.
 */
#include "engine/graphics/hot_spot.h"

namespace {

// Must keep the order of the enum, since the index found is the answer.
constexpr const char* kNames[] = {"HS_UL", "HS_MU", "HS_UR", "HS_ML", "HS_MID",
                                  "HS_MR", "HS_DL", "HS_MD", "HS_DR"};
constexpr float kFactors[] = {0.0f, 0.5f, 1.0f};

}  // namespace

int ParseHotSpot(const std::string& name) {
    for (int i = HS_UL; i <= HS_DR; ++i) {
        if (name == kNames[i]) return i;
    }
    return HS_MID;
}

// HS_MR is 5: column 5 % 3 = 2 gives 1.0, row 5 / 3 = 1 gives 0.5.
float HotSpotColumnFactor(int hotSpot) { return kFactors[hotSpot % 3]; }
float HotSpotRowFactor(int hotSpot) { return kFactors[hotSpot / 3]; }
