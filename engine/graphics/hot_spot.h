#pragma once

#include <string>

// The nine anchor points of a rectangle, numbered row by row from the upper
// left: a hot spot's column is its number mod 3, its row its number div 3.
enum : int {
    HS_UL = 0,
    HS_MU = 1,
    HS_UR = 2,
    HS_ML = 3,
    HS_MID = 4,
    HS_MR = 5,
    HS_DL = 6,
    HS_MD = 7,
    HS_DR = 8,
};

// The hot spot of exactly that (case-sensitive) name; any other text is HS_MID.
int ParseHotSpot(const std::string& name);

// True for the numbers 0 to 8.
inline bool IsHotSpot(int hotSpot) { return hotSpot >= HS_UL && hotSpot <= HS_DR; }

// The share of the width (column) or height (row) at which a hot spot lies:
// 0, 0.5 or 1. Only for valid hot spots.
float HotSpotColumnFactor(int hotSpot);
float HotSpotRowFactor(int hotSpot);
