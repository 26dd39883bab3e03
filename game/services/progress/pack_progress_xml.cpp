/*
 * Converts a pack and its levels to and from XML, leaving each level's content to the level
 * itself.
 */
#include "game/services/progress/pack_progress.h"

#include "game/services/progress/xml_values.h"

void gPackProgress::LoadXml(const pugi::xml_node& element) {
    // A null element leaves the pack unchanged.
    if (!element) return;
    name_ = element.attribute("name").value();
    lastLevel_ = XmlInt(element.attribute("last_level"));
    // Levels are appended to those already held, whereas reading the binary form replaces them.
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        gLevelInfo level;
        level.LoadXml(child);
        levels_.push_back(level);
    }
}

void gPackProgress::SaveXml(pugi::xml_node parent) const {
    pugi::xml_node pack = parent.append_child("pack");
    pack.append_attribute("name").set_value(name_.c_str());
    pack.append_attribute("last_level").set_value(lastLevel_);
    for (const gLevelInfo& level : levels_) level.SaveXml(pack.append_child("level"));
}
