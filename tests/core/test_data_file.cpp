/*
 * Checks how data files are read, in one call through ZCFileSystem::ReadDataFile and step by step
 * through a ZCDataFile object. Each test works in its own TempFolder, with MakeZorlzo building the
 * compressed input, and compares result codes, sizes and the bytes that come back. The
 * step-by-step tests also fix the order of calls: Open, then the size queries and Read, then Close
 * before another Open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/failing_allocation.h"
#include "core/support/zorlzo_fixture.h"
#include "engine/core/data_file.h"
#include "engine/core/file_bytes.h"
#include "engine/core/file_system.h"
#include "engine/core/result_codes.h"
#include "support/temp_folder.h"

namespace {

// Appends "0,", "1,", "2," and so on until the text is long enough, then cuts the overshoot. For
// 1000, the numbers up to 276 give 998 characters, "277," makes 1002, and substr drops the last
// two.
std::string Counting(size_t size) {
    std::string text;
    for (size_t i = 0; text.size() < size; ++i) text += std::to_string(i) + ",";
    return text.substr(0, size);
}

const std::string kThousand = Counting(1000);

TEST(DataFile, ReadsPlainAndCompressedFilesByTheirHeader) {
    std::string trailing = MakeZorlzo(kThousand);
    trailing += "xyz";
    std::string cutShort = MakeZorlzo(kThousand);
    // Only the end of the block is lost. The header still declares 1000 bytes, so the failure has
    // to come from unpacking.
    cutShort.resize(cutShort.size() - 5);
    struct Case {
        std::string label;
        std::string file;
        int result;
        std::string content;
    };
    // Content that starts with the six-byte mark counts as compressed, anything else as plain.
    // Four size bytes must follow the mark: files of 6 or 8 bytes give RESULT_MISSING, while from
    // 10 bytes on a wrong size or a bad block gives RESULT_CONSUMED.
    const Case cases[] = {
        {"plain", "abcde", 1, "abcde"},
        {"empty plain", "", 1, ""},
        {"shorter than the mark", "zorl", 1, "zorl"},
        {"not quite the mark", "zorlzx and more", 1, "zorlzx and more"},
        {"the mark in capitals", std::string("ZORLZO\x05\0\0\0abcde", 14), 1, std::string("ZORLZO\x05\0\0\0abcde", 14)},
        {"compressed", MakeZorlzo(kThousand), 1, kThousand},
        {"compressed empty", MakeZorlzo(""), 1, ""},
        {"mark alone", "zorlzo", RESULT_MISSING, ""},
        {"size cut short", std::string("zorlzo\x05\0", 8), RESULT_MISSING, ""},
        {"header only", std::string("zorlzo\0\0\0\0", 10), RESULT_CONSUMED, ""},
        {"declares fewer bytes", MakeZorlzo(kThousand, 999), RESULT_CONSUMED, ""},
        {"declares more bytes", MakeZorlzo(kThousand, 1001), RESULT_CONSUMED, ""},
        {"declares what no block could hold", MakeZorlzo(kThousand, 0xffffffffu), RESULT_CONSUMED, ""},
        {"declares a size over the block's reach", MakeZorlzo("abc", 1u << 20), RESULT_CONSUMED, ""},
        {"block cut short", cutShort, RESULT_CONSUMED, ""},
        {"bytes after the block", trailing, RESULT_CONSUMED, ""},
        {"block of noise", std::string("zorlzo\x10\0\0\0", 10) + std::string(40, '\x01'), RESULT_CONSUMED, ""},
    };
    TempFolder folder;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        ZSFileBytes bytes;
        const int result = ZCFileSystem::ReadDataFile(folder.Write("file", test.file), bytes);
        EXPECT_EQ(result, test.result);
        if (result != 1) {
            EXPECT_FALSE(bytes.data);
            continue;
        }
        EXPECT_EQ(std::string(bytes.data.get(), bytes.size), test.content);
        // A 0 follows the content but is not counted in size, so data[0] can be read even for an
        // empty file.
        EXPECT_EQ(bytes.data[bytes.size], 0);
    }
}

// A compressed file whose scratch block cannot be had is a failed read, not
// an exception out of the reader.
TEST(DataFile, ScratchThatCannotBeAllocatedFailsTheRead) {
    std::string content;
    // The top byte of each state makes noise that hardly packs: state 1 gives 0, the next state,
    // 1103527590, gives 65. The packed file thus stays well above the 100000 used for the shortage
    // below.
    for (uint32_t state = 1; content.size() < 200000; state = state * 1103515245u + 12345u)
        content += static_cast<char>(state >> 24);
    const std::string file = MakeZorlzo(content);
    ASSERT_GT(file.size(), 150000u);
    TempFolder folder;
    const std::string path = folder.Write("noise", file);
    ZCDataFile data;
    ASSERT_TRUE(data.Open(path.c_str()));
    // Allocated before the shortage begins, so that it cannot be the allocation that fails.
    std::vector<char> buffer(content.size());
    {
        const ScopedFailingAllocation shortOfMemory(100000);
        // Starts as true, so the check below passes only if Read itself answered false.
        bool read = true;
        EXPECT_NO_THROW(read = data.Read(buffer.data(), buffer.size()));
        EXPECT_FALSE(read);
    }
    // The failed read leaves the file open, and the same call works once memory is back.
    EXPECT_TRUE(data.Read(buffer.data(), buffer.size()));
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), content);
}

TEST(DataFile, WhatCannotBeOpenedIsMissing) {
    TempFolder folder;
    folder.Write("sub/file", "x");
    ZSFileBytes bytes;
    EXPECT_EQ(ZCFileSystem::ReadDataFile(folder.File("absent"), bytes), RESULT_MISSING);
    EXPECT_EQ(ZCFileSystem::ReadDataFile(folder.File("sub"), bytes), RESULT_MISSING);  // a folder
    ZCDataFile file;
    EXPECT_FALSE(file.Open(nullptr));
}

TEST(DataFile, OpenReadCloseContract) {
    TempFolder folder;
    const std::string packed = folder.Write("packed", MakeZorlzo(kThousand));
    const std::string plain = folder.Write("plain", "hello");
    ZCDataFile file;
    EXPECT_FALSE(file.Close());  // nothing open
    EXPECT_EQ(file.GetFileSize(), -1);

    ASSERT_TRUE(file.Open(packed.c_str()));
    EXPECT_FALSE(file.Open(plain.c_str()));  // one file at a time
    // Still the packed file: the refused Open did not replace it.
    EXPECT_TRUE(file.IsCompressed());
    EXPECT_EQ(file.GetContentSize(), 1000u);
    EXPECT_EQ(file.GetFileSize(), static_cast<int64_t>(ReadFileString(packed).size()));
    std::vector<char> buffer(1000);
    EXPECT_FALSE(file.Read(buffer.data(), 999));  // the real capacity is too small
    EXPECT_TRUE(file.Read(buffer.data(), buffer.size()));
    EXPECT_TRUE(file.Read(buffer.data(), buffer.size()));  // a second read gives the same
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), kThousand);
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.Close());

    ASSERT_TRUE(file.Open(plain.c_str()));
    EXPECT_FALSE(file.IsCompressed());
    EXPECT_EQ(file.GetContentSize(), 5u);
    EXPECT_EQ(file.GetFileSize(), 5);
    EXPECT_TRUE(file.Read(buffer.data(), 5));
    EXPECT_EQ(std::string(buffer.data(), 5), "hello");
}

}  // namespace
