#include "engine/core/zip_archive.h"

#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/core/result_codes.h"
#include "engine/core/zip_cipher.h"

namespace {

constexpr uLong kFlagEncrypted = 1u << 0;
constexpr uLong kFlagDataDescriptor = 1u << 3;
constexpr int kMethodStored = 0;
constexpr int kMethodDeflated = Z_DEFLATED;
// Deflate never unpacks more than 1032 bytes from one byte of stream.
constexpr uint64_t kDeflateMaxExpansion = 1032;
constexpr size_t kChunkSize = 64 * 1024;

unzFile Handle(void* archive) { return static_cast<unzFile>(archive); }

bool CurrentEntry(unzFile archive, unz_file_info64& info, std::string* name) {
    // Most names fit the first buffer; a longer one is read again whole, since
    // cutting names short would make two entries with a common start look alike.
    char buffer[512];
    if (unzGetCurrentFileInfo64(archive, &info, buffer, sizeof buffer, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    if (name == nullptr) return true;
    if (info.size_filename < sizeof buffer) {
        name->assign(buffer, info.size_filename);
        return true;
    }
    std::vector<char> whole(info.size_filename + 1, 0);
    if (unzGetCurrentFileInfo64(archive, &info, whole.data(), whole.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    name->assign(whole.data(), info.size_filename);
    return true;
}

// The byte that the decrypted header must end with: Info-ZIP's `zip -P`
// writes entries with a trailing data descriptor and checks against the high
// byte of the DOS time; other writers use the high byte of the CRC-32.
uint8_t PasswordCheckByte(const unz_file_info64& info) {
    if (info.flag & kFlagDataDescriptor) return static_cast<uint8_t>(info.dosDate >> 8);
    return static_cast<uint8_t>(info.crc >> 24);
}

// Sizes come from the archive and are checked before anything is allocated:
// the stream must lie inside the archive, and the content must be one the
// stream could produce.
bool SizesArePossible(const unz_file_info64& info, int method, uint64_t archiveSize) {
    if (info.uncompressed_size > ZSFileBytes::kMaxSize) return false;
    if (info.compressed_size > archiveSize) return false;
    uint64_t payload = info.compressed_size;
    if (info.flag & kFlagEncrypted) {
        if (payload < ZCZipCipher::kHeaderSize) return false;
        payload -= ZCZipCipher::kHeaderSize;
    }
    if (method == kMethodStored) return info.uncompressed_size == payload;
    return info.uncompressed_size <= payload * kDeflateMaxExpansion;
}

// Turns the entry's plain stream into its content, never writing past the
// content's declared size.
class EntryDecoder {
public:
    EntryDecoder(ZSFileBytes& bytes, bool inflating)
        : out_(reinterpret_cast<Bytef*>(bytes.data.get())), capacity_(bytes.size),
          inflating_(inflating) {
        if (inflating_) ready_ = inflateInit2(&stream_, -MAX_WBITS) == Z_OK;
    }
    ~EntryDecoder() {
        if (inflating_ && ready_) inflateEnd(&stream_);
    }
    EntryDecoder(const EntryDecoder&) = delete;
    EntryDecoder& operator=(const EntryDecoder&) = delete;

    bool Feed(uint8_t* data, size_t length) {
        if (!ready_) return false;
        return inflating_ ? Inflate(data, length) : Copy(data, length);
    }

    // True when the stream ended and produced exactly the declared size.
    bool Complete() const {
        return ready_ && produced_ == capacity_ && (!inflating_ || ended_);
    }

private:
    bool Copy(const uint8_t* data, size_t length) {
        if (length > capacity_ - produced_) return false;
        if (length > 0) std::memcpy(out_ + produced_, data, length);
        produced_ += length;
        return true;
    }

    bool Inflate(uint8_t* data, size_t length) {
        // Bytes after the end of the deflate stream are not content.
        if (ended_) return true;
        stream_.next_in = data;
        stream_.avail_in = static_cast<uInt>(length);
        while (stream_.avail_in > 0) {
            stream_.next_out = out_ + produced_;
            stream_.avail_out = static_cast<uInt>(capacity_ - produced_);
            const int result = inflate(&stream_, Z_NO_FLUSH);
            produced_ = capacity_ - stream_.avail_out;
            if (result == Z_STREAM_END) {
                ended_ = true;
                return true;
            }
            if (result != Z_OK) return false;  // damage, or more content than declared
        }
        return true;
    }

    z_stream stream_{};
    Bytef* out_;
    size_t capacity_;
    size_t produced_ = 0;
    bool inflating_;
    bool ready_ = true;
    bool ended_ = false;
};

// Reads the open entry's raw stream in chunks, decrypting when a cipher is
// given, and feeds it to the decoder.
int DecodeRawStream(unzFile archive, ZCZipCipher* cipher, uint8_t check, EntryDecoder& decoder) {
    std::vector<uint8_t> chunk(kChunkSize);
    uint8_t header[ZCZipCipher::kHeaderSize];
    size_t headerHave = cipher != nullptr ? 0 : ZCZipCipher::kHeaderSize;
    for (;;) {
        const int got = unzReadCurrentFile(archive, chunk.data(), static_cast<unsigned>(chunk.size()));
        if (got < 0) return RESULT_CONSUMED;
        if (got == 0) break;
        uint8_t* data = chunk.data();
        size_t length = static_cast<size_t>(got);
        if (headerHave < ZCZipCipher::kHeaderSize) {
            const size_t take = std::min(ZCZipCipher::kHeaderSize - headerHave, length);
            std::memcpy(header + headerHave, data, take);
            headerHave += take;
            data += take;
            length -= take;
            if (headerHave < ZCZipCipher::kHeaderSize) continue;
            if (!cipher->DecryptHeader(header, check)) return RESULT_CONSUMED;
        }
        if (cipher != nullptr) cipher->Decrypt(data, length);
        if (!decoder.Feed(data, length)) return RESULT_CONSUMED;
    }
    if (headerHave < ZCZipCipher::kHeaderSize || !decoder.Complete()) return RESULT_CONSUMED;
    return ZOR::RESULT_OK;
}

// Decodes the entry that is open raw into `bytes` and checks its CRC-32.
int DecodeOpenEntry(unzFile archive, const unz_file_info64& info, int method, uint64_t archiveSize,
                    const std::string& password, ZSFileBytes& bytes) {
    if (method != kMethodStored && method != kMethodDeflated) return ZOR::RESULT_ERROR;
    const bool encrypted = (info.flag & kFlagEncrypted) != 0;
    // An encrypted entry without a password can only give cipher text.
    if (encrypted && password.empty()) return RESULT_CONSUMED;
    if (!SizesArePossible(info, method, archiveSize)) return RESULT_CONSUMED;
    if (!bytes.Allocate(static_cast<size_t>(info.uncompressed_size))) return RESULT_CONSUMED;

    std::unique_ptr<ZCZipCipher> cipher;
    if (encrypted) cipher = std::make_unique<ZCZipCipher>(password);
    EntryDecoder decoder(bytes, method == kMethodDeflated);
    const int result = DecodeRawStream(archive, cipher.get(), PasswordCheckByte(info), decoder);
    if (result != ZOR::RESULT_OK) return result;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data.get()),
                            static_cast<uInt>(bytes.size));
    return crc == info.crc ? ZOR::RESULT_OK : RESULT_CONSUMED;
}

}  // namespace

ZCZipArchive::~ZCZipArchive() { Close(); }

bool ZCZipArchive::Open(const std::string& path) {
    Close();
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return false;
    archive_ = unzOpen64(path.c_str());
    archiveSize_ = size;
    return archive_ != nullptr;
}

void ZCZipArchive::Close() {
    if (archive_ != nullptr) unzClose(Handle(archive_));
    archive_ = nullptr;
    archiveSize_ = 0;
}

void ZCZipArchive::ListEntries(std::deque<std::string>& names) {
    if (archive_ == nullptr) return;
    unzFile archive = Handle(archive_);
    unz_file_info64 info;
    std::string name;
    for (int step = unzGoToFirstFile(archive); step == UNZ_OK; step = unzGoToNextFile(archive)) {
        if (!CurrentEntry(archive, info, &name)) return;
        names.push_back(name);
    }
}

bool ZCZipArchive::GoToEntry(const std::string& name) {
    unzFile archive = Handle(archive_);
    unz_file_info64 info;
    std::string found;
    for (int step = unzGoToFirstFile(archive); step == UNZ_OK; step = unzGoToNextFile(archive)) {
        if (!CurrentEntry(archive, info, &found)) return false;
        if (found == name) return true;
    }
    return false;
}

int ZCZipArchive::ReadEntry(const std::string& name, const std::string& password, ZSFileBytes& bytes) {
    bytes = ZSFileBytes();
    if (archive_ == nullptr || !GoToEntry(name)) return ZOR::RESULT_ERROR;
    const int result = ReadCurrentEntry(password, bytes);
    if (result != ZOR::RESULT_OK) bytes = ZSFileBytes();
    return result;
}

int ZCZipArchive::ReadCurrentEntry(const std::string& password, ZSFileBytes& bytes) {
    unzFile archive = Handle(archive_);
    unz_file_info64 info;
    if (!CurrentEntry(archive, info, nullptr)) return ZOR::RESULT_ERROR;
    int method = 0;
    int level = 0;
    if (unzOpenCurrentFile2(archive, &method, &level, 1) != UNZ_OK) return ZOR::RESULT_ERROR;
    const int result = DecodeOpenEntry(archive, info, method, archiveSize_, password, bytes);
    unzCloseCurrentFile(archive);
    return result;
}
