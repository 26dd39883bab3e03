/*
 * Counts the uses of what one entry holds, frees it by kind and resets the entry to empty. Unload
 * and FreeAtExit both free first and clear second, because the free is chosen by the kind and data
 * that the clearing wipes. Releasing only lowers the count; the memory goes when a later Unload
 * finds it at 0 or below.
 */
#include "engine/core/resource_entry.h"

#include <pugixml.hpp>

#include "engine/core/file_system.h"
#include "engine/core/resource_converters.h"

namespace {

void DestroySound(ZCResourceEntry& entry) {
    if (gResourceConverters.destroySound != nullptr)
        gResourceConverters.destroySound(static_cast<ZCSound*>(entry.data));
    // Allocated by ZCFileSystem::LoadResourceFile as new char[].
    delete[] entry.encodedBytes;
    entry.encodedBytes = nullptr;
}

// An entry of kind RESOURCE_NONE falls through to the default case, so unloading an empty entry is
// harmless.
void FreeHeldObject(ZCResourceEntry& entry, bool withTexture) {
    switch (entry.kind) {
        case RESOURCE_TEXTURE:
            if (withTexture && gResourceConverters.releaseTexture != nullptr)
                gResourceConverters.releaseTexture(static_cast<ZCTexture*>(entry.data));
            break;
        case RESOURCE_SOUND:
            DestroySound(entry);
            break;
        case RESOURCE_XML:
            delete static_cast<pugi::xml_document*>(entry.data);
            break;
        case RESOURCE_FILE_DATA:
        case RESOURCE_DATA:
            ZCFileSystem::FreeResourceData(entry);
            break;
        default:
            break;
    }
}

// Leaves releasePending as it is, because PurgeUnused reads it after Unload to decide whether the
// entry is erased.
void ClearHeld(ZCResourceEntry& entry) {
    entry.size = 0;
    entry.data = nullptr;
    entry.useCount = 0;
    entry.kind = RESOURCE_NONE;
    entry.loaded = false;
    entry.sizeCountsTerminator = false;
}

}  // namespace

ZCResourceEntry* ZCResourceEntry::Create(const char* name) {
    auto* entry = new ZCResourceEntry;
    if (name != nullptr) entry->name = name;
    return entry;
}

bool ZCResourceEntry::Release() {
    --useCount;
    return useCount < 1;
}

bool ZCResourceEntry::MarkReleasePending() {
    releasePending = true;
    return !loaded;
}

bool ZCResourceEntry::Unload() {
    if (useCount > 0) return false;
    FreeHeldObject(*this, true);
    ClearHeld(*this);
    return true;
}

void ZCResourceEntry::FreeAtExit() {
    FreeHeldObject(*this, false);
    ClearHeld(*this);
}
