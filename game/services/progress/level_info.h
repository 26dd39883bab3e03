#pragma once

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

class ZCBinaryFile;

// A 64-bit sum of results held in the 32-bit range.
int32_t ClampScore(int64_t value);

// One opened level of a pack in a player's progress: whether it may be
// played and the results scored in it (in the bowling edition, the rolls of
// its frame).
class gLevelInfo {
public:
    gLevelInfo() = default;
    virtual ~gLevelInfo() = default;
    gLevelInfo(const gLevelInfo&) = default;
    gLevelInfo& operator=(const gLevelInfo&) = default;

    bool IsOpen() const { return isOpen_; }
    void SetOpen(bool open) { isOpen_ = open; }
    // The results themselves, for reading and replacing.
    std::vector<int32_t>& GetProgress() { return results_; }
    const std::vector<int32_t>& GetProgress() const { return results_; }
    // The result at that index; 0 outside the results.
    int32_t GetResult(int32_t index) const;
    // The sum of all results.
    int32_t GetSum() const;

    // The level record of "players.save": open flag, result count, results.
    // Reading answers false when the record is cut short or its count does
    // not fit in the bytes left; nothing is allocated from such a count.
    bool ReadBinary(ZCBinaryFile& file);
    void WriteBinary(ZCBinaryFile& file) const;

    // Attribute "is_open" (only when present), children "progress" with "val".
    void LoadXml(const pugi::xml_node& element);
    void SaveXml(pugi::xml_node element) const;

private:
    bool isOpen_ = false;
    std::vector<int32_t> results_;
};
