#include "engine/core/resource_entry.h"

ZCResourceEntry* ZCResourceEntry::Create(const char* name) {
    auto* entry = new ZCResourceEntry;
    if (name != nullptr) entry->name = name;
    return entry;
}
