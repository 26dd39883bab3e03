/*
 * Flattens a settings element into a table of texts by key.
 */
#include "game/screens/common/settings_map.h"

#include <pugixml.hpp>

void gcSettingsMap::Read(const pugi::xml_node& settings) {
    for (const pugi::xml_node& child : settings.children()) {
        if (child.type() != pugi::node_element) continue;
        // emplace keeps an existing key, so a second Read adds keys but replaces none.
        values.emplace(child.attribute("key").as_string(), child.attribute("value").as_string());
    }
}

const std::string& gcSettingsMap::Get(const std::string& key) const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    auto found = values.find(key);
    return found != values.end() ? found->second : empty;
}
