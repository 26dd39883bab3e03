/*
 * These tests check how ZCBinaryFile reports trouble: ReadFailed and WriteFailed as lasting flags,
 * and Sync, Truncate and Close through their results. They also show that a file opened for
 * reading is never created or changed. The write failure is forced in a child process with a file
 * size limit, and its exit status carries the verdict back to the test.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/core/binary_file.h"
#include "support/temp_folder.h"

namespace {

TEST(BinaryFileReports, ShortReadsAreReported) {
    TempFolder tmp;
    const std::string path = tmp.File("short.bin");
    // The length is given because the text holds a null byte, at which a plain literal would end.
    WriteFileString(path, std::string("\x01\x00", 2));
    ZCBinaryFile f;
    ASSERT_TRUE(f.OpenForReading(path));
    uint8_t byte = 0;
    f.ReadByte(byte);
    EXPECT_FALSE(f.ReadFailed());
    int32_t value = 7;
    // One byte is left of the four an integer needs, so the read fails and 7 stays.
    f.ReadInt(value);
    EXPECT_TRUE(f.ReadFailed());
    EXPECT_EQ(value, 7);
    // Opening again starts without the report.
    ASSERT_TRUE(f.OpenForReading(path));
    EXPECT_FALSE(f.ReadFailed());
}

TEST(BinaryFileReports, OpenForReadingNeverCreatesOrChangesAFile) {
    TempFolder tmp;
    ZCBinaryFile f;
    EXPECT_FALSE(f.OpenForReading(tmp.File("missing.bin")));
    EXPECT_FALSE(std::filesystem::exists(tmp.File("missing.bin")));
    const std::string path = tmp.File("kept.bin");
    WriteFileString(path, "kept");
    ASSERT_TRUE(f.OpenForReading(path));
    f.WriteInt(1);
    EXPECT_TRUE(f.WriteFailed());
    f.Close();
    EXPECT_EQ(ReadFileString(path), "kept");
}

TEST(BinaryFileReports, TruncateCutsAtThePosition) {
    TempFolder tmp;
    const std::string path = tmp.File("cut.bin");
    WriteFileString(path, "0123456789");
    ZCBinaryFile f;
    ASSERT_TRUE(f.Open(path));
    f.WriteBlock("ab", 2);
    // The position is 2 after the write, so the cut removes "23456789".
    EXPECT_TRUE(f.Truncate());
    EXPECT_TRUE(f.Sync());
    EXPECT_TRUE(f.Close());
    EXPECT_FALSE(f.WriteFailed());
    EXPECT_EQ(ReadFileString(path), "ab");
    // The file is closed by now, so there is nothing to cut or flush and both calls answer false.
    EXPECT_FALSE(f.Truncate());
    EXPECT_FALSE(f.Sync());
}

// Past the size limit a write fails with EFBIG (the signal is ignored), as
// a full disk fails with ENOSPC; the report must survive the buffering.
TEST(BinaryFileReports, AWriteBeyondTheFileSizeLimitIsReported) {
    TempFolder tmp;
    const std::string path = tmp.File("limit.bin");
    // The limit and the ignored signal would hold for the rest of the process, so a child takes
    // them on and the test program keeps its own settings.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        ZCBinaryFile f;
        if (!f.Open(path)) _exit(10);
        const std::vector<char> block(50, 'x');
        f.WriteBlock(block.data(), block.size());
        const bool smallOk = f.Sync() && !f.WriteFailed();
        // The first 50 bytes fit under the limit of 100; these ten blocks would bring the file to
        // 550.
        for (int i = 0; i < 10; ++i) f.WriteBlock(block.data(), block.size());
        const bool synced = f.Sync();
        const bool closed = f.Close();
        // Exit codes 1 and 2 both pass and differ only in what Close answered; 3 means a wrong
        // report and 10 a failed open. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(smallOk && !synced && f.WriteFailed() ? (closed ? 1 : 2) : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(WEXITSTATUS(status) == 1 || WEXITSTATUS(status) == 2) << WEXITSTATUS(status);
}

}  // namespace
