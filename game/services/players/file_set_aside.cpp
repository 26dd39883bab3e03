/*
 * Renames an unusable file to a time-stamped name beside it. SetFileAside builds that name from
 * the current UTC second and tries it, then numbered variants, through RenameNoReplace, which
 * answers 0 or an errno value. Only EEXIST leads to another try; any other error ends the search
 * and its text goes to the caller.
 */
#include "game/services/players/file_set_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A rename that never replaces: RENAME_NOREPLACE where the file system
// knows it, else a hard link (which refuses an existing name) and unlink.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    unlink(from.c_str());
    return 0;
}

}  // namespace

std::string SetFileAside(const std::string& path, std::string& error) {
    const std::string base = path + ".damaged-" + UtcStamp();
    for (int n = 1; n <= 1000; ++n) {
        // n = 1 gives the bare stamp, n = 2 appends "-2", and the last try appends "-1000".
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        const int result = RenameNoReplace(path, target);
        if (result == 0) return target;
        if (result != EEXIST) {
            error = std::strerror(result);
            return std::string();
        }
    }
    error = "too many set-aside files";
    return std::string();
}
