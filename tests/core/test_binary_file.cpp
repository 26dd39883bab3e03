/*
 * These tests pin down the byte format and the failure behaviour of ZCBinaryFile. Written files
 * are compared as raw bytes, so a mistake made alike in writing and reading cannot cancel itself
 * out. Variables start with marker values, which shows whether a failed read left them alone.
 * Reads and writes move one common position, and a read that fails stops the stream until it is
 * opened again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/binary_file.h"
#include "support/temp_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(BinaryFile, FramingIsRawLittleEndian) {
    TempFolder tmp;
    const std::string path = tmp.File("framing.bin");
    {
        // The writer lives in a block of its own, so it is destroyed before the file's bytes are
        // looked at.
        ZCBinaryFile f;
        ASSERT_TRUE(f.Open(path));
        f.WriteInt(1);
        f.WriteString("");
        f.WriteByte(1);
        f.WriteString("ab");
        f.WriteInt(-2);
        f.WriteNewLine();
    }
    // An integer takes four bytes, low byte first. A string is a four-byte count and its bytes
    // with no terminator, so the empty one is four zeros; -2 is FE FF FF FF.
    EXPECT_EQ(ReadFileBytes(path), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 'a', 'b', 0xFE, 0xFF, 0xFF, 0xFF, 0x0A}));

    ZCBinaryFile f;
    ASSERT_TRUE(f.Open(path));
    int32_t one = 0, minusTwo = 0;
    uint8_t flag = 0, newline = 0;
    std::string empty = "x", ab;
    f.ReadInt(one);
    f.ReadString(empty);
    f.ReadByte(flag);
    f.ReadString(ab);
    f.ReadInt(minusTwo);
    f.ReadByte(newline);
    EXPECT_EQ(one, 1);
    EXPECT_EQ(empty, "");
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(ab, "ab");
    EXPECT_EQ(minusTwo, -2);
    EXPECT_EQ(newline, 0x0A);
}

TEST(BinaryFile, ShorterWriteLeavesTheOldTail) {
    TempFolder tmp;
    const std::string path = tmp.File("tail.bin");
    WriteFileBytes(path, Bytes{9, 9, 9, 9, 9, 9, 7, 7});
    {
        ZCBinaryFile f;
        ASSERT_TRUE(f.Open(path));
        f.WriteInt(5);
    }
    // Opening neither cuts the file nor moves to its end: the four bytes of the integer replace
    // the first four, and the other four stay.
    EXPECT_EQ(ReadFileBytes(path), (Bytes{5, 0, 0, 0, 9, 9, 7, 7}));
    ZCBinaryFile f;
    ASSERT_TRUE(f.Open(path));
    int32_t v = 0;
    f.ReadInt(v);
    EXPECT_EQ(v, 5);
}

TEST(BinaryFile, ClosedAndFailedStreamsDoNothing) {
    ZCBinaryFile closed;
    int32_t v = 42;
    std::string text = "keep";
    closed.WriteInt(1);
    closed.ReadInt(v);
    closed.ReadString(text);
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_EQ(v, 42);
    EXPECT_EQ(text, "keep");

    TempFolder tmp;
    ZCBinaryFile f;
    EXPECT_FALSE(f.Open(tmp.File("no/such/folder/file.bin")));
    EXPECT_FALSE(f.IsOpen());

    // A read past the end leaves the value and stops every later read.
    const std::string path = tmp.File("short.bin");
    WriteFileBytes(path, Bytes{1, 0, 0, 0, 7, 0});
    ASSERT_TRUE(f.Open(path));
    f.ReadInt(v);
    EXPECT_EQ(v, 1);
    // Only the bytes 7 and 0 are left, too few for an integer. The value stays 1 rather than
    // taking a part of them.
    f.ReadInt(v);
    EXPECT_EQ(v, 1);
    uint8_t b = 0;
    f.ReadByte(b);
    EXPECT_EQ(b, 0);
}

// A stored string count that is negative or beyond the data left gives the
// empty text, allocates nothing and stops the stream.
TEST(BinaryFile, DamagedStringCounts) {
    TempFolder tmp;
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"negative", {0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b'}},
        {"huge", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}},
        {"one more than left", {3, 0, 0, 0, 'a', 'b'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = tmp.File("string.bin");
        WriteFileBytes(path, c.bytes);
        ZCBinaryFile f;
        ASSERT_TRUE(f.Open(path));
        // A damaged count clears the text, whereas reading from a closed stream leaves it
        // unchanged.
        std::string text = "old";
        f.ReadString(text);
        EXPECT_EQ(text, "");
        uint8_t after = 0;
        f.ReadByte(after);
        // Had the stream gone on after the count, this read would have given 'a'.
        EXPECT_EQ(after, 0);
    }
}

TEST(BinaryFile, BlocksAndTheSharedPosition) {
    TempFolder tmp;
    ZCBinaryFile f;
    ASSERT_TRUE(f.Open(tmp.File("block.bin")));
    const uint8_t out[3] = {1, 2, 3};
    f.WriteBlock(out, 3);
    EXPECT_EQ(f.BytesLeft(), 0u);
    uint8_t in[3] = {0, 0, 0};
    f.ReadBlock(in, 1);  // at the end: nothing read, stream stopped
    EXPECT_EQ(in[0], 0);

    // The failed read above stopped the stream; closing and opening again brings it back, at
    // position 0.
    f.Close();
    ASSERT_TRUE(f.Open(tmp.File("block.bin")));
    f.ReadBlock(in, 2);
    EXPECT_EQ(in[1], 2);
    f.WriteByte(9);  // writing goes on at the shared position
    f.Close();
    // Two bytes were read, so the 9 lands at offset 2 and replaces the 3.
    EXPECT_EQ(ReadFileBytes(tmp.File("block.bin")), (Bytes{1, 2, 9}));
}

}  // namespace
