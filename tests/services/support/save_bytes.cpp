/*
 * Puts whole save-file images together from the field writers: counters go into a record, records
 * into a file.
 */
#include "services/support/save_bytes.h"

#include "engine/core/binary_plist.h"

namespace test {

std::string DefaultCountersDocument() {
    const gPlayer_Solitaire player;
    const std::vector<uint8_t> bytes = WriteBinaryPlist(player.GetCounters().Entries());
    return std::string(bytes.begin(), bytes.end());
}

std::string PlainRecord(const std::string& name, const std::string& counters) {
    // The counters' byte count must come right before their bytes.
    return SaveBytes()
        .Text(name)
        .Real(50.0f)
        .Real(50.0f)
        .Flag(0)
        .Flag(1)
        .Int(0)
        .Int(static_cast<int32_t>(counters.size()))
        .Raw(counters)
        .Int(0)
        .Int(0)
        .Int(0)
        .bytes;
}

std::string SaveFileImage(const std::string* current, const std::vector<std::string>& records) {
    SaveBytes out;
    // A null current writes the 0 flag and no name: with no records the image is 6 bytes, 00, four
    // 00 for the count and 0A.
    out.Flag(current != nullptr ? 1 : 0);
    if (current != nullptr) out.Text(*current);
    out.Int(static_cast<int32_t>(records.size()));
    for (const std::string& record : records) out.Raw(record);
    out.Flag(10);
    return out.bytes;
}

}  // namespace test
