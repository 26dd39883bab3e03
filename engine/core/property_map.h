#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/property_value.h"

namespace pugi {
class xml_node;
}

// The engine's settings map: text keys (ordered byte-wise) to property values.
// Every stored value is bound to its map, so a set on a stored value reaches
// the map's change callback. Copies and moves bind their values to the new
// map, so each map reports only its own changes.
class ZCPropertyMap {
public:
    using ChangeCallback = void (*)(intptr_t userValue, const std::string& key, ZCPropertyValue* value);
    using Entries = std::map<std::string, ZCPropertyValue>;

    ZCPropertyMap() = default;
    ZCPropertyMap(const ZCPropertyMap& other);
    ZCPropertyMap(ZCPropertyMap&& other) noexcept;
    ZCPropertyMap& operator=(const ZCPropertyMap& other);
    ZCPropertyMap& operator=(ZCPropertyMap&& other) noexcept;
    virtual ~ZCPropertyMap() = default;

    // A new key is inserted silently; an existing one is set through its
    // value, which reports the change (except for a bool).
    void SetInt(const std::string& key, int32_t value);
    void SetString(const std::string& key, const std::string& value);
    void SetPoint(const std::string& key, const ZS_VECTOR2& value);
    void SetBool(const std::string& key, bool value);

    bool Has(const std::string& key) const;
    // The stored value; for an absent key a value of zeros, empty text and
    // point (0, 0).
    const ZCPropertyValue& Get(const std::string& key) const;
    void Clear();

    // Every child element, whatever its tag, in document order: its "key" and
    // "value" attributes (missing ones read as empty). The exact texts "true"
    // and "false" are stored as bools, anything else as text.
    void LoadXml(const pugi::xml_node& node);

    // The callback every stored value carries; userValue is the map.
    static void OnValueChanged(intptr_t map, ZCPropertyValue* value);
    // Reports the entry holding value to the change callback, if there is one.
    void NotifyChanged(ZCPropertyValue* value);

    const Entries& GetEntries() const { return entries; }

    intptr_t changeUserValue = 0;
    ChangeCallback changeCallback = nullptr;

protected:
    Entries entries;

private:
    template <typename Setter>
    void Assign(const std::string& key, Setter set);
    void Bind(ZCPropertyValue& value);
    void BindAll();
};
