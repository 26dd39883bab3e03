#pragma once

#include <vector>

#include "engine/core/vector2.h"

namespace pugi {
class xml_node;
}

// One card's description, as a level file gives it and as it changes in
// play. Assignment copies every field, except that the value is taken only
// when the source's value is not -1: a record without a value never wipes
// the value of the record it is copied into.
struct gCardInfo {
    bool isSpecial = false;  // a goal card: the level is cleared when all are removed
    bool bonus = false;
    bool joker = false;
    bool selected = false;
    bool touched = false;  // the pointer was over the shown face at the last hit test
    bool flying = false;
    bool removed = false;
    bool free = false;  // no card lies on it ("over" empty)
    int id = -1;
    int zLayer = 0;
    int value = -1;  // 0-51, -1 none; in the as-loaded copy the assigned value
    ZS_VECTOR2 position;
    float angle = 0.0f;  // radians
    std::vector<int> under;  // ids of the cards this card lies on
    std::vector<int> over;   // ids of the cards lying on this card

    gCardInfo() = default;
    gCardInfo(const gCardInfo&) = default;
    gCardInfo& operator=(const gCardInfo& other);

    // Id -1, value -1, zLayer 0, angle 0, position (0, 0), every flag off,
    // both lists empty.
    void Clear();

    // Reads a "card" element: "id", "zLayer", "x", "y", "angle" (degrees),
    // "assignedValue" (-1 for a dealt value; anything outside 0-51 counts as
    // -1), "isSpecial", and the "under" and "over" children (one id each).
    // Missing attributes read as 0 or false. free follows the "over" list.
    // False for a null element, which leaves the record cleared.
    bool Parse(const pugi::xml_node& element);
};
