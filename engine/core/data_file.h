#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// A reader of one data file, either plain or a "zorlzo" file:
//
//   offset 0   6 bytes  "zorlzo" (no terminator)
//   offset 6   4 bytes  unpacked size, unsigned 32-bit little-endian
//   offset 10  rest     one LZO1X block that unpacks to exactly that size
//
// Any file that does not begin with those six characters is plain and is read
// unchanged. Once the file is open, GetContentSize() tells how many bytes a
// Read produces: the unpacked size of a compressed file, the file size of a
// plain one.
class ZCDataFile {
public:
    static constexpr char kMagic[6] = {'z', 'o', 'r', 'l', 'z', 'o'};
    static constexpr long kHeaderSize = 10;

    ZCDataFile() = default;
    ~ZCDataFile();

    ZCDataFile(const ZCDataFile&) = delete;
    ZCDataFile& operator=(const ZCDataFile&) = delete;

    // True when the file is open and ready to read. Fails when a file is
    // already open, when the path is not a regular file (reading a folder or
    // a pipe makes no sense and may block), when it cannot be opened, and when
    // a compressed file's header is cut short.
    bool Open(const char* path);

    // Fills the buffer with the content; true when exactly GetContentSize()
    // bytes were produced. The buffer's real capacity is passed so that
    // nothing is ever written past it; a capacity below the content size fails.
    bool Read(void* buffer, size_t capacity);

    // Closes the file; false when nothing was open or closing failed.
    bool Close();

    // The size of the open file, found by seeking to its end and back; -1
    // when nothing is open or the file cannot be measured.
    int64_t GetFileSize();

    uint64_t GetContentSize() const { return contentSize_; }
    bool IsCompressed() const { return compressed_; }

    // False when a compressed file declares more bytes than its block could
    // ever unpack to (LZO1X gives at most 255 bytes per byte read): such a
    // header is damage, and the caller must not allocate what it claims.
    bool IsContentSizePossible();

private:
    bool ReadPlain(void* buffer);
    bool ReadCompressed(void* buffer);

    FILE* file_ = nullptr;
    uint64_t contentSize_ = 0;
    bool compressed_ = false;
};
