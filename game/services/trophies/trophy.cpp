/*
 * Loads an achievement from XML and decides when it is reached. Evaluate passes a value to the
 * trophy's condition and keeps the outcome in the achieved flag, which also stops later
 * evaluations.
 */
#include "game/services/trophies/trophy.h"

#include "engine/core/c_number_parse.h"
#include "game/services/trophies/trophy_value.h"

namespace ZOR {

G_TROPHY::G_TROPHY(const pugi::xml_node& element) {
    name = element.attribute("name").value();
    gcId = element.attribute("gc_id").value();
    description = element.attribute("desc").value();
    imageOpen.SetTexturePath(element.attribute("image_open").value());
    imageClose.SetTexturePath(element.attribute("image_close").value());
    bonus = ParseCInt32(element.attribute("bonus").value());
    if (const pugi::xml_node open = element.child("image_open")) imageOpen.Load(open);
    if (const pugi::xml_node close = element.child("image_close")) imageClose.Load(close);
    ReadConditions(element);
}

void G_TROPHY::ReadConditions(const pugi::xml_node& element) {
    for (pugi::xml_node node = element.child("condition"); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        ZCTrophyCondition condition;
        // A condition that cannot be read is left out, so it does not count towards the single one
        // that Evaluate requires.
        if (condition.Read(node)) conditions.push_back(condition);
    }
}

bool G_TROPHY::Evaluate(const ZS_TROPHY_VALUE& value) {
    // Since an achieved trophy answers false, true comes only from the call that achieves it.
    if (achieved || conditions.size() != 1) return false;
    // Progress can pass 1, as 25 against a target of 10 gives 2, hence the test for at least 1.
    achieved = ZCTrophyCondition::Test(conditions.front(), value) >= 1.0;
    return achieved;
}

}  // namespace ZOR
