/*
 * Reads a property list, binary or XML, into a dictionary and gives typed access to it. A load
 * first lets ReadPlist or ReadPlistNode build the whole dictionary and only then assigns it to
 * entries_, so unreadable data surfaces as a PlistError before anything is replaced. The getters
 * go through Held, which checks the kind; the setters go through Store, which writes and then
 * calls the callback.
 */
#include "engine/core/plist.h"

#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/binary_file.h"
#include "engine/core/binary_plist.h"
#include "engine/core/xml_plist.h"

namespace {

// The root is taken by value, so its dictionary can be moved out instead of copied.
PlistDict TakeRootDict(ZOR::gAny root) {
    PlistDict* dict = root.As<PlistDict>();
    if (dict == nullptr) throw PlistError("Plist: root value is not a dictionary");
    return std::move(*dict);
}

PlistDict ParsePlist(const void* data, size_t size) {
    if (data == nullptr || size == 0) throw PlistError("Plist: Empty plist data");
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The size test comes first, so memcmp never reads past a block shorter than the mark; a
    // 5-byte block goes to the XML parser.
    if (size >= 8 && std::memcmp(bytes, "bplist00", 8) == 0) return TakeRootDict(ParseBinaryPlist(bytes, size));

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(data, size, kXmlPlistParseOptions);
    if (!parsed) throw PlistError(std::string("Plist: XML parsed with error ") + parsed.description());
    return TakeRootDict(ParseXmlValue(document.child("plist").first_child()));
}

}  // namespace

// A document may be larger than the memory left for its values: a failed
// allocation is reported as the reader's own error, which every loader of
// saved or shipped data catches.
PlistDict ReadPlist(const void* data, size_t size) {
    // Only a failed allocation is translated; a PlistError from the parse passes through with its
    // own message.
    try {
        return ParsePlist(data, size);
    } catch (const std::bad_alloc&) {
        throw PlistError(kPlistOutOfMemory);
    }
}

PlistDict ReadPlistNode(const pugi::xml_node& node) {
    try {
        return TakeRootDict(ParseXmlValue(node.first_child()));
    } catch (const std::bad_alloc&) {
        throw PlistError(kPlistOutOfMemory);
    }
}

namespace ZOR {

// Null stands for a missing key as well as for a value of another kind, so the getters need one
// test. After SetInt with 1, GetBool on that key finds no bool and answers false.
template <class T>
const T* gPlist::Held(const char* key) const {
    const gAny* value = Find(key);
    return value != nullptr ? value->As<T>() : nullptr;
}

bool gPlist::HasKey(const char* key) const { return entries_.find(key) != entries_.end(); }

const gAny* gPlist::Find(const char* key) const {
    auto it = entries_.find(key);
    return it != entries_.end() ? &it->second : nullptr;
}

bool gPlist::GetBool(const char* key) const {
    const bool* v = Held<bool>(key);
    return v != nullptr && *v;
}

int32_t gPlist::GetInt(const char* key) const {
    const int32_t* v = Held<int32_t>(key);
    return v != nullptr ? *v : 0;
}

float gPlist::GetFloat(const char* key) const {
    const float* v = Held<float>(key);
    return v != nullptr ? *v : 0.0f;
}

std::string gPlist::GetString(const char* key) const {
    const std::string* v = Held<std::string>(key);
    return v != nullptr ? *v : std::string();
}

// The result is a separate copy: sets on it do not reach this list, and it starts without a
// callback.
gPlist gPlist::GetDict(const char* key) const {
    const PlistDict* v = Held<PlistDict>(key);
    return v != nullptr ? gPlist(*v) : gPlist();
}

// Replaces whatever the entry held, then reports the set: the callback sees
// the list already changed, on every set, also an unchanged value.
template <class T>
void gPlist::Store(const char* key, T value, gAny::Conversion conversion) {
    entries_[key].Reset(std::move(value), conversion);
    if (callback_ != nullptr) callback_(userValue_, key, *this);
}

void gPlist::SetBool(const char* key, bool value) { Store(key, value, AnyBoolToText); }
void gPlist::SetInt(const char* key, int32_t value) { Store(key, value, AnyIntToText); }
void gPlist::SetFloat(const char* key, float value) { Store(key, value, AnyFloatToText); }
void gPlist::SetString(const char* key, const char* value) {
    // Null is stored as empty text, because a std::string must not be built from a null pointer.
    Store(key, std::string(value != nullptr ? value : ""), AnyStringToText);
}

void gPlist::SetChangeCallback(void* userValue, ChangeCallback callback) {
    userValue_ = userValue;
    callback_ = callback;
}

bool gPlist::LoadMemory(const void* data, size_t size) {
    entries_ = ReadPlist(data, size);
    return true;
}

bool gPlist::LoadXml(const pugi::xml_node& node) {
    if (!node) return false;
    entries_ = ReadPlistNode(node);
    return true;
}

// The stored length is checked against the bytes left in the file before
// anything is allocated for it; a negative or oversized length is refused.
bool gPlist::LoadBinary(ZCBinaryFile& stream) {
    int32_t length = 0;
    stream.ReadInt(length);
    // The bound is inclusive: with 60 bytes left, a length of 60 passes and 61 is refused.
    if (length < 0 || static_cast<uint64_t>(length) > stream.BytesLeft())
        throw PlistError("Plist: stored length exceeds the data left");
    std::vector<uint8_t> bytes;
    // This allocation lies outside ReadPlist, so its failure needs its own translation to
    // PlistError.
    try {
        bytes.resize(static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
        throw PlistError(kPlistOutOfMemory);
    }
    stream.ReadBlock(bytes.data(), bytes.size());
    // A length of 0 gets this far and is refused by ReadPlist as empty data.
    entries_ = ReadPlist(bytes.data(), bytes.size());
    return true;
}

bool gPlist::SaveXml(pugi::xml_node node) const {
    pugi::xml_attribute version = node.attribute("version");
    // An attribute already there is reused, so the node never gets a second version from here.
    if (!version) version = node.append_attribute("version");
    version.set_value("1.0");
    WriteXmlDict(node, entries_);
    return true;
}

bool gPlist::SaveBinary(ZCBinaryFile& stream) const {
    WriteBinaryPlistFile(stream, entries_);
    return true;
}

}  // namespace ZOR
