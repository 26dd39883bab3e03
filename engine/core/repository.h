#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/resource_entry.h"

// One mounted repository: a folder or a zip archive under the resource folder
// and the files found in it, by file name (byte-wise order). Owned by the
// resource manager, which owns the entries through it.
struct ZCRepository {
    using EntryMap = std::map<std::string, std::unique_ptr<ZCResourceEntry>>;

    std::string name;  // the path relative to the resource folder, as mounted
    EntryMap entries;
    bool unloadRequested = false;

    // The entry of that exact file name, or null.
    ZCResourceEntry* Find(const std::string& fileName) const;
};
