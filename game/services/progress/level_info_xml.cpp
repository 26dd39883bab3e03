/*
 * Converts a level to and from XML, with one "progress" element per result in order.
 */
#include "game/services/progress/level_info.h"

#include "game/services/progress/xml_values.h"

void gLevelInfo::LoadXml(const pugi::xml_node& element) {
    const pugi::xml_attribute open = element.attribute("is_open");
    if (open) isOpen_ = XmlFlag(open.value());
    results_.clear();
    // Starts at the first "progress" child, then takes each later sibling whatever its tag; one
    // without "val" adds a 0.
    for (pugi::xml_node n = element.child("progress"); n; n = n.next_sibling())
        results_.push_back(XmlInt(n.attribute("val")));
}

void gLevelInfo::SaveXml(pugi::xml_node element) const {
    element.append_attribute("is_open").set_value(isOpen_ ? "true" : "false");
    for (int32_t r : results_) element.append_child("progress").append_attribute("val").set_value(r);
}
