#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/plist_error.h"
#include "engine/core/variant_value.h"

class ZCBinaryFile;

// A whole property-list document in memory, binary ("bplist00") or XML, read
// into its root dictionary. Raises PlistError for an empty block, a damaged
// document or a root that is not a dictionary.
PlistDict ReadPlist(const void* data, size_t size);

// The root dictionary held as the first child of an XML element.
PlistDict ReadPlistNode(const pugi::xml_node& node);

namespace ZOR {

// The engine's property list: an ordered dictionary (keys by byte-wise
// comparison) of variant values with one optional change callback, called
// after every typed set. Loads replace the whole content only after a
// complete parse, so a failed load keeps the old content; they never call
// the callback. Copying copies the entries, never the callback.
class gPlist {
public:
    using ChangeCallback = void (*)(void* userValue, const char* key, const gPlist& list);

    gPlist() = default;
    gPlist(const gPlist& other) : entries_(other.entries_) {}
    gPlist& operator=(const gPlist& other) {
        entries_ = other.entries_;
        return *this;
    }

    bool HasKey(const char* key) const;
    // Defaults for a missing key or a value of another kind: false, 0, 0.0,
    // empty text, empty list. Nothing is ever converted.
    bool GetBool(const char* key) const;
    int32_t GetInt(const char* key) const;
    float GetFloat(const char* key) const;
    std::string GetString(const char* key) const;
    gPlist GetDict(const char* key) const;
    // The stored value itself; null for a missing key.
    const gAny* Find(const char* key) const;

    void SetBool(const char* key, bool value);
    void SetInt(const char* key, int32_t value);
    void SetFloat(const char* key, float value);
    void SetString(const char* key, const char* value);

    void SetChangeCallback(void* userValue, ChangeCallback callback);

    bool LoadMemory(const void* data, size_t size);
    // False for a null node, leaving the list as it was.
    bool LoadXml(const pugi::xml_node& node);
    // A signed 32-bit byte count, then that many bytes of a binary document.
    bool LoadBinary(ZCBinaryFile& stream);

    // Sets "version" = "1.0" on the node and appends the whole list as "dict".
    bool SaveXml(pugi::xml_node node) const;
    bool SaveBinary(ZCBinaryFile& stream) const;

    const PlistDict& Entries() const { return entries_; }

private:
    explicit gPlist(PlistDict entries) : entries_(std::move(entries)) {}

    template <class T>
    const T* Held(const char* key) const;
    template <class T>
    void Store(const char* key, T value, gAny::Conversion conversion);

    PlistDict entries_;
    void* userValue_ = nullptr;
    ChangeCallback callback_ = nullptr;
};

}  // namespace ZOR
