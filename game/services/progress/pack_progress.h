#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/services/progress/level_info.h"

class ZCBinaryFile;

// A player's progress through one pack: the pack's name, the last level
// finished in hard mode (-1: none) and one record per opened level.
class gPackProgress {
public:
    gPackProgress() = default;
    explicit gPackProgress(std::string name) : name_(std::move(name)) {}

    const std::string& GetName() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    int32_t GetLastLevel() const { return lastLevel_; }
    void SetLastLevel(int32_t level) { lastLevel_ = level; }

    // The level record, or null for an index outside the records.
    gLevelInfo* GetLevel(int32_t index);
    const gLevelInfo* GetLevel(int32_t index) const;
    int32_t GetLevelCount() const { return static_cast<int32_t>(levels_.size()); }
    std::vector<gLevelInfo>& GetLevels() { return levels_; }
    const std::vector<gLevelInfo>& GetLevels() const { return levels_; }

    // Appends an open record without results.
    void AddOpenLevel();
    // All records removed, then one open record without results.
    void Restart();
    bool HasOpenLevel() const;

    // The score over the records 0 to n (n negative or too large: all): the
    // sum of the results, or in the bowling edition the bowling score with
    // each record a frame.
    int32_t GetScoreUpTo(int32_t n) const;
    int32_t GetScore() const { return GetScoreUpTo(-1); }
    // The same with the scoring chosen by the caller.
    int32_t ScoreUpTo(int32_t n, bool bowling) const;

    // The pack record of "players.save". Reading answers false for a record
    // cut short or a count that cannot fit in the bytes left.
    bool ReadBinary(ZCBinaryFile& file);
    void WriteBinary(ZCBinaryFile& file) const;

    // Any element: "name", "last_level" (missing: 0), one level per child.
    void LoadXml(const pugi::xml_node& element);
    // Writes the pack as a "pack" child of the given parent.
    void SaveXml(pugi::xml_node parent) const;

private:
    std::string name_;
    int32_t lastLevel_ = -1;
    std::vector<gLevelInfo> levels_;
};
