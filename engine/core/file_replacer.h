#pragma once

#include <cstddef>
#include <string>

class ZCBinaryFile;

// Replaces a file whole or not at all: the new content goes into a uniquely
// named temporary file beside it, which is flushed, synced to the disk and
// closed, every write checked, and only then renamed over the file; the
// folder is synced last so that the rename itself survives a power cut. A
// kill at any moment leaves the old file or the new one, never a mix, and a
// failed write (a full disk, a file-size limit) never replaces the old file.
// A failure removes the temporary file. Used for every file the game saves.
class ZCFileReplacer {
public:
    // Called at each step with its name ("temporary file made", "before the
    // sync", "before the rename", "after the rename"); writers call Step with
    // steps of their own. For tests that stop a save half way.
    using StepHook = void (*)(const char* step);
    static StepHook SetStepHook(StepHook hook);
    static void Step(const char* step);

    // The whole replacement for content already in memory (a settings
    // document, say): false, with the reason in `error`, when any step
    // failed; the old file is then unchanged.
    static bool ReplaceWith(const std::string& path, const void* data, size_t size, std::string& error);

    explicit ZCFileReplacer(std::string path);
    // Removes the temporary file when the content was not committed.
    ~ZCFileReplacer();
    ZCFileReplacer(const ZCFileReplacer&) = delete;
    ZCFileReplacer& operator=(const ZCFileReplacer&) = delete;

    // Makes the temporary file and opens the stream on it.
    bool Begin(ZCBinaryFile& file);
    // Checks that every write of the stream succeeded, syncs and closes it,
    // renames the temporary file over the path and syncs the folder.
    bool Commit(ZCBinaryFile& file);

    const std::string& GetPath() const { return path_; }
    const std::string& GetTemporaryPath() const { return temporary_; }
    // What failed, with the system's reason; empty after a success.
    const std::string& GetError() const { return error_; }

private:
    bool Fail(const std::string& what, int error);
    void RemoveTemporary();

    std::string path_;
    std::string temporary_;
    std::string error_;
};
