#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/repository.h"
#include "engine/core/resource_entry.h"

class ZCTexture;
class ZCSound;
namespace pugi {
class xml_document;
}

// Gives every part of the system its files by name: raw bytes, textures,
// sounds and parsed XML documents. It knows the files of the resource folder
// itself (the main repository) and of every mounted repository (a sub-folder
// or a zip archive under the resource folder), reads a file on its first use,
// converts it into the kind asked for, counts its uses, and frees data only
// when asked to clean up.
//
// A resource name is a file name alone (searched in the main repository, then
// in every repository in mount order) or a repository name, one blank and a
// file name (searched in that repository only). Failures are reported through
// EngineErrorText and OnError, never by exceptions.
//
// The loading thread mounts and fetches while the main thread fetches and
// releases: every operation holds one lock. It is re-entrant because the
// error callback, run under it, may call back in.
class ZCResourceManager {
public:
    using EntryMap = ZCRepository::EntryMap;

    ZCResourceManager() = default;
    // Deletes the maps and repositories and frees the bytes, documents and
    // sounds they still hold; textures are left to the renderer, which frees
    // them with itself.
    ~ZCResourceManager();
    ZCResourceManager(const ZCResourceManager&) = delete;
    ZCResourceManager& operator=(const ZCResourceManager&) = delete;

    // The archive password, copied into every entry of a repository mounted
    // from now on. A secret: it is never logged, shown or written out.
    void SetArchivePassword(const std::string& password);

    // Null: -1. The empty name: ScanMainFolder (1 when the folder had files,
    // else 0). Otherwise MountRepository.
    int Load(const char* name);
    // Lists the resource folder's own files into the main map; true when the
    // folder has at least one file.
    bool ScanMainFolder();
    // 1 mounted; -1 nothing at that path or no files in it; RESULT_SKIPPED
    // already mounted with as many entries as the listing has names.
    int MountRepository(const char* name);

    // Null: true. The empty name: PurgeMain. Otherwise UnloadRepository.
    bool Unload(const char* name);
    // Deletes the main entries that hold nothing and marks the others for
    // deletion once unloaded; true when the main map is empty afterwards.
    bool PurgeMain();
    // Removes the repository with its entries when none holds anything;
    // otherwise it stays mounted, its entries marked. Always true.
    bool UnloadRepository(const char* name);

    // The entry a resource name stands for, or null.
    ZCResourceEntry* Lookup(const char* name);
    // The entry of that exact file name: the main map first, then each
    // repository in mount order.
    ZCResourceEntry* FindEntry(const std::string& fileName);
    ZCRepository* FindRepository(const std::string& name);
    // The entry holding that object (or those bytes), or null.
    ZCResourceEntry* FindByData(const void* data);

    // The getters count one use on success. On failure nothing is counted:
    // GetData, GetSound and GetXml give null, GetTexture the renderer's
    // default texture.
    //
    // The file's bytes, followed by a 0 byte that the entry's content size
    // does not count. Unsigned, so that they never pass for a resource name
    // in Release.
    uint8_t* GetData(const char* name);
    ZCTexture* GetTexture(const char* name);
    ZCSound* GetSound(const char* name, int cntBuffers, bool whole);
    pugi::xml_document* GetXml(const char* name);

    // One use less of the named resource; true when the count dropped below 1.
    bool Release(const char* name);
    // One use less of the entry holding that object: 1 when the count
    // dropped to 0 or below, else 0 (also when no entry holds it).
    int Release(const void* data);
    // Nothing for the default texture (false); otherwise one use less of the
    // entry holding it, true when the count dropped to 0 or below.
    bool ReleaseTexture(ZCTexture* texture);

    // Frees what is no longer used: the data of every entry whose use count
    // is 0 or below (repositories keep their entries; marked main entries are
    // deleted). Answers the number of such entries.
    int Cleanup();
    // The main-map part of Cleanup.
    int PurgeUnused();

    // The converters behind the getters: each answers the entry's object of
    // its kind, converting the file on first use, or null.
    uint8_t* LoadData(ZCResourceEntry& entry);
    ZCTexture* LoadTexture(ZCResourceEntry& entry);
    ZCSound* LoadSound(ZCResourceEntry& entry, int cntBuffers, bool whole);
    pugi::xml_document* LoadXml(ZCResourceEntry& entry);

    // For inspection.
    const EntryMap& GetMainEntries() const { return main_; }
    size_t GetRepositoryCount() const { return repositories_.size(); }
    // Entries replaced by a remount while they still held data.
    size_t GetRetiredCount() const { return retired_.size(); }

private:
    // The entry of a getter's name, ready for conversion to `kind`, or null.
    ZCResourceEntry* EntryForKind(const char* name, int32_t kind);
    std::vector<std::unique_ptr<ZCRepository>>::iterator RepositoryPosition(const std::string& name);
    void PutFreshEntry(ZCRepository& repository, const std::string& fileName);
    int UnloadRetired();

    std::recursive_mutex lock_;
    std::string archivePassword_;
    EntryMap main_;
    std::vector<std::unique_ptr<ZCRepository>> repositories_;
    // Entries that a remount replaced while they held an object someone may
    // still use: found by FindByData, so releases still reach them, and
    // deleted by the first clean-up after their use count falls to 0.
    std::vector<std::unique_ptr<ZCResourceEntry>> retired_;
};

// The application's resource manager; null outside the application's lifetime.
extern ZCResourceManager* gResourceManager;
