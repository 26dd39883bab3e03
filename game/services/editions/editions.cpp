/*
 * Parses the editions resource and keeps two lists: all editions and a copy of the selected one.
 * Load fetches the bytes and hands them to LoadMemory, which parses them and calls Select when a
 * name is given.
 */
#include "game/services/editions/editions.h"

#include "engine/core/resource_manager.h"

bool ZCEditions::Load(const char* resourceName, const char* editionName) {
    if (resourceName == nullptr || gResourceManager == nullptr) {
        loadError_ = "no resource manager";
        return false;
    }
    uint8_t* bytes = gResourceManager->GetData(resourceName);
    if (bytes == nullptr) {
        loadError_ = std::string("missing ") + resourceName;
        return false;
    }
    // A folder file's size counts the 0 after its bytes; a binary list's
    // trailer sits at the very end, so the parser gets the content alone.
    const ZCResourceEntry* entry = gResourceManager->FindByData(bytes);
    const int32_t size = entry != nullptr ? entry->GetContentSize() : 0;
    const bool ok = LoadMemory(bytes, size > 0 ? static_cast<size_t>(size) : 0, editionName);
    // A failed selection leaves the error text empty, so only parse errors get the resource name
    // in front.
    if (!ok && !loadError_.empty()) loadError_ = std::string(resourceName) + ": " + loadError_;
    gResourceManager->Release(bytes);
    return ok;
}

bool ZCEditions::LoadMemory(const void* data, size_t size, const char* editionName) {
    // Parsing into a local list keeps the old editions intact when the reader throws.
    ZOR::gPlist parsed;
    try {
        parsed.LoadMemory(data, size);
    } catch (const PlistError& error) {
        loadError_ = error.what();
        return false;
    }
    loadError_.clear();
    all_ = parsed;
    // The new list is already in place here, so an unknown name returns false but leaves the
    // earlier selection beside the new editions.
    return editionName == nullptr ? true : Select(editionName);
}

bool ZCEditions::Select(const char* editionName) {
    if (editionName == nullptr) return false;
    const ZOR::gAny* edition = all_.Find(editionName);
    if (edition == nullptr || edition->As<PlistDict>() == nullptr) return false;
    selected_ = all_.GetDict(editionName);
    return true;
}
