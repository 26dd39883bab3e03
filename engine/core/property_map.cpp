/*
 * Keeps keyed values and reports changes to them through one callback. A set on a stored value
 * runs that value's own callback, OnValueChanged, which finds the map again from the user value
 * and lets NotifyChanged look up the key. This works only while each stored value carries the
 * address of the map that holds it, so every path that brings in entries ends in Bind or BindAll.
 */
#include "engine/core/property_map.h"

#include <cstring>
#include <pugixml.hpp>
#include <utility>

ZCPropertyMap::ZCPropertyMap(const ZCPropertyMap& other)
    : changeUserValue(other.changeUserValue), changeCallback(other.changeCallback), entries(other.entries) {
    BindAll();
}

ZCPropertyMap::ZCPropertyMap(ZCPropertyMap&& other) noexcept
    : changeUserValue(other.changeUserValue), changeCallback(other.changeCallback),
      entries(std::move(other.entries)) {
    // A moved-from std::map is valid but its content is unspecified; clearing leaves the source
    // surely empty.
    other.entries.clear();
    BindAll();
}

ZCPropertyMap& ZCPropertyMap::operator=(const ZCPropertyMap& other) {
    if (this != &other) {
        entries = other.entries;
        changeUserValue = other.changeUserValue;
        changeCallback = other.changeCallback;
        BindAll();
    }
    return *this;
}

ZCPropertyMap& ZCPropertyMap::operator=(ZCPropertyMap&& other) noexcept {
    // Without this test, a self-move would clear the map's own entries.
    if (this != &other) {
        entries = std::move(other.entries);
        other.entries.clear();
        changeUserValue = other.changeUserValue;
        changeCallback = other.changeCallback;
        BindAll();
    }
    return *this;
}

// An existing value is set in place and is already bound, so its setter can report to the map.
template <typename Setter>
void ZCPropertyMap::Assign(const std::string& key, Setter set) {
    auto found = entries.find(key);
    if (found != entries.end()) {
        set(found->second);
        return;
    }
    // Built unbound, so the insertion itself reports nothing.
    ZCPropertyValue value;
    set(value);
    Bind(entries.emplace(key, std::move(value)).first->second);
}

void ZCPropertyMap::SetInt(const std::string& key, int32_t value) {
    Assign(key, [value](ZCPropertyValue& v) { v.SetInt(value); });
}

void ZCPropertyMap::SetString(const std::string& key, const std::string& value) {
    Assign(key, [&value](ZCPropertyValue& v) { v.SetString(value); });
}

void ZCPropertyMap::SetPoint(const std::string& key, const ZS_VECTOR2& value) {
    Assign(key, [&value](ZCPropertyValue& v) { v.SetPoint(value); });
}

void ZCPropertyMap::SetBool(const std::string& key, bool value) {
    Assign(key, [value](ZCPropertyValue& v) { v.SetBool(value); });
}

bool ZCPropertyMap::Has(const std::string& key) const { return entries.find(key) != entries.end(); }

const ZCPropertyValue& ZCPropertyMap::Get(const std::string& key) const {
    // One shared empty value outlives every call, so a reference can be returned for an absent key
    // too.
    static const ZCPropertyValue kEmpty;
    auto found = entries.find(key);
    return found != entries.end() ? found->second : kEmpty;
}

void ZCPropertyMap::Clear() { entries.clear(); }

// Entries are added to what the map already holds; when a key occurs twice, the later element
// wins.
void ZCPropertyMap::LoadXml(const pugi::xml_node& node) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string key = child.attribute("key").value();
        const char* value = child.attribute("value").value();
        if (std::strcmp(value, "true") == 0) {
            SetBool(key, true);
        } else if (std::strcmp(value, "false") == 0) {
            SetBool(key, false);
        } else {
            SetString(key, value);
        }
    }
}

void ZCPropertyMap::OnValueChanged(intptr_t map, ZCPropertyValue* value) {
    reinterpret_cast<ZCPropertyMap*>(map)->NotifyChanged(value);
}

// A value does not know its key, so the entry is found by comparing addresses; a copy of a stored
// value matches none and reports nothing.
void ZCPropertyMap::NotifyChanged(ZCPropertyValue* value) {
    if (changeCallback == nullptr) return;
    for (auto& entry : entries) {
        if (&entry.second == value) {
            // Stop here: the callback may change the map.
            changeCallback(changeUserValue, entry.first, value);
            return;
        }
    }
}

void ZCPropertyMap::Bind(ZCPropertyValue& value) {
    value.callbackUserValue = reinterpret_cast<intptr_t>(this);
    value.callback = &ZCPropertyMap::OnValueChanged;
}

void ZCPropertyMap::BindAll() {
    for (auto& entry : entries) Bind(entry.second);
}
