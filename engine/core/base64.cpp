/*
 * Converts between bytes and Base64 text, three bytes to four characters, by collecting 24 bits in
 * an integer and cutting it into 6-bit or 8-bit pieces. Both directions rest on the one alphabet
 * string; the decoder inverts it into a table on first use.
 */
#include "engine/core/base64.h"

#include <array>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each character, or -1 outside the alphabet.
std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table;
    table.fill(-1);
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

}  // namespace

std::string Base64Encode(const PlistData& bytes) {
    std::string text;
    const size_t groups = bytes.size() / 3;
    // Exact size, line breaks included: 54 bytes make 72 characters plus one CR LF, 74 in all.
    text.reserve((bytes.size() + 2) / 3 * 4 + groups / 18 * 2);
    for (size_t g = 0; g < groups; ++g) {
        const uint32_t v = uint32_t(bytes[3 * g]) << 16 | uint32_t(bytes[3 * g + 1]) << 8 | bytes[3 * g + 2];
        text += kAlphabet[v >> 18 & 63];
        text += kAlphabet[v >> 12 & 63];
        text += kAlphabet[v >> 6 & 63];
        text += kAlphabet[v & 63];
        if ((g + 1) % 18 == 0) text += "\r\n";
    }
    const size_t rest = bytes.size() - groups * 3;
    if (rest > 0) {
        // Missing bytes count as zero bits: the single byte 65 gives "QQ==".
        const uint32_t v = uint32_t(bytes[3 * groups]) << 16 | (rest == 2 ? uint32_t(bytes[3 * groups + 1]) << 8 : 0);
        text += kAlphabet[v >> 18 & 63];
        text += kAlphabet[v >> 12 & 63];
        text += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

PlistData Base64Decode(const std::string& text) {
    static const std::array<int8_t, 256> table = MakeDecodeTable();
    PlistData bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int count = 0;
    for (char ch : text) {
        // Two characters hold 12 bits, so the shift is 4; three hold 18, so the shifts are 10 and
        // 2. "QQ==" collects 1040, and 1040 >> 4 is 65.
        if (ch == '=') {
            // A closed partial group yields the bytes its characters hold.
            if (count >= 2) bytes.push_back(static_cast<uint8_t>(group >> (6 * count - 8)));
            if (count == 3) bytes.push_back(static_cast<uint8_t>(group >> 2));
            return bytes;
        }
        // The cast keeps characters above 127 from becoming negative indexes where char is signed.
        const int8_t v = table[static_cast<uint8_t>(ch)];
        if (v < 0) continue;
        group = group << 6 | static_cast<uint32_t>(v);
        if (++count == 4) {
            bytes.push_back(static_cast<uint8_t>(group >> 16));
            bytes.push_back(static_cast<uint8_t>(group >> 8));
            bytes.push_back(static_cast<uint8_t>(group));
            group = 0;
            count = 0;
        }
    }
    return bytes;
}
