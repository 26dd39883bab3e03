#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/services/players/player_solitaire.h"

namespace test {

// Builds save-file bytes by hand, field by field, as the file's layout
// gives them: little-endian ints and reals, one-byte flags, counted texts.
class SaveBytes {
public:
    SaveBytes& Int(int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    SaveBytes& Real(float v) {
        int32_t bits;
        std::memcpy(&bits, &v, 4);
        return Int(bits);
    }
    SaveBytes& Flag(uint8_t v) {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    SaveBytes& Text(const std::string& text) {
        Int(static_cast<int32_t>(text.size()));
        bytes += text;
        return *this;
    }
    SaveBytes& Raw(const std::string& raw) {
        bytes += raw;
        return *this;
    }

    std::string bytes;
};

// The counters document of a new profile, as the engine's binary writer
// makes it; tests check its layout separately.
std::string DefaultCountersDocument();

// A plain profile record: the given name, default volumes and flags, no
// items, the given counters document, difficulty 0 and no packs.
std::string PlainRecord(const std::string& name, const std::string& counters);

// A file image: has-current, current name, count, the records, end mark.
std::string SaveFileImage(const std::string* current, const std::vector<std::string>& records);

}  // namespace test
