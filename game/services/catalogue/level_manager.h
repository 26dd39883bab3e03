#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/services/catalogue/pack_info.h"

class gPackProgress;
class gLevelInfo;

// The pack catalogue: the packs found in the resource folder (Pack01,
// Pack02, ... up to the first missing number), the current pack and level,
// and the current player's progress for them. Filled once on the loading
// thread, then used on the main thread only.
class gLevelManager {
public:
    gLevelManager() = default;
    // Cleans up the resource manager, unmounts every mounted entry and pack
    // folder and deletes the packs.
    ~gLevelManager();
    gLevelManager(const gLevelManager&) = delete;
    gLevelManager& operator=(const gLevelManager&) = delete;

    // Discovers, mounts and reads the packs (a broken description or level
    // file ends the program naming it).
    void LoadPacks();

    int32_t GetPackCount() const { return static_cast<int32_t>(packs_.size()); }
    gPackInfo* GetPack(int32_t index) const;
    gPackInfo* FindPack(const std::string& name) const;

    void SelectPack(int32_t index);
    void SetCurrentPackName(const std::string& name) { currentPackName_ = name; }
    const std::string& GetCurrentPackName() const { return currentPackName_; }
    gPackInfo* GetCurrentPack() const { return FindPack(currentPackName_); }
    int32_t GetCurrentPackIndex() const;

    void SetCurrentLevel(int32_t index) { currentLevel_ = index; }
    int32_t GetCurrentLevel() const { return currentLevel_; }
    const gLevelFile* GetCurrentLevelFile() const;

    // The current player's progress (null without a player or a record).
    gPackProgress* GetCurrentPackProgress() const;
    gLevelInfo* GetCurrentLevelInfo() const;
    gPackProgress* GetPackProgress(const std::string& name, int32_t selector) const;

    // Win score minus pack score while the pack score is at most the win
    // score; 0 otherwise or without the pack or its record.
    int32_t GetMissingScore(const std::string& name, int32_t selector) const;
    // Every pack has a record in the list scoring at least its win score.
    bool AreAllPacksWon(int32_t selector) const;

    // The folder name of pack number n (from 1): "Pack" and n in two digits.
    static std::string PackFolderName(int32_t n);

private:
    std::vector<std::unique_ptr<gPackInfo>> packs_;
    std::vector<std::string> resourceEntries_;
    std::vector<std::string> packFolders_;
    std::string currentPackName_;
    int32_t currentLevel_ = -1;
};
