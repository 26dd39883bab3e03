#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Runs Info-ZIP `zip -q -X OPTIONS... ARCHIVE FILES...` in the folder (for
// example with {"-P", "secret"} or {"-0"}); throws when zip fails.
void MakeZip(const std::string& folder, const std::string& archive,
             const std::vector<std::string>& files, const std::vector<std::string>& options = {});

// Where an entry's headers start inside the bytes of an archive.
struct ZipEntryOffsets {
    size_t central = 0;    // its central-directory header
    size_t local = 0;      // its local header
    size_t data = 0;       // the first byte of its stored or compressed stream
    uint32_t compressedSize = 0;
};
ZipEntryOffsets FindZipEntry(const std::string& archive, const std::string& name);

// Field offsets inside a central-directory header and a local header.
constexpr size_t kCentralFlag = 8;
constexpr size_t kCentralCompressedSize = 20;
constexpr size_t kCentralUncompressedSize = 24;
constexpr size_t kLocalFlag = 6;
constexpr size_t kLocalMethod = 8;
constexpr size_t kLocalUncompressedSize = 22;

void PatchLittleEndian16(std::string& bytes, size_t offset, uint16_t value);
void PatchLittleEndian32(std::string& bytes, size_t offset, uint32_t value);

// An archive with one stored entry encrypted with the traditional zip cipher
// and no data descriptor, so that the password is checked against the high
// byte of the CRC-32 (the form other writers than Info-ZIP's zip produce).
// The encryption here is written independently of the engine's decryption.
std::string MakeEncryptedStoredZip(const std::string& name, const std::string& content,
                                   const std::string& password);
