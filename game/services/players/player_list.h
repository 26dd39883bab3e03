#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/services/players/player_solitaire.h"

// All profiles of the computer, owned, in the order added, one of them
// current; saved and loaded as the file "players.save" in the save folder.
// Names are unique, compared exactly (case counts).
class ZCPlayerList {
public:
    static constexpr const char* kFileName = "players.save";

    ZCPlayerList() = default;
    ~ZCPlayerList();
    ZCPlayerList(const ZCPlayerList&) = delete;
    ZCPlayerList& operator=(const ZCPlayerList&) = delete;

    // False, with the caller keeping the profile, when the name is listed;
    // otherwise the list owns it, and the only profile becomes current.
    bool Add(gPlayer_Solitaire* player);
    std::deque<std::wstring> GetNames() const;
    gPlayer_Solitaire* FindByName(const std::wstring& name) const;
    int32_t GetCount() const { return static_cast<int32_t>(players_.size()); }
    gPlayer_Solitaire* GetPlayer(int32_t index) const;
    // Deletes the profile of that name (taken out of the service locator
    // first when it is the current player there); the list is then without
    // a current profile when it was current.
    bool RemoveByName(const std::wstring& name);
    // The listed profile of the given profile's name becomes current.
    bool Select(const gPlayer_Solitaire* player);
    bool SelectByName(const std::wstring& name);
    gPlayer_Solitaire* GetCurrent() const { return current_; }
    // No listed profile is current any more (the profiles stay).
    void ClearCurrent() { current_ = nullptr; }

    // Writes every profile to folder + "players.save" so that a crash or a
    // full disk leaves either the old file or the new one whole. Answers the
    // file's stamp (the empty text here). A failure keeps the old file and
    // is reported: on stderr always, in a message box once a run. An empty
    // folder (no application-data folder) writes nothing and tells the
    // player once.
    std::string Save(const std::string& folder);
    // Whether the last Save wrote the file.
    bool LastSaveSucceeded() const { return lastSaveOk_; }

    // Adds the profiles of folder + "players.save". False, with the list
    // unchanged, for a missing file, a non-empty expected stamp that differs
    // from the file's, or a file that cannot be opened or read whole; such a
    // file (not a missing one) is set aside as "players.save.damaged-" + UTC
    // time and the player is told in a message box.
    bool Load(const std::string& folder, const std::string& expectedStamp);

    // Reads a whole save file image into new profiles; false (nothing made)
    // when the bytes are not a complete save file. For the loader and the
    // fuzz target.
    static bool ParseFile(const std::string& path, std::vector<std::unique_ptr<gPlayer_Solitaire>>& players,
                          std::wstring& currentName, std::string& error);

private:
    gPlayer_Solitaire* current_ = nullptr;
    std::deque<gPlayer_Solitaire*> players_;
    bool lastSaveOk_ = false;
    // A damaged file that could not be set aside: never saved over.
    std::string keptPath_;
};
