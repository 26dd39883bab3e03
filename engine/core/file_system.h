#pragma once

#include <deque>
#include <string>

#include "engine/core/file_bytes.h"

struct ZCResourceEntry;

// What is at a path.
enum : int {
    PATH_MISSING = 0,
    PATH_FILE = 1,
    PATH_FOLDER = 2,
};

// The engine's access to the file system: the program folder, the resource
// folder under it (the root of every resource path) and the user's
// application-data folder; listing folders and zip archives; reading one
// resource file whole into memory. Everything runs on the calling thread and
// nothing is locked.
//
// Paths are 8-bit (UTF-8) texts with "/" separators. The folder texts and
// CreateFolderPath turn "\" into "/", so folder paths written either way work.
class ZCFileSystem {
public:
    // The one instance, set up on first use: the program folder is the
    // current directory then, the resource folder its "Resources" sub-folder,
    // created when missing (a failure writes "Cant create "Resources"directory"
    // into EngineErrorText and fires OnError), and the resource folder becomes
    // the current directory, so later relative paths start there.
    static ZCFileSystem* Instance();

    // Makes the folder of the running executable the current directory. The
    // game's entry calls it before anything else, so that the program folder
    // is the executable's own wherever the game was started from.
    static bool ChangeToExecutableFolder();

    // The program folder, ending in "/".
    const std::string& GetAppFolder() const { return appFolder_; }
    // The resource folder: the program folder followed by "Resources/".
    const std::string& GetResourceFolder() const { return resourceFolder_; }

    // $XDG_DATA_HOME (when it is an absolute path), else $HOME/.local/share,
    // without a trailing "/", in a static buffer that the next call reuses;
    // null when neither is known.
    static const char* GetAppDataFolder();

    // The process's current directory, stored as the current-folder text.
    const std::string& QueryCurrentFolder();

    // Creates every missing folder along the path. True when the whole path
    // is a folder afterwards, so a caller never goes on to write into a
    // folder that is not there.
    static bool CreateFolderPath(const std::string& path);

    // PATH_FOLDER, PATH_FILE (anything else that exists) or PATH_MISSING.
    static int GetPathKind(const std::string& path);

    // Whether the file begins like a zip archive ("PK", 3).
    static bool SniffFileType(const std::string& path);

    // Appends the names in the folder matching the mask ("*" for all, else
    // an extension such as "png"): regular files for mode 0, folders for
    // mode 1, nothing for any other mode; never "." or "..", in the order the
    // file system gives them.
    static void ListFolder(const std::string& folder, std::deque<std::string>& names, int mode,
                           const std::string& mask);

    // Appends the full inner names of all entries of a zip archive, in
    // archive order; nothing when the file cannot be opened as one.
    static void ListZipEntries(const std::string& path, std::deque<std::string>& names);

    // Reads the entry's file whole into memory: from resource folder +
    // repository name + "/" + name when the repository is a folder, else the
    // entry of that name in the repository's zip archive (with the entry's
    // password for an encrypted entry). On success the entry holds the bytes
    // with kind RESOURCE_FILE_DATA (see ZCResourceEntry for what `size`
    // counts) and the answer is 1. Failures leave the entry as it was:
    // -1 nothing at the repository path, an archive that cannot be opened, or
    // an entry that is absent or cannot be opened; RESULT_MISSING (-108) a
    // folder file that cannot be opened; RESULT_CONSUMED (-109) a short read,
    // a broken or lying compressed block, a wrong password or a CRC mismatch.
    int LoadResourceFile(ZCResourceEntry& entry);

    // Frees the bytes of an entry of kind RESOURCE_FILE_DATA or RESOURCE_DATA
    // and sets its kind to RESOURCE_NONE (data null, size 0); other kinds are
    // left alone. Bytes from LoadResourceFile must be freed only here.
    static void FreeResourceData(ZCResourceEntry& entry);

    // The two ways LoadResourceFile reads, for tools that must read exactly as
    // the engine does. A data file (plain or "zorlzo"): 1, RESULT_MISSING or
    // RESULT_CONSUMED. An archive entry: 1, -1 or RESULT_CONSUMED.
    static int ReadDataFile(const std::string& path, ZSFileBytes& bytes);
    static int ReadArchiveEntry(const std::string& archivePath, const std::string& name,
                                const std::string& password, ZSFileBytes& bytes);

    ZCFileSystem(const ZCFileSystem&) = delete;
    ZCFileSystem& operator=(const ZCFileSystem&) = delete;

private:
    ZCFileSystem();

    std::string appFolder_;
    std::string resourceFolder_;
    std::string currentFolder_;
};
