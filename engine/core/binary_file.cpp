#include "engine/core/binary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

// The format is little-endian; every target of this engine is too, so values
// go through memcpy as they are.
static_assert(sizeof(int32_t) == 4, "ints are framed as four bytes");

bool ZCBinaryFile::Open(const std::string& path) {
    Close();
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (f == nullptr) f = std::fopen(path.c_str(), "w+b");
    stream_.reset(f);
    open_ = f != nullptr;
    readOnlyEnd_ = -1;
    readFailed_ = false;
    writeFailed_ = false;
    lastOp_ = LastOp::None;
    return open_;
}

bool ZCBinaryFile::OpenForReading(const std::string& path) {
    Close();
    stream_.reset(std::fopen(path.c_str(), "rb"));
    open_ = stream_ != nullptr;
    // Nothing writes through a read-only stream: its end is taken once, so
    // that the checks of stored counts against the bytes left do not seek.
    struct stat info{};
    readOnlyEnd_ = open_ && fstat(fileno(stream_.get()), &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
    readFailed_ = false;
    writeFailed_ = false;
    lastOp_ = LastOp::None;
    return open_;
}

bool ZCBinaryFile::Close() {
    bool ok = true;
    if (stream_) ok = std::fclose(stream_.release()) == 0;
    open_ = false;
    if (!ok) writeFailed_ = true;
    return ok;
}

bool ZCBinaryFile::Truncate() {
    if (!open_) return false;
    std::FILE* f = stream_.get();
    const long here = std::ftell(f);
    const bool ok = here >= 0 && std::fflush(f) == 0 && ftruncate(fileno(f), here) == 0;
    lastOp_ = LastOp::None;
    if (!ok) writeFailed_ = true;
    return ok;
}

bool ZCBinaryFile::Sync() {
    if (!open_) return false;
    std::FILE* f = stream_.get();
    const bool ok = std::fflush(f) == 0 && fsync(fileno(f)) == 0;
    if (!ok) writeFailed_ = true;
    return ok;
}

// A C stream that switches between reading and writing needs a seek in
// between; seeking to the current position keeps the shared position.
void ZCBinaryFile::PrepareFor(LastOp op) {
    if (lastOp_ != LastOp::None && lastOp_ != op) std::fseek(stream_.get(), 0, SEEK_CUR);
    lastOp_ = op;
}

void ZCBinaryFile::WriteBlock(const void* data, size_t size) {
    if (!open_ || size == 0) return;
    PrepareFor(LastOp::Write);
    if (std::fwrite(data, 1, size, stream_.get()) != size) writeFailed_ = true;
}

void ZCBinaryFile::WriteInt(int32_t value) { WriteBlock(&value, sizeof value); }

void ZCBinaryFile::WriteByte(uint8_t value) { WriteBlock(&value, 1); }

void ZCBinaryFile::WriteString(const std::string& text) {
    WriteInt(static_cast<int32_t>(text.size()));
    WriteBlock(text.data(), text.size());
}

void ZCBinaryFile::WriteNewLine() {
    WriteByte(0x0A);
    if (open_ && std::fflush(stream_.get()) != 0) writeFailed_ = true;
}

uint64_t ZCBinaryFile::BytesLeft() {
    if (!open_) return 0;
    std::FILE* f = stream_.get();
    const long here = std::ftell(f);
    if (here >= 0 && readOnlyEnd_ >= 0) return readOnlyEnd_ > here ? static_cast<uint64_t>(readOnlyEnd_ - here) : 0;
    if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(f);
    std::fseek(f, here, SEEK_SET);
    lastOp_ = LastOp::None;  // the seeks settle the direction
    return end > here ? static_cast<uint64_t>(end - here) : 0;
}

// Reads n bytes into the buffer; a short read stops the stream. Callers that
// must leave their value untouched read into a temporary.
bool ZCBinaryFile::ReadRaw(void* buffer, size_t n) {
    if (!open_ || readFailed_) return false;
    if (n == 0) return true;
    PrepareFor(LastOp::Read);
    if (std::fread(buffer, 1, n, stream_.get()) != n) {
        readFailed_ = true;
        return false;
    }
    return true;
}

void ZCBinaryFile::ReadInt(int32_t& value) {
    int32_t v;
    if (ReadRaw(&v, sizeof v)) value = v;
}

void ZCBinaryFile::ReadByte(uint8_t& value) {
    uint8_t v;
    if (ReadRaw(&v, 1)) value = v;
}

// A short read would leave part of the caller's buffer written: test first.
void ZCBinaryFile::ReadBlock(void* buffer, size_t n) {
    if (!open_ || readFailed_) return;
    if (BytesLeft() < n) {
        readFailed_ = true;
        return;
    }
    ReadRaw(buffer, n);
}

void ZCBinaryFile::ReadString(std::string& text) {
    int32_t count = 0;
    if (!ReadRaw(&count, sizeof count)) return;
    if (count < 0 || static_cast<uint64_t>(count) > BytesLeft()) {
        text.clear();
        readFailed_ = true;
        return;
    }
    std::string bytes(static_cast<size_t>(count), '\0');
    if (ReadRaw(bytes.data(), bytes.size())) text = std::move(bytes);
}
