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
    ZOR::gPlist parsed;
    bool ok = false;
    try {
        ok = size > 0 && parsed.LoadMemory(bytes, static_cast<size_t>(size));
        loadError_ = ok ? std::string() : std::string("empty ") + resourceName;
    } catch (const PlistError& error) {
        loadError_ = std::string(resourceName) + ": " + error.what();
    }
    gResourceManager->Release(bytes);
    if (!ok) return false;
    all_ = parsed;
    return editionName == nullptr ? true : Select(editionName);
}

bool ZCEditions::Select(const char* editionName) {
    if (editionName == nullptr) return false;
    const ZOR::gAny* edition = all_.Find(editionName);
    if (edition == nullptr || edition->As<PlistDict>() == nullptr) return false;
    selected_ = all_.GetDict(editionName);
    return true;
}
