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
    // A sound's encoded bytes: the sound in `data` decodes from them while it
    // lives, so they are freed only after the sound is destroyed.
    char* encodedBytes = nullptr;

    // A new entry on the heap with that name and everything else empty or zero.
    static ZCResourceEntry* Create(const char* name);

    // One use less; true when the count dropped below 1.
    bool Release();

    // Marks the entry for deletion once it is unloaded; true when it holds
    // nothing (so it may go at once).
    bool MarkReleasePending();

    // Frees what the entry holds, by kind (a texture goes back to the
    // renderer, a sound is taken out of the sound system and destroyed before
    // its bytes are freed), and clears size, data, use count, kind and the
    // loaded flag. Nothing happens, and the answer is false, while the use
    // count is above 0; otherwise true, also when nothing was held.
    bool Unload();

    // At the end of the manager's life: frees what the entry holds whatever
    // its use count, except a texture, which the renderer frees with itself.
    void FreeAtExit();

    // The bytes of file content in `data`, without the trailing 0.
    int32_t GetContentSize() const { return sizeCountsTerminator ? size - 1 : size; }
};
