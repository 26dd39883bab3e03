/*
 * Owns the profiles as raw pointers and tracks which one is current. Add refuses a name that is
 * already listed, and removal and selection go by name, so Select also accepts a copy and makes
 * the listed profile of that name current. The application's own player pointer is separate and is
 * cleared before the profile it refers to is deleted.
 */
#include "game/services/players/player_list.h"

#include "game/services/app/game_app.h"

ZCPlayerList::~ZCPlayerList() {
    gcApp& app = gcApp::Instance();
    for (gPlayer_Solitaire* player : players_) {
        if (app.GetPlayer() == player) app.SetPlayer(nullptr);
        delete player;
    }
}

bool ZCPlayerList::Add(gPlayer_Solitaire* player) {
    if (player == nullptr || FindByName(player->GetName()) != nullptr) return false;
    players_.push_back(player);
    // Only the step from zero to one profile does this. After the current one of several is
    // removed, adding another still leaves none current.
    if (players_.size() == 1) current_ = player;
    return true;
}

std::deque<std::wstring> ZCPlayerList::GetNames() const {
    std::deque<std::wstring> names;
    for (const gPlayer_Solitaire* player : players_) names.push_back(player->GetName());
    return names;
}

gPlayer_Solitaire* ZCPlayerList::FindByName(const std::wstring& name) const {
    for (gPlayer_Solitaire* player : players_)
        if (player->GetName() == name) return player;
    return nullptr;
}

gPlayer_Solitaire* ZCPlayerList::GetPlayer(int32_t index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return players_[static_cast<size_t>(index)];
}

// The service locator must never hold a deleted profile: it lets go first.
bool ZCPlayerList::RemoveByName(const std::wstring& name) {
    for (auto it = players_.begin(); it != players_.end(); ++it) {
        gPlayer_Solitaire* player = *it;
        if (player->GetName() != name) continue;
        // The pointer was copied out beforehand because erase invalidates the iterator; the return
        // below leaves the loop without stepping it.
        players_.erase(it);
        if (current_ == player) current_ = nullptr;
        gcApp& app = gcApp::Instance();
        if (app.GetPlayer() == player) app.SetPlayer(nullptr);
        delete player;
        return true;
    }
    return false;
}

bool ZCPlayerList::Select(const gPlayer_Solitaire* player) {
    if (player == nullptr) return false;
    return SelectByName(player->GetName());
}

bool ZCPlayerList::SelectByName(const std::wstring& name) {
    gPlayer_Solitaire* player = FindByName(name);
    if (player == nullptr) return false;
    current_ = player;
    return true;
}
