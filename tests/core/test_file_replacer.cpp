/*
 * Checks that a file is replaced as a whole or not at all. Begin opens a temporary file next to
 * the target, the caller writes through the ZCBinaryFile, and Commit syncs it and renames it over
 * the old one; ReplaceWith does the same in one call from memory. When a write fails or Commit is
 * not called, the old content stays and the temporary file goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/binary_file.h"
#include "engine/core/file_replacer.h"
#include "support/temp_folder.h"

namespace {

// Sorted because directory_iterator gives no fixed order, and the tests compare whole lists.
std::vector<std::string> Names(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> steps;
void RecordStep(const char* step) { steps.push_back(step); }

TEST(FileReplacer, ReplacesTheFileWholeThroughATemporaryFile) {
    TempFolder tmp;
    const std::string path = tmp.File("data.save");
    WriteFileString(path, "a much longer old content");
    steps.clear();
    ZCFileReplacer::SetStepHook(RecordStep);
    {
        ZCFileReplacer replacer(path);
        ZCBinaryFile file;
        ASSERT_TRUE(replacer.Begin(file));
        // rfind from position 0 can match only at the start, so the temporary path is the target's
        // path plus ".tmp-" and a tail. Both lie in one folder, which keeps the rename within one
        // file system.
        EXPECT_EQ(replacer.GetTemporaryPath().rfind(path + ".tmp-", 0), 0u) << replacer.GetTemporaryPath();
        EXPECT_EQ(Names(tmp).size(), 2u);
        file.WriteBlock("new", 3);
        EXPECT_EQ(ReadFileString(path), "a much longer old content");
        ASSERT_TRUE(replacer.Commit(file)) << replacer.GetError();
        EXPECT_TRUE(replacer.GetError().empty());
    }
    // The hook is static, not tied to one replacer, and would go on recording in later tests.
    ZCFileReplacer::SetStepHook(nullptr);
    EXPECT_EQ(ReadFileString(path), "new");  // no old tail
    EXPECT_EQ(Names(tmp), (std::vector<std::string>{"data.save"}));
    EXPECT_EQ(steps, (std::vector<std::string>{"temporary file made", "before the sync", "before the rename",
                                               "after the rename"}));
}

TEST(FileReplacer, AnUncommittedReplacementLeavesNothingBehind) {
    TempFolder tmp;
    const std::string path = tmp.File("data.save");
    WriteFileString(path, "old");
    {
        ZCFileReplacer replacer(path);
        // Declared after the replacer and so destroyed before it, which closes the scope without a
        // Commit.
        ZCBinaryFile file;
        ASSERT_TRUE(replacer.Begin(file));
        file.WriteBlock("new", 3);
    }
    EXPECT_EQ(ReadFileString(path), "old");
    EXPECT_EQ(Names(tmp), (std::vector<std::string>{"data.save"}));
}

TEST(FileReplacer, ReplacesWithContentFromMemory) {
    TempFolder tmp;
    const std::string path = tmp.File("settings.plist");
    WriteFileString(path, "old settings, longer than the new");
    // Text left from before must be emptied by a successful call.
    std::string error = "stale";
    ASSERT_TRUE(ZCFileReplacer::ReplaceWith(path, "new", 3, error)) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(ReadFileString(path), "new");
    EXPECT_FALSE(ZCFileReplacer::ReplaceWith(tmp.File("missing/settings.plist"), "x", 1, error));
    EXPECT_NE(error.find("missing/settings.plist"), std::string::npos) << error;
    // The failed call did not create the "missing" folder either.
    EXPECT_EQ(Names(tmp), (std::vector<std::string>{"settings.plist"}));
}

TEST(FileReplacer, FailuresNameTheFileAndKeepTheOld) {
    TempFolder tmp;
    ZCBinaryFile file;
    ZCFileReplacer missingFolder(tmp.File("no/such/folder/data.save"));
    EXPECT_FALSE(missingFolder.Begin(file));
    EXPECT_NE(missingFolder.GetError().find("no/such/folder/data.save"), std::string::npos);

    // A failed write must never be committed: here the stream is reopened
    // read-only, so the write fails as on a full disk.
    const std::string path = tmp.File("data.save");
    WriteFileString(path, "old");
    ZCFileReplacer replacer(path);
    ASSERT_TRUE(replacer.Begin(file));
    ASSERT_TRUE(file.OpenForReading(replacer.GetTemporaryPath()));
    file.WriteBlock("new", 3);
    ASSERT_TRUE(file.WriteFailed());
    EXPECT_FALSE(replacer.Commit(file));
    EXPECT_NE(replacer.GetError().find("a write failed"), std::string::npos) << replacer.GetError();
    EXPECT_EQ(ReadFileString(path), "old");
    // The replacer is still alive here, so the temporary file went with the refused Commit, not
    // with the destructor.
    EXPECT_EQ(Names(tmp), (std::vector<std::string>{"data.save"}));
}

}  // namespace
