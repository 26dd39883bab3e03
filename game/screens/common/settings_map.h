#pragma once

#include <map>
#include <string>

namespace pugi {
class xml_node;
}

// Settings of a window as key and value texts, from the "key" and "value"
// attributes of each child element; when a key occurs twice the first one
// stays. A missing key reads as the empty text.
class gcSettingsMap {
public:
    void Read(const pugi::xml_node& settings);
    const std::string& Get(const std::string& key) const;
    bool Has(const std::string& key) const { return values.count(key) != 0; }

private:
    std::map<std::string, std::string> values;
};
