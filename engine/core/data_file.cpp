#include "engine/core/data_file.h"

#include <lzo1x.h>
#include <sys/stat.h>

#include <cstring>
#include <new>
#include <vector>

namespace {

// LZO asks for one initialisation per process before any other call; it only
// checks that the library matches the headers. A function-local static runs
// it once, also when several threads open data files.
bool LzoReady() {
    static const bool ready = lzo_init() == LZO_E_OK;
    return ready;
}

uint32_t ReadLittleEndian32(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

bool IsRegularFile(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// The most bytes LZO1X can unpack from one block byte.
constexpr uint64_t kLzoMaxExpansion = 256;
constexpr int64_t kLzoEndMarkerSize = 3;

}  // namespace

ZCDataFile::~ZCDataFile() { Close(); }

bool ZCDataFile::Open(const char* path) {
    if (file_ != nullptr || path == nullptr || !IsRegularFile(path)) return false;
    file_ = std::fopen(path, "rb");
    if (file_ == nullptr) return false;
    compressed_ = false;
    contentSize_ = 0;

    char magic[sizeof kMagic];
    if (std::fread(magic, 1, sizeof magic, file_) == sizeof magic &&
        std::memcmp(magic, kMagic, sizeof magic) == 0) {
        unsigned char size[4];
        if (std::fread(size, 1, sizeof size, file_) != sizeof size || !LzoReady()) {
            Close();
            return false;
        }
        compressed_ = true;
        contentSize_ = ReadLittleEndian32(size);
        return true;
    }
    std::rewind(file_);
    const int64_t fileSize = GetFileSize();
    if (fileSize < 0) {
        Close();
        return false;
    }
    contentSize_ = static_cast<uint64_t>(fileSize);
    return true;
}

bool ZCDataFile::Close() {
    if (file_ == nullptr) return false;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    compressed_ = false;
    contentSize_ = 0;
    return closed;
}

int64_t ZCDataFile::GetFileSize() {
    if (file_ == nullptr) return -1;
    const long position = std::ftell(file_);
    if (position < 0 || std::fseek(file_, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(file_);
    if (std::fseek(file_, position, SEEK_SET) != 0) return -1;
    return size;
}

bool ZCDataFile::IsContentSizePossible() {
    if (file_ == nullptr) return false;
    if (!compressed_) return true;
    const int64_t fileSize = GetFileSize();
    if (fileSize < kHeaderSize) return false;
    const uint64_t blockSize = static_cast<uint64_t>(fileSize - kHeaderSize);
    return contentSize_ <= blockSize * kLzoMaxExpansion;
}

bool ZCDataFile::Read(void* buffer, size_t capacity) {
    if (file_ == nullptr || buffer == nullptr || capacity < contentSize_) return false;
    return compressed_ ? ReadCompressed(buffer) : ReadPlain(buffer);
}

bool ZCDataFile::ReadPlain(void* buffer) {
    if (std::fseek(file_, 0, SEEK_SET) != 0) return false;
    const size_t size = static_cast<size_t>(contentSize_);
    return std::fread(buffer, 1, size, file_) == size;
}

bool ZCDataFile::ReadCompressed(void* buffer) {
    const int64_t fileSize = GetFileSize();
    if (fileSize < kHeaderSize || std::fseek(file_, kHeaderSize, SEEK_SET) != 0) return false;
    // The scratch block is as large as the file really is, whatever the
    // header says. Every LZO1X block ends with a 3-byte end marker, and the
    // decoder reads the first byte before it checks the length: a shorter
    // block is refused here.
    if (fileSize - kHeaderSize < kLzoEndMarkerSize) return false;
    // The scratch may be more than the memory left: that is a failed read.
    std::vector<unsigned char> block;
    try {
        block.resize(static_cast<size_t>(fileSize - kHeaderSize));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (std::fread(block.data(), 1, block.size(), file_) != block.size()) return false;

    // The decoder may write up to the declared size and no further: a block
    // that unpacks to more stops with an overrun instead of writing past it.
    lzo_uint produced = static_cast<lzo_uint>(contentSize_);
    const int result = lzo1x_decompress_safe(block.data(), block.size(),
                                             static_cast<unsigned char*>(buffer), &produced, nullptr);
    return result == LZO_E_OK && produced == contentSize_;
}
