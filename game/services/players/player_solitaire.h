#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/plist.h"
#include "game/services/players/player.h"
#include "game/services/progress/pack_progress.h"

class ZCTexture;

// Which pack list an operation works on.
enum : int32_t {
    PACKS_EASY = 0,
    PACKS_HARD = 1,
    PACKS_CURRENT = 2,  // any other value: the list of the current difficulty
};

// The game's player profile: the base profile, the counters (coins, jokers,
// shuffles, undos, stock slots, card back and faces, strike runs) in a
// property list whose change callback reports every change, the progress
// through the packs in one list per difficulty, and the card-face texture.
//
// The current list is not stored: it always follows the difficulty, so a
// copy never refers into the profile it was copied from.
class gPlayer_Solitaire : public ZCPlayer {
public:
    // Called after every counter change with the user value, the key and
    // the counters.
    using CounterCallback = ZOR::gPlist::ChangeCallback;

    // The base defaults, the fourteen default counters, no packs,
    // difficulty 0, the default faces texture, no counter callback.
    gPlayer_Solitaire();
    // Everything but the counter callback and the faces texture (the copy
    // holds the default one and loads its own when made current).
    gPlayer_Solitaire(const gPlayer_Solitaire& other);
    gPlayer_Solitaire& operator=(const gPlayer_Solitaire& other);
    ~gPlayer_Solitaire() override;

    void LoadXml(const pugi::xml_node& element) override;
    void SaveXml(pugi::xml_node element) const override;
    // A damaged counters document raises PlistError.
    bool ReadBinary(ZCBinaryFile& file) override;
    void WriteBinary(ZCBinaryFile& file) const override;

    // Counters. A missing key counts as 0. Each call reports every key it
    // stores to the callback, in the order stored.
    void SetCounter(const char* key, int32_t value);
    // Adding to "player_money" first adds the same to "player_money_counter".
    void AddCounter(const char* key, int32_t n);
    // Never below 0.
    void SubtractCounter(const char* key, int32_t n);
    int32_t GetCounter(const char* key) const { return counters_.GetInt(key); }
    void SetCounterListener(void* userValue, CounterCallback callback);
    const ZOR::gPlist& GetCounters() const { return counters_; }

    int32_t GetDifficulty() const { return difficulty_; }
    void SetDifficulty(int32_t difficulty) { difficulty_ = difficulty; }

    // The list of the selector: PACKS_EASY, PACKS_HARD, else the current one.
    std::vector<gPackProgress>& GetPacks(int32_t selector);
    const std::vector<gPackProgress>& GetPacks(int32_t selector) const;
    std::vector<gPackProgress>& GetCurrentPacks() { return GetPacks(PACKS_CURRENT); }

    // The first progress of that exact name in the list, or null.
    gPackProgress* FindPackProgress(const std::string& packName, int32_t selector);
    const gPackProgress* FindPackProgress(const std::string& packName, int32_t selector) const;
    // That pack's level record, or null.
    gLevelInfo* GetLevelInfo(const std::string& packName, int32_t levelIndex, int32_t selector);
    // A new progress with one open level, unless the list holds the pack.
    void OpenPack(const std::string& packName, int32_t selector);
    // One more open level for the pack; nothing when the list lacks it.
    void AddOpenLevel(const std::string& packName, int32_t selector);
    // The hard list's last level of the pack, whatever the difficulty.
    void SetLastLevel(const std::string& packName, int32_t value);
    // The easy list holds two packs or more and the second has an open level.
    bool IsHardModeUnlocked() const;
    // Packs whose score equals their special-card total in the catalogue.
    int32_t CountCompletedPacks(int32_t selector) const;
    int32_t CountPacksWithScore(int32_t minimum, int32_t selector) const;
    int32_t GetTotalScoreEasy() const;
    int32_t GetTotalScoreHard() const;

    // The faces texture of "player_faces_id", through the resource manager.
    void LoadFacesTexture();
    void ReleaseFacesTexture();
    // The held texture, or the renderer's default texture (null without a
    // renderer) when none is loaded.
    ZCTexture* GetFacesTexture() const;

private:
    void StoreCounter(const char* key, int32_t value);

    ZOR::gPlist counters_;
    std::vector<gPackProgress> easyPacks_;
    std::vector<gPackProgress> hardPacks_;
    int32_t difficulty_ = 0;
    ZCTexture* facesTexture_ = nullptr;  // null: the default texture
};
