/*
 * Finds the program and resource folders, lists folders and archives, and reads resource files
 * whole into memory. The first Instance() call takes the current directory as the program folder
 * and then moves the process into Resources, so ChangeToExecutableFolder has to run before it to
 * have an effect on the stored folders. LoadResourceFile looks at what stands at the repository
 * path: a folder leads to ReadDataFile, a file to ReadArchiveEntry. Both fill a ZSFileBytes, whose
 * buffer passes to the entry only on success and stays there until FreeResourceData.
 */
#include "engine/core/file_system.h"

#include <fnmatch.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/data_file.h"
#include "engine/core/engine_error.h"
#include "engine/core/resource_entry.h"
#include "engine/core/result_codes.h"
#include "engine/core/string_utils.h"
#include "engine/core/zip_archive.h"

namespace fs = std::filesystem;

namespace {

std::string WithForwardSlashes(std::string path) {
    ReplaceAll(path, '\\', "/");
    return path;
}

// The path without trailing "/", so that appending "/" never doubles one
// (the root becomes empty).
std::string WithoutTrailingSlash(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

// The current directory, "\" turned into "/".
std::string CurrentDirectoryText() {
    std::error_code error;
    return WithForwardSlashes(fs::current_path(error).string());
}

// The mask "png" becomes the pattern "*.png", matched case-sensitively, so "A.PNG" is skipped. "*"
// is answered first because "*.*" would leave out names without a dot.
bool MatchesMask(const std::string& name, const std::string& mask) {
    if (mask == "*") return true;
    return fnmatch(("*." + mask).c_str(), name.c_str(), 0) == 0;
}

bool IsListed(const fs::directory_entry& entry, int mode) {
    std::error_code error;
    if (mode == 0) return entry.is_regular_file(error);
    return entry.is_directory(error);
}

}  // namespace

ZCFileSystem* ZCFileSystem::Instance() {
    static ZCFileSystem instance;
    return &instance;
}

ZCFileSystem::ZCFileSystem() {
    const std::string current = WithoutTrailingSlash(CurrentDirectoryText());
    appFolder_ = current + "/";
    resourceFolder_ = current + "/Resources/";
    if (GetPathKind(resourceFolder_) != PATH_FOLDER && !CreateFolderPath(resourceFolder_))
        ReportEngineError("Cant create \"Resources\"directory");
    std::error_code error;
    fs::current_path(resourceFolder_, error);
    // When the change fails the process is still in the program folder, so that is what gets
    // recorded.
    currentFolder_ = error ? appFolder_ : resourceFolder_;
}

bool ZCFileSystem::ChangeToExecutableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return false;
    fs::current_path(executable.parent_path(), error);
    return !error;
}

const char* ZCFileSystem::GetAppDataFolder() {
    static std::string folder;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        folder = WithoutTrailingSlash(dataHome);
        // A dataHome of "/" was stripped to nothing, and an empty text would no longer name the
        // root.
        if (folder.empty()) folder = "/";
    } else if (home != nullptr && home[0] != '\0') {
        folder = WithoutTrailingSlash(home) + "/.local/share";
    } else {
        return nullptr;
    }
    return folder.c_str();
}

const std::string& ZCFileSystem::QueryCurrentFolder() {
    currentFolder_ = CurrentDirectoryText();
    return currentFolder_;
}

bool ZCFileSystem::CreateFolderPath(const std::string& path) {
    const std::string text = WithForwardSlashes(path);
    if (text.empty()) return false;
    // Each prefix keeps its separator: "/home/", "/home/user/", ...
    std::string prefix;
    std::error_code error;
    for (const std::string& part : SplitString(text, '/', false)) {
        prefix += part;
        if (!fs::exists(prefix, error)) fs::create_directory(prefix, error);
    }
    // Errors along the way are ignored and only this check decides, so a folder that another
    // process made in the meantime still counts as success.
    return fs::is_directory(text, error);
}

int ZCFileSystem::GetPathKind(const std::string& path) {
    std::error_code error;
    // Follows symbolic links: a link to a folder answers PATH_FOLDER, and a dangling link
    // PATH_MISSING.
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::directory) return PATH_FOLDER;
    if (fs::exists(status)) return PATH_FILE;
    return PATH_MISSING;
}

bool ZCFileSystem::SniffFileType(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    unsigned char start[3] = {0, 0, 0};
    const size_t got = std::fread(start, 1, sizeof start, file);
    std::fclose(file);
    return got == sizeof start && start[0] == 0x50 && start[1] == 0x4B && start[2] == 0x03;
}

void ZCFileSystem::ListFolder(const std::string& folder, std::deque<std::string>& names, int mode,
                              const std::string& mask) {
    if (mode != 0 && mode != 1) return;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // increment(error) reports a failure without throwing, which ends the loop; names found so far
    // stay in the list.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name == "." || name == ".." || !MatchesMask(name, mask)) continue;
        if (IsListed(*it, mode)) names.push_back(name);
    }
}

void ZCFileSystem::ListZipEntries(const std::string& path, std::deque<std::string>& names) {
    ZCZipArchive archive;
    if (archive.Open(path)) archive.ListEntries(names);
}

int ZCFileSystem::ReadDataFile(const std::string& path, ZSFileBytes& bytes) {
    bytes = ZSFileBytes();
    ZCDataFile file;
    if (!file.Open(path.c_str())) return RESULT_MISSING;
    // The size is tested before anything is allocated: a compressed file of 110 bytes has a
    // 100-byte block, so a header declaring more than 25600 bytes is refused here.
    if (!file.IsContentSizePossible() || !bytes.Allocate(file.GetContentSize()))
        return RESULT_CONSUMED;
    if (!file.Read(bytes.data.get(), bytes.size)) {
        // A failed read may have filled part of the buffer, so the caller gets an empty one
        // instead.
        bytes = ZSFileBytes();
        return RESULT_CONSUMED;
    }
    return ZOR::RESULT_OK;
}

int ZCFileSystem::ReadArchiveEntry(const std::string& archivePath, const std::string& name,
                                   const std::string& password, ZSFileBytes& bytes) {
    bytes = ZSFileBytes();
    ZCZipArchive archive;
    if (!archive.Open(archivePath)) return ZOR::RESULT_ERROR;
    return archive.ReadEntry(name, password, bytes);
}

int ZCFileSystem::LoadResourceFile(ZCResourceEntry& entry) {
    const std::string repository = resourceFolder_ + entry.repositoryName;
    const int kind = GetPathKind(repository);
    if (kind == PATH_MISSING) return ZOR::RESULT_ERROR;

    ZSFileBytes bytes;
    const bool fromFolder = kind == PATH_FOLDER;
    const int result = fromFolder
                           ? ReadDataFile(repository + "/" + entry.name, bytes)
                           : ReadArchiveEntry(repository, entry.name, entry.password, bytes);
    if (result != ZOR::RESULT_OK) return result;

    // A folder file's size counts its trailing 0, a zip entry's does not.
    entry.sizeCountsTerminator = fromFolder;
    // Content of 10 bytes gives 11 from a folder and 10 from an archive. kMaxSize is INT32_MAX -
    // 1, so a folder file's extra 1 still fits in int32_t.
    entry.size = static_cast<int32_t>(bytes.size + (fromFolder ? 1 : 0));
    // Release() sets bytes.size to 0, so entry.size has to be taken before it.
    entry.data = bytes.Release();
    entry.kind = RESOURCE_FILE_DATA;
    return ZOR::RESULT_OK;
}

void ZCFileSystem::FreeResourceData(ZCResourceEntry& entry) {
    // The kind tells whether data is a char array to delete here; resetting it to RESOURCE_NONE
    // below makes a second call do nothing.
    if (entry.kind != RESOURCE_FILE_DATA && entry.kind != RESOURCE_DATA) return;
    delete[] static_cast<char*>(entry.data);
    entry.data = nullptr;
    entry.size = 0;
    entry.sizeCountsTerminator = false;
    entry.kind = RESOURCE_NONE;
}
