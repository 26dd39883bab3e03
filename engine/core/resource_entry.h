#pragma once

#include <cstdint>
#include <string>

// What a resource entry holds in `data`.
enum : int32_t {
    RESOURCE_NONE = 0,
    RESOURCE_FILE_DATA = 1,  // bytes just read from the file
    RESOURCE_TEXTURE = 2,
    RESOURCE_SOUND = 3,
    RESOURCE_XML = 4,
    RESOURCE_DATA = 5,  // bytes handed out to callers
};

// One resource file known to the resource manager.
//
// Sizes of bytes read by ZCFileSystem::LoadResourceFile: the bytes are always
// followed by one 0 byte. For a file read from a folder `size` counts that 0
// (a 5-byte file has size 6); for a zip entry it does not (a 1000-byte entry
// has size 1000). Anything that parses binary data (a property list, an
// image, a sound) must take its length from GetContentSize(), which is the
// file's own byte count in both cases.
struct ZCResourceEntry {
    std::string name;            // plain file name, or the full inner path in a zip archive
    std::string repositoryName;  // path relative to the resource folder; empty for the main one
    std::string password;        // archive password at mount time; a secret: never log or print it
    int32_t size = 0;
    void* data = nullptr;  // raw bytes, texture, sound or XML document, by kind
    int32_t useCount = 0;
    int32_t kind = RESOURCE_NONE;
    bool loaded = false;
    bool releasePending = false;
    bool sizeCountsTerminator = false;  // set when `size` includes the trailing 0

    // A new entry on the heap with that name and everything else empty or zero.
    static ZCResourceEntry* Create(const char* name);

    // The bytes of file content in `data`, without the trailing 0.
    int32_t GetContentSize() const { return sizeCountsTerminator ? size - 1 : size; }
};
