/*
 * Fetches the bytes of one resource through the engine's own file system and archive classes.
 * ReadAsEngine looks at what the path is and whether an entry was named, then hands over to the
 * folder or the archive reader. Both report failure as false plus a message, and only the archive
 * reader uses the password.
 */
#include "tools/zpack/cat_command.h"

#include <fstream>
#include <iterator>

#include "engine/core/file_bytes.h"
#include "engine/core/file_system.h"
#include "engine/core/result_codes.h"
#include "engine/core/zip_archive.h"

namespace {

bool ReadFolderFile(const std::string& path, std::string& content, std::string& error) {
    ZSFileBytes bytes;
    const int result = ZCFileSystem::ReadDataFile(path, bytes);
    if (result == RESULT_MISSING) {
        error = "cannot open " + path;
    } else if (result != ZOR::RESULT_OK) {
        error = path + " is damaged: short read or broken compressed block";
    } else {
        // The length is passed along, so content with NUL bytes is copied whole.
        content.assign(bytes.data.get(), bytes.size);
        return true;
    }
    return false;
}

bool ReadEntry(const CatRequest& request, std::string& content, std::string& error) {
    ZCZipArchive archive;
    if (!archive.Open(request.path)) {
        error = request.path + " is not a zip archive";
        return false;
    }
    ZSFileBytes bytes;
    const int result = archive.ReadEntry(request.entry, request.password, bytes);
    if (result == ZOR::RESULT_OK) {
        content.assign(bytes.data.get(), bytes.size);
        return true;
    }
    // This result does not tell a bad password from damage, so the message names both.
    if (result == RESULT_CONSUMED) {
        error = "cannot read entry '" + request.entry + "' of " + request.path +
                ": wrong or missing password, or the entry is damaged";
    } else {
        error = "no readable entry '" + request.entry + "' in " + request.path;
    }
    return false;
}

}  // namespace

bool ReadAsEngine(const CatRequest& request, std::string& content, std::string& error) {
    const int kind = ZCFileSystem::GetPathKind(request.path);
    if (kind == PATH_MISSING) {
        error = "no such file or folder: " + request.path;
        return false;
    }
    if (!request.entry.empty()) {
        // Path "data" with entry "a.txt" reads "data/a.txt".
        if (kind == PATH_FOLDER) return ReadFolderFile(request.path + "/" + request.entry, content, error);
        return ReadEntry(request, content, error);
    }
    if (kind == PATH_FOLDER) {
        error = request.path + " is a folder: name a file in it";
        return false;
    }
    // Tested before reading, so that an archive without an entry gets a hint instead of being read
    // as a data file.
    if (ZCFileSystem::SniffFileType(request.path)) {
        error = request.path + " is a zip archive: name an entry";
        return false;
    }
    return ReadFolderFile(request.path, content, error);
}

bool ReadPasswordFile(const std::string& path, std::string& password) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    password.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    // The line feed has to go first to uncover a carriage return: "pw\r\n" becomes "pw", while
    // "pw\n\n" keeps one line feed.
    if (!password.empty() && password.back() == '\n') password.pop_back();
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return true;
}
