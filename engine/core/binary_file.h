#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// The stream the saved state is written and read with: values framed as raw
// little-endian bytes, no tags and no alignment; the reader knows the order.
// One file at a time, read and written through one shared position. Every
// operation does nothing while no file is open; after a read runs past the
// end, every later read does nothing.
class ZCBinaryFile {
public:
    ZCBinaryFile() = default;
    ZCBinaryFile(const ZCBinaryFile&) = delete;
    ZCBinaryFile& operator=(const ZCBinaryFile&) = delete;
    ~ZCBinaryFile() { Close(); }

    // Opens the path for reading and writing without truncating it; creates
    // it empty when it does not exist. Writing starts at the beginning and
    // overwrites, leaving any longer old tail in place.
    bool Open(const std::string& path);
    // Opens an existing file for reading only; never creates or changes it.
    bool OpenForReading(const std::string& path);
    // Closes the file; false when a buffered write could not reach it.
    bool Close();
    bool IsOpen() const { return open_; }

    // Cuts the file at the current position; false when closed or refused.
    bool Truncate();
    // Flushes the buffered bytes and waits until the file's data is on the
    // disk; false when closed or when either step fails.
    bool Sync();
    // A read ran past the end (or met a damaged count) since the file was
    // opened; every later read did nothing.
    bool ReadFailed() const { return readFailed_; }
    // A write, flush, sync or truncation failed since the file was opened
    // (a full disk, a file-size limit); writes go on being tried.
    bool WriteFailed() const { return writeFailed_; }

    void WriteInt(int32_t value);
    void WriteByte(uint8_t value);
    void WriteBlock(const void* data, size_t size);
    // Byte count, then the bytes; no terminator.
    void WriteString(const std::string& text);
    // One 0x0A byte, then the buffered bytes go to the file.
    void WriteNewLine();

    void ReadInt(int32_t& value);
    void ReadByte(uint8_t& value);
    // Reads n bytes only when n bytes are left; otherwise the buffer stays
    // untouched and the stream stops.
    void ReadBlock(void* buffer, size_t n);
    // A stored count that is negative or larger than the bytes left gives
    // the empty text and stops the stream: nothing is allocated from it.
    void ReadString(std::string& text);

    // Bytes between the position and the end of the file; 0 when closed.
    uint64_t BytesLeft();

private:
    enum class LastOp { None, Read, Write };

    bool ReadRaw(void* buffer, size_t n);
    void PrepareFor(LastOp op);

    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    bool open_ = false;
    std::unique_ptr<std::FILE, FileCloser> stream_;
    bool readFailed_ = false;
    bool writeFailed_ = false;
    int64_t readOnlyEnd_ = -1;  // the file's size for OpenForReading, else -1
    LastOp lastOp_ = LastOp::None;
};
