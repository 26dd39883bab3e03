/*
 * Builds small zip archives for tests, finds the headers of an entry in their bytes and patches
 * single fields. Ordinary archives come from the external zip program; the encrypted one is
 * assembled by hand, field by field, in little-endian order. There the CRC of the plain content is
 * computed first, then one cipher object encrypts a 12-byte prefix and the content in a single
 * run, and the sizes and offsets are taken from the bytes built so far.
 */
#include "core/support/zip_fixture.h"

#include <zlib.h>

#include <stdexcept>

#include "support/run_program.h"

void MakeZip(const std::string& folder, const std::string& archive,
             const std::vector<std::string>& files, const std::vector<std::string>& options) {
    // The options must stand before the archive name, because the first plain argument names the
    // archive and the later ones the members.
    std::vector<std::string> arguments = {"zip", "-q", "-X"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(archive);
    arguments.insert(arguments.end(), files.begin(), files.end());
    const ProgramResult result = RunProgram(arguments, folder);
    if (result.status != 0) throw std::runtime_error("zip failed: " + result.err);
}

namespace {

uint32_t Read16(const std::string& bytes, size_t offset) {
    // The casts to uint8_t stop a negative char from being sign-extended: the bytes FE FF must
    // give 0xFFFE, not a value with its high bits set. at() throws when the field runs past the
    // end.
    return static_cast<uint8_t>(bytes.at(offset)) | static_cast<uint8_t>(bytes.at(offset + 1)) << 8;
}

uint32_t Read32(const std::string& bytes, size_t offset) {
    return Read16(bytes, offset) | Read16(bytes, offset + 2) << 16;
}

void Append16(std::string& bytes, uint32_t value) {
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>((value >> 8) & 0xff);
}

void Append32(std::string& bytes, uint32_t value) {
    Append16(bytes, value & 0xffff);
    Append16(bytes, value >> 16);
}

// The traditional zip cipher, encrypting side.
class Encrypter {
public:
    explicit Encrypter(const std::string& password) {
        for (char c : password) Update(static_cast<uint8_t>(c));
    }
    char Encrypt(uint8_t plain) {
        const uint32_t temp = (keys_[2] & 0xffff) | 2;
        const uint8_t cipher = plain ^ static_cast<uint8_t>((temp * (temp ^ 1)) >> 8);
        // The key stream advances on the plain byte, and only after the cipher byte was formed
        // from the old keys. Swapping the two steps would give a stream that no reader can
        // decrypt.
        Update(plain);
        return static_cast<char>(cipher);
    }

private:
    static uint32_t Crc(uint32_t crc, uint8_t byte) {
        // One table step of the CRC-32 without the inversion before and after that zlib's crc32()
        // applies, as the cipher's key schedule needs.
        return static_cast<uint32_t>(get_crc_table()[(crc ^ byte) & 0xff]) ^ (crc >> 8);
    }
    void Update(uint8_t plain) {
        keys_[0] = Crc(keys_[0], plain);
        keys_[1] = (keys_[1] + (keys_[0] & 0xff)) * 134775813u + 1;
        keys_[2] = Crc(keys_[2], static_cast<uint8_t>(keys_[1] >> 24));
    }
    uint32_t keys_[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

// The fields that local and central headers share, from "version needed" on.
std::string CommonFields(uint32_t crc, uint32_t compressed, uint32_t size, size_t nameLength) {
    std::string fields;
    Append16(fields, 20);      // version needed
    Append16(fields, 1);       // flags: encrypted
    Append16(fields, 0);       // stored
    // A fixed time and date keep the archive's bytes the same from run to run.
    Append16(fields, 0x6000);  // time
    Append16(fields, 0x5821);  // date
    Append32(fields, crc);
    Append32(fields, compressed);
    Append32(fields, size);
    Append16(fields, static_cast<uint32_t>(nameLength));
    Append16(fields, 0);  // extra length
    return fields;
}

}  // namespace

ZipEntryOffsets FindZipEntry(const std::string& archive, const std::string& name) {
    const std::string signature("PK\x01\x02", 4);
    for (size_t at = archive.find(signature); at != std::string::npos;
         at = archive.find(signature, at + 1)) {
        const uint32_t nameLength = Read16(archive, at + 28);
        // The length is compared too, because compare() clips at the end of the archive: a cut-off
        // longer name could otherwise pass as equal.
        if (archive.compare(at + 46, nameLength, name) != 0 || nameLength != name.size()) continue;
        ZipEntryOffsets offsets;
        offsets.central = at;
        offsets.local = Read32(archive, at + 42);
        // The stream follows the 30 fixed bytes, the name and the extra field. Both lengths come
        // from the local header, whose extra field may differ in length from the central one. With
        // the header at 0, a 5-byte name and no extra field, the data starts at 35.
        offsets.data = offsets.local + 30 + Read16(archive, offsets.local + 26) +
                       Read16(archive, offsets.local + 28);
        offsets.compressedSize = Read32(archive, at + kCentralCompressedSize);
        return offsets;
    }
    throw std::runtime_error("no entry " + name);
}

void PatchLittleEndian16(std::string& bytes, size_t offset, uint16_t value) {
    bytes.at(offset) = static_cast<char>(value & 0xff);
    bytes.at(offset + 1) = static_cast<char>(value >> 8);
}

void PatchLittleEndian32(std::string& bytes, size_t offset, uint32_t value) {
    PatchLittleEndian16(bytes, offset, static_cast<uint16_t>(value & 0xffff));
    PatchLittleEndian16(bytes, offset + 2, static_cast<uint16_t>(value >> 16));
}

std::string MakeEncryptedStoredZip(const std::string& name, const std::string& content,
                                   const std::string& password) {
    const uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
    Encrypter encrypter(password);
    std::string stream;
    // Eleven filler bytes (5, 22, 39 and so on up to 175) and the check byte form the cipher's
    // 12-byte prefix. They go through the same encrypter before the content, since its keys depend
    // on every byte so far.
    for (int i = 0; i < 11; ++i) stream += encrypter.Encrypt(static_cast<uint8_t>(17 * i + 5));
    stream += encrypter.Encrypt(static_cast<uint8_t>(crc >> 24));
    for (char c : content) stream += encrypter.Encrypt(static_cast<uint8_t>(c));
    // The prefix counts as compressed data: 5 bytes of content give 17 here although the entry is
    // stored.
    const uint32_t compressed = static_cast<uint32_t>(stream.size());
    const uint32_t size = static_cast<uint32_t>(content.size());

    std::string zip("PK\x03\x04", 4);
    zip += CommonFields(crc, compressed, size, name.size()) + name + stream;
    const uint32_t centralOffset = static_cast<uint32_t>(zip.size());
    zip += std::string("PK\x01\x02", 4);
    Append16(zip, 20);  // version made by
    zip += CommonFields(crc, compressed, size, name.size());
    Append16(zip, 0);  // comment length
    Append16(zip, 0);  // disk
    Append16(zip, 0);  // internal attributes
    Append32(zip, 0);  // external attributes
    Append32(zip, 0);  // local header offset
    zip += name;
    const uint32_t centralSize = static_cast<uint32_t>(zip.size()) - centralOffset;
    zip += std::string("PK\x05\x06", 4);
    // One 32-bit zero fills two 16-bit fields; the two ones after it are the entry counts for this
    // disk and for the whole archive.
    Append32(zip, 0);  // disk numbers
    Append16(zip, 1);
    Append16(zip, 1);
    Append32(zip, centralSize);
    Append32(zip, centralOffset);
    Append16(zip, 0);
    return zip;
}
