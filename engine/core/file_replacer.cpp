#include "engine/core/file_replacer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/binary_file.h"

namespace {

// Set by tests before a save starts; an atomic because saves and the test
// that sets the hook need not share a thread.
std::atomic<ZCFileReplacer::StepHook> stepHook{nullptr};

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

ZCFileReplacer::StepHook ZCFileReplacer::SetStepHook(StepHook hook) { return stepHook.exchange(hook); }

void ZCFileReplacer::Step(const char* step) {
    const StepHook hook = stepHook.load();
    if (hook != nullptr) hook(step);
}

bool ZCFileReplacer::ReplaceWith(const std::string& path, const void* data, size_t size, std::string& error) {
    ZCFileReplacer replacer(path);
    ZCBinaryFile file;
    bool ok = replacer.Begin(file);
    if (ok) {
        file.WriteBlock(data, size);
        ok = replacer.Commit(file);
    }
    error = replacer.GetError();
    return ok;
}

ZCFileReplacer::ZCFileReplacer(std::string path) : path_(std::move(path)) {}

ZCFileReplacer::~ZCFileReplacer() { RemoveTemporary(); }

void ZCFileReplacer::RemoveTemporary() {
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
}

bool ZCFileReplacer::Fail(const std::string& what, int error) {
    error_ = what + " " + path_;
    if (error != 0) error_ += std::string(": ") + std::strerror(error);
    RemoveTemporary();
    return false;
}

bool ZCFileReplacer::Begin(ZCBinaryFile& file) {
    RemoveTemporary();
    error_.clear();
    std::string pattern = path_ + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return Fail("cannot create a temporary file for", errno);
    close(fd);
    temporary_ = name.data();
    if (!file.Open(temporary_)) return Fail("cannot open", errno);
    Step("temporary file made");
    return true;
}

bool ZCFileReplacer::Commit(ZCBinaryFile& file) {
    if (temporary_.empty() || !file.IsOpen()) return Fail("nothing to commit for", 0);
    // A write that failed earlier (a full disk, a size limit) leaves a short
    // file: it must never take the old file's place.
    if (file.WriteFailed()) {
        file.Close();
        return Fail("a write failed (disk full or file too large) for", 0);
    }
    Step("before the sync");
    errno = 0;
    if (!file.Sync()) {
        const int error = errno;
        file.Close();
        return Fail("cannot write", error);
    }
    errno = 0;
    if (!file.Close()) return Fail("cannot close", errno);
    Step("before the rename");
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) return Fail("cannot rename", errno);
    temporary_.clear();
    Step("after the rename");
    // The new name is durable only once the folder is synced; the file is in
    // place whatever this answers.
    const int folder = open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    error_.clear();
    return true;
}
