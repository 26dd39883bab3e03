#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Decryption of the traditional zip encryption (the stream cipher that
// `zip -P` writes): three 32-bit keys seeded from the password and advanced by
// every plain byte. Each encrypted entry starts with a 12-byte header whose
// last byte, once decrypted, lets a reader refuse most wrong passwords before
// reading the data; the entry's CRC-32 catches the rest.
class ZCZipCipher {
public:
    static constexpr size_t kHeaderSize = 12;

    explicit ZCZipCipher(const std::string& password);
    ~ZCZipCipher();

    ZCZipCipher(const ZCZipCipher&) = delete;
    ZCZipCipher& operator=(const ZCZipCipher&) = delete;

    // Decrypts the entry's 12-byte header in place and answers whether its
    // check byte equals the expected one (the high byte of the entry's CRC-32,
    // or of its DOS time when the entry has a trailing data descriptor).
    bool DecryptHeader(uint8_t* header, uint8_t expectedCheck);

    // Decrypts the data that follows the header, in place, in any chunking.
    void Decrypt(uint8_t* data, size_t length);

private:
    void UpdateKeys(uint8_t plain);
    uint8_t KeyStreamByte() const;

    uint32_t keys_[3];
};
