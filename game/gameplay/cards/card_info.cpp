/*
 * Turns a level file's card element into a description and copies descriptions from one object to
 * another. Parsing starts from a cleared state, so nothing of an earlier card survives. Copying
 * treats a value of -1 as unassigned and leaves the target's value standing.
 */
#include "game/gameplay/cards/card_info.h"

#include <pugixml.hpp>

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

void ReadIds(const pugi::xml_node& element, const char* name, std::vector<int>& ids) {
    // Repeated ids are all kept, in document order.
    for (pugi::xml_node child = element.child(name); child; child = child.next_sibling(name)) {
        ids.push_back(child.text().as_int(0));
    }
}

}  // namespace

gCardInfo& gCardInfo::operator=(const gCardInfo& other) {
    if (this == &other) return *this;
    const int kept = value;
    isSpecial = other.isSpecial;
    bonus = other.bonus;
    joker = other.joker;
    selected = other.selected;
    touched = other.touched;
    flying = other.flying;
    removed = other.removed;
    free = other.free;
    id = other.id;
    zLayer = other.zLayer;
    // A target holding 17 stays 17 when the source has -1, and becomes 5 when the source has 5.
    value = other.value != -1 ? other.value : kept;
    position = other.position;
    angle = other.angle;
    under = other.under;
    over = other.over;
    return *this;
}

// Sets value directly, since assigning a cleared description would keep the old one.
void gCardInfo::Clear() {
    isSpecial = bonus = joker = selected = touched = flying = removed = free = false;
    id = -1;
    zLayer = 0;
    value = -1;
    position = ZS_VECTOR2();
    angle = 0.0f;
    under.clear();
    over.clear();
}

bool gCardInfo::Parse(const pugi::xml_node& element) {
    Clear();
    if (!element) return false;
    id = element.attribute("id").as_int(0);
    zLayer = element.attribute("zLayer").as_int(0);
    position.Set(element.attribute("x").as_float(0.0f), element.attribute("y").as_float(0.0f));
    angle = element.attribute("angle").as_float(0.0f) * kDegreesToRadians;
    // A value outside the deck would show a back or an overlay cell as a face.
    const int assigned = element.attribute("assignedValue").as_int(0);
    value = assigned >= 0 && assigned <= 51 ? assigned : -1;
    isSpecial = element.attribute("isSpecial").as_bool(false);
    ReadIds(element, "under", under);
    ReadIds(element, "over", over);
    // The same rule as gcCard::RefreshFree: no covering ids, so free.
    free = over.empty();
    return true;
}
