#include "engine/core/zip_cipher.h"

#include <zlib.h>

namespace {

// One step of the CRC-32 register, as the cipher's key schedule uses it
// (no pre- or post-inversion, unlike zlib's crc32()).
uint32_t Crc32Step(uint32_t crc, uint8_t byte) {
    static const z_crc_t* const table = get_crc_table();
    return static_cast<uint32_t>(table[(crc ^ byte) & 0xffu]) ^ (crc >> 8);
}

}  // namespace

ZCZipCipher::ZCZipCipher(const std::string& password)
    : keys_{0x12345678u, 0x23456789u, 0x34567890u} {
    for (char c : password) UpdateKeys(static_cast<uint8_t>(c));
}

ZCZipCipher::~ZCZipCipher() {
    // The keys stand for the password: do not leave them in freed memory.
    volatile uint32_t* keys = keys_;
    for (int i = 0; i < 3; ++i) keys[i] = 0;
}

void ZCZipCipher::UpdateKeys(uint8_t plain) {
    keys_[0] = Crc32Step(keys_[0], plain);
    keys_[1] = (keys_[1] + (keys_[0] & 0xffu)) * 134775813u + 1u;
    keys_[2] = Crc32Step(keys_[2], static_cast<uint8_t>(keys_[1] >> 24));
}

uint8_t ZCZipCipher::KeyStreamByte() const {
    const uint32_t temp = (keys_[2] & 0xffffu) | 2u;
    return static_cast<uint8_t>((temp * (temp ^ 1u)) >> 8);
}

void ZCZipCipher::Decrypt(uint8_t* data, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        data[i] = static_cast<uint8_t>(data[i] ^ KeyStreamByte());
        UpdateKeys(data[i]);
    }
}

bool ZCZipCipher::DecryptHeader(uint8_t* header, uint8_t expectedCheck) {
    Decrypt(header, kHeaderSize);
    return header[kHeaderSize - 1] == expectedCheck;
}
