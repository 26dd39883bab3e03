/*
 * Finds resource files by name, turns them into bytes, textures, sounds or XML documents on first
 * request, and counts their users. A getter resolves the name to an entry, makes sure the entry
 * can take the kind asked for, runs the matching Load method and raises the count. Releases only
 * lower the count; memory is freed by a clean-up, or when an idle entry is asked for as another
 * kind. A folder or archive must be scanned or mounted before its names resolve. One re-entrant
 * lock guards the shared maps, so methods that hold it can call each other.
 */
#include "engine/core/resource_manager.h"

#include <pugixml.hpp>

#include <deque>

#include "engine/core/engine_error.h"
#include "engine/core/file_system.h"
#include "engine/core/resource_converters.h"
#include "engine/core/result_codes.h"
#include "engine/core/string_utils.h"

ZCResourceManager* gResourceManager = nullptr;

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

ZCResourceEntry* FindIn(const ZCResourceManager::EntryMap& map, const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}

// Compares addresses one entry at a time, since the maps are ordered by name. The pointer must not
// be null: an entry that holds nothing has null data and would match.
ZCResourceEntry* FindDataIn(const ZCResourceManager::EntryMap& map, const void* data) {
    for (const auto& item : map) {
        if (item.second->data == data) return item.second.get();
    }
    return nullptr;
}

// Null until the platform layer has filled the table, so GetTexture can answer null before then.
ZCTexture* DefaultTexture() {
    return gResourceConverters.defaultTexture != nullptr ? gResourceConverters.defaultTexture()
                                                         : nullptr;
}

// Reads the entry's file; the bytes are the entry's, kind RESOURCE_FILE_DATA.
bool ReadFile(ZCResourceEntry& entry) {
    return ZCFileSystem::Instance()->LoadResourceFile(entry) == ZOR::RESULT_OK;
}

// Sets kind together with data because the kind later selects how the object is freed; a mismatch
// would free it as the wrong type.
void MarkLoaded(ZCResourceEntry& entry, int32_t kind, void* object) {
    entry.data = object;
    entry.kind = kind;
    entry.loaded = true;
}

}  // namespace

// Takes no lock, so other threads must have stopped using the manager. Retired entries are in
// neither the main map nor a repository and need their own pass.
ZCResourceManager::~ZCResourceManager() {
    for (auto& item : main_) item.second->FreeAtExit();
    for (auto& repository : repositories_) {
        for (auto& item : repository->entries) item.second->FreeAtExit();
    }
    for (auto& entry : retired_) entry->FreeAtExit();
}

void ZCResourceManager::SetArchivePassword(const std::string& password) {
    Guard guard(lock_);
    archivePassword_ = password;
}

int ZCResourceManager::Load(const char* name) {
    if (name == nullptr) return ZOR::RESULT_ERROR;
    if (*name == '\0') return ScanMainFolder() ? 1 : 0;
    return MountRepository(name);
}

bool ZCResourceManager::ScanMainFolder() {
    Guard guard(lock_);
    std::deque<std::string> names;
    ZCFileSystem::ListFolder(ZCFileSystem::Instance()->GetResourceFolder(), names, 0, "*");
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        // FindEntry also searches the mounted repositories, so a name that one of them holds gets
        // no main entry. A name already in the main map keeps its entry, with its object and use
        // count.
        if (FindEntry(*name) == nullptr) main_[*name].reset(ZCResourceEntry::Create(name->c_str()));
    }
    // Reached with an empty map only when every listed file was already known from a mounted
    // repository.
    if (!names.empty() && main_.empty()) ReportEngineError("Main repository is empty");
    return !names.empty();
}

int ZCResourceManager::MountRepository(const char* name) {
    if (name == nullptr) return ZOR::RESULT_ERROR;
    Guard guard(lock_);
    const std::string path = ZCFileSystem::Instance()->GetResourceFolder() + name;
    const int kind = ZCFileSystem::GetPathKind(path);
    if (kind == PATH_MISSING) return ZOR::RESULT_ERROR;
    std::deque<std::string> names;
    // Any plain file is listed as a zip archive; whatever else exists at the path is listed as a
    // folder.
    if (kind == PATH_FILE) {
        ZCFileSystem::ListZipEntries(path, names);
    } else {
        ZCFileSystem::ListFolder(path, names, 0, "*");
    }
    if (names.empty()) return ZOR::RESULT_ERROR;

    ZCRepository* repository = FindRepository(name);
    // With 12 entries and 13 listed names the mount goes on and refills the same repository, which
    // keeps its place in the search order and any entries that are no longer listed.
    if (repository != nullptr && repository->entries.size() == names.size()) return RESULT_SKIPPED;
    if (repository == nullptr) {
        repositories_.push_back(std::make_unique<ZCRepository>());
        repository = repositories_.back().get();
        repository->name = name;
    }
    for (auto fileName = names.rbegin(); fileName != names.rend(); ++fileName)
        PutFreshEntry(*repository, *fileName);
    return ZOR::RESULT_OK;
}

void ZCResourceManager::PutFreshEntry(ZCRepository& repository, const std::string& fileName) {
    // A new file name creates a null slot here, which is why the pointer is tested before its
    // fields are read.
    std::unique_ptr<ZCResourceEntry>& slot = repository.entries[fileName];
    // An entry that holds an object may still be in use: it stays alive,
    // reachable by its object, until a clean-up finds it unused.
    if (slot && (slot->loaded || slot->data != nullptr)) retired_.push_back(std::move(slot));
    // Deletes an old entry that held nothing, so an entry pointer kept from an earlier Lookup does
    // not survive a remount.
    slot.reset(ZCResourceEntry::Create(fileName.c_str()));
    slot->repositoryName = repository.name;
    slot->password = archivePassword_;
}

bool ZCResourceManager::Unload(const char* name) {
    if (name == nullptr) return true;
    if (*name == '\0') return PurgeMain();
    return UnloadRepository(name);
}

bool ZCResourceManager::PurgeMain() {
    Guard guard(lock_);
    for (auto item = main_.begin(); item != main_.end();) {
        // The answer depends on the loaded flag, not on the use count: a loaded entry with no
        // users stays, marked, until PurgeUnused frees and erases it.
        if (item->second->MarkReleasePending()) {
            item = main_.erase(item);
        } else {
            ++item;
        }
    }
    return main_.empty();
}

bool ZCResourceManager::UnloadRepository(const char* name) {
    if (name == nullptr) return true;
    Guard guard(lock_);
    const auto position = RepositoryPosition(name);
    if (position == repositories_.end()) return true;
    ZCRepository& repository = **position;
    repository.unloadRequested = true;
    for (auto& item : repository.entries) {
        // A loaded entry keeps the whole repository mounted.
        if (!item.second->MarkReleasePending()) return true;
    }
    repositories_.erase(position);
    return true;
}

ZCResourceEntry* ZCResourceManager::Lookup(const char* name) {
    if (name == nullptr || *name == '\0') return nullptr;
    // For "ui logo.png" the parts are "ui" and "logo.png". Once a repository "ui" exists its
    // answer is final, even when it is null.
    const std::deque<std::string> parts = SplitString(name, ' ', true);
    if (parts.empty() || parts.size() > 2) return nullptr;
    Guard guard(lock_);
    if (parts.size() == 1) return FindEntry(name);
    if (ZCRepository* repository = FindRepository(parts[0])) return repository->Find(parts[1]);
    // No repository has the first part as its name, so the blank may belong to the file name:
    // "main menu.png" is then searched whole.
    return FindEntry(name);
}

ZCResourceEntry* ZCResourceManager::FindEntry(const std::string& fileName) {
    Guard guard(lock_);
    if (ZCResourceEntry* entry = FindIn(main_, fileName)) return entry;
    for (const auto& repository : repositories_) {
        if (ZCResourceEntry* entry = repository->Find(fileName)) return entry;
    }
    return nullptr;
}

ZCRepository* ZCResourceManager::FindRepository(const std::string& name) {
    Guard guard(lock_);
    const auto position = RepositoryPosition(name);
    return position == repositories_.end() ? nullptr : position->get();
}

// Takes no lock itself. Callers hold it for as long as they use the iterator, since mounting or
// removing a repository can invalidate it.
std::vector<std::unique_ptr<ZCRepository>>::iterator ZCResourceManager::RepositoryPosition(
    const std::string& name) {
    auto position = repositories_.begin();
    while (position != repositories_.end() && (*position)->name != name) ++position;
    return position;
}

ZCResourceEntry* ZCResourceManager::FindByData(const void* data) {
    // Entries that hold nothing have null data, so a null pointer would otherwise find an
    // unrelated entry.
    if (data == nullptr) return nullptr;
    Guard guard(lock_);
    if (ZCResourceEntry* entry = FindDataIn(main_, data)) return entry;
    for (const auto& repository : repositories_) {
        if (ZCResourceEntry* entry = FindDataIn(repository->entries, data)) return entry;
    }
    for (const auto& entry : retired_) {
        if (entry->data == data) return entry.get();
    }
    return nullptr;
}

// Takes no lock: the getter must hold it from here until it has raised the use count, or a
// clean-up on another thread could free the object in between. A texture entry with count 0 asked
// for as XML is unloaded and read again; with count 1 the answer is null and the texture stays.
ZCResourceEntry* ZCResourceManager::EntryForKind(const char* name, int32_t kind) {
    ZCResourceEntry* entry = Lookup(name);
    if (entry == nullptr) return nullptr;
    // An entry holds one object at a time. One that holds another kind is
    // converted anew only when nobody uses it; the object in use is never
    // overwritten.
    if (entry->loaded && entry->kind != kind && !entry->Unload()) return nullptr;
    return entry;
}

uint8_t* ZCResourceManager::GetData(const char* name) {
    Guard guard(lock_);
    ZCResourceEntry* entry = EntryForKind(name, RESOURCE_DATA);
    uint8_t* bytes = entry != nullptr ? LoadData(*entry) : nullptr;
    // Counted only after the load succeeded, so a caller that got null has nothing to release.
    if (bytes != nullptr) ++entry->useCount;
    return bytes;
}

ZCTexture* ZCResourceManager::GetTexture(const char* name) {
    Guard guard(lock_);
    ZCResourceEntry* entry = EntryForKind(name, RESOURCE_TEXTURE);
    ZCTexture* texture = entry != nullptr ? LoadTexture(*entry) : nullptr;
    // Leaves before the count is raised, so a failed load adds no use to the entry.
    if (texture == nullptr) return DefaultTexture();
    ++entry->useCount;
    return texture;
}

// The buffer count and the whole flag matter only when the sound is first created; later callers
// share that sound and their values are ignored.
ZCSound* ZCResourceManager::GetSound(const char* name, int cntBuffers, bool whole) {
    Guard guard(lock_);
    ZCResourceEntry* entry = EntryForKind(name, RESOURCE_SOUND);
    ZCSound* sound = entry != nullptr ? LoadSound(*entry, cntBuffers, whole) : nullptr;
    if (sound != nullptr) ++entry->useCount;
    return sound;
}

pugi::xml_document* ZCResourceManager::GetXml(const char* name) {
    Guard guard(lock_);
    ZCResourceEntry* entry = EntryForKind(name, RESOURCE_XML);
    pugi::xml_document* document = entry != nullptr ? LoadXml(*entry) : nullptr;
    if (document != nullptr) ++entry->useCount;
    return document;
}

// Counts against the entry that the name finds now. After a remount that is the fresh entry, so an
// object handed out earlier has to be released by its pointer.
bool ZCResourceManager::Release(const char* name) {
    Guard guard(lock_);
    ZCResourceEntry* entry = Lookup(name);
    return entry != nullptr && entry->Release();
}

int ZCResourceManager::Release(const void* data) {
    Guard guard(lock_);
    ZCResourceEntry* entry = FindByData(data);
    return entry != nullptr && entry->Release() ? 1 : 0;
}

bool ZCResourceManager::ReleaseTexture(ZCTexture* texture) {
    // Many names can share the default texture, so its pointer does not tell which entry a release
    // would belong to.
    if (texture == nullptr || texture == DefaultTexture()) return false;
    return Release(static_cast<const void*>(texture)) == 1;
}

int ZCResourceManager::Cleanup() {
    Guard guard(lock_);
    int count = 0;
    for (auto position = repositories_.begin(); position != repositories_.end();) {
        ZCRepository& repository = **position;
        // Unload also answers true for an entry that held nothing, so three idle entries and one
        // in use add 3.
        for (auto& item : repository.entries) count += item.second->Unload() ? 1 : 0;
        if (repository.unloadRequested && repository.entries.empty()) {
            position = repositories_.erase(position);
        } else {
            ++position;
        }
    }
    count += UnloadRetired();
    return count + PurgeUnused();
}

// The caller holds the lock. Unload has to come before the erase, because deleting an entry does
// not free the object it points to.
int ZCResourceManager::UnloadRetired() {
    int count = 0;
    for (auto position = retired_.begin(); position != retired_.end();) {
        if ((*position)->Unload()) {
            ++count;
            position = retired_.erase(position);
        } else {
            ++position;
        }
    }
    return count;
}

int ZCResourceManager::PurgeUnused() {
    Guard guard(lock_);
    int count = 0;
    for (auto item = main_.begin(); item != main_.end();) {
        const bool unloaded = item->second->Unload();
        count += unloaded ? 1 : 0;
        // An unmarked entry stays in the map, empty, so that its file can be loaded again by name.
        if (unloaded && item->second->releasePending) {
            item = main_.erase(item);
        } else {
            ++item;
        }
    }
    return count;
}

uint8_t* ZCResourceManager::LoadData(ZCResourceEntry& entry) {
    Guard guard(lock_);
    if (entry.loaded && entry.kind == RESOURCE_DATA) return static_cast<uint8_t*>(entry.data);
    if (!ReadFile(entry)) {
        ReportEngineError("Cant load res ");
        return nullptr;
    }
    // The bytes themselves are the object. Changing the kind from RESOURCE_FILE_DATA to
    // RESOURCE_DATA and setting the loaded flag lets later calls reuse them without another read.
    MarkLoaded(entry, RESOURCE_DATA, entry.data);
    return static_cast<uint8_t*>(entry.data);
}

ZCTexture* ZCResourceManager::LoadTexture(ZCResourceEntry& entry) {
    Guard guard(lock_);
    if (entry.loaded && entry.kind == RESOURCE_TEXTURE) return static_cast<ZCTexture*>(entry.data);
    if (!ReadFile(entry)) return nullptr;
    ZCTexture* texture = nullptr;
    if (gResourceConverters.createTexture != nullptr) {
        texture = gResourceConverters.createTexture(
            entry.data, static_cast<size_t>(entry.GetContentSize()), "unnamed");
    }
    // Must come before MarkLoaded, which overwrites entry.data, the only pointer to the encoded
    // bytes. It also runs when no texture was made.
    ZCFileSystem::FreeResourceData(entry);
    if (texture != nullptr) MarkLoaded(entry, RESOURCE_TEXTURE, texture);
    return texture;
}

ZCSound* ZCResourceManager::LoadSound(ZCResourceEntry& entry, int cntBuffers, bool whole) {
    Guard guard(lock_);
    if (entry.loaded && entry.kind == RESOURCE_SOUND) return static_cast<ZCSound*>(entry.data);
    if (!ReadFile(entry)) return nullptr;
    ZCSound* sound = nullptr;
    if (gResourceConverters.createSound != nullptr) {
        sound = gResourceConverters.createSound(static_cast<const char*>(entry.data),
                                                entry.GetContentSize(), cntBuffers, whole);
    }
    // The entry stays unloaded after a failure, so the next request reads the file and tries
    // again.
    if (sound == nullptr) {
        ZCFileSystem::FreeResourceData(entry);
        return nullptr;
    }
    // The sound decodes from the bytes for as long as it lives.
    entry.encodedBytes = static_cast<char*>(entry.data);
    // From here data points to the sound and encodedBytes to the file's bytes; DestroySound relies
    // on both to end the sound before its bytes.
    MarkLoaded(entry, RESOURCE_SOUND, sound);
    return sound;
}

pugi::xml_document* ZCResourceManager::LoadXml(ZCResourceEntry& entry) {
    Guard guard(lock_);
    if (entry.loaded && entry.kind == RESOURCE_XML) return static_cast<pugi::xml_document*>(entry.data);
    if (!ReadFile(entry)) return nullptr;
    // Held by a unique_ptr so that a failed parse deletes the document on return.
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result parsed =
        document->load_buffer(entry.data, static_cast<size_t>(entry.GetContentSize()),
                              pugi::parse_default, pugi::encoding_auto);
    // load_buffer parses its own copy of the bytes, so they can go before the document is used.
    ZCFileSystem::FreeResourceData(entry);
    if (!parsed) return nullptr;
    // Ownership passes to the entry, and FreeHeldObject later deletes the document by its kind.
    MarkLoaded(entry, RESOURCE_XML, document.release());
    // Starts the new document at no uses, whatever count the entry had before; GetXml then raises
    // it to 1.
    entry.useCount = 0;
    return static_cast<pugi::xml_document*>(entry.data);
}
