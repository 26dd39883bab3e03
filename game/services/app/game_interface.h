#pragma once

#include <cstdint>
#include <string>

class gPlayer_Solitaire;
class ZCStoreItem;
class ZCPropertyValue;
namespace ZOR {
class gPlist;
class G_TROPHY;
}  // namespace ZOR

// What code below the game object calls it through. The game object
// implements it; tests give a fake. Operations added later get a default
// body, so that existing fakes keep compiling.
class gcGameInterface {
public:
    virtual ~gcGameInterface() = default;

    // A command text from a panel, the HUD or the stock ("level_pause", ...).
    virtual void OnCommand(const char* command) = 0;
    // Plays a sound of the "sounds" group; the sound library's answer.
    virtual int PlaySound(const char* name) = 0;
    // Writes the profiles and the user settings.
    virtual void Save() = 0;
    // Makes the profile current (null: none).
    virtual void SelectPlayer(gPlayer_Solitaire* player) = 0;
    // A counter of the current profile changed.
    virtual void OnPlayerPropertyChanged(const char* key, const ZOR::gPlist* list) = 0;
    // Starts a level of a pack.
    virtual void StartLevel(int32_t levelIndex, const std::string& packName) = 0;
    // The running level has ended.
    virtual void OnLevelFinished() = 0;
    // A trophy was just achieved: queue its pop-up.
    virtual void ShowTrophyGet(ZOR::G_TROPHY* trophy) = 0;
    // Re-evaluates the trophies for the current profile.
    virtual void UpdateTrophyProgress() = 0;
    // Asks for an interstitial ad at a screen transition.
    virtual void ShowInterstitial(int32_t where, const char* placement) = 0;
    // The shop item's property a link names ("store", the item and the
    // property key, joined by full stops); null for any other text or an
    // item or key the shop does not have.
    virtual const ZCPropertyValue* ResolveStoreLink(const char* link) {
        (void)link;
        return nullptr;
    }
    // Reports the profile's scores to the leaderboards.
    virtual void PostLeaderboardScores() {}
    // Shows the title screen; first: the start-up's showing, which may ask
    // for the run's one title interstitial.
    virtual void ShowTitle(bool first) { (void)first; }
    // A new profile of that name from the profile template, added to the
    // profile list but not made current; null (nothing added) for an empty
    // name or one the list already holds.
    virtual gPlayer_Solitaire* CreatePlayer(const std::wstring& name) {
        (void)name;
        return nullptr;
    }
    // The shop item of that counter name still below its limit for the
    // current profile; null without a profile or when none is left.
    virtual ZCStoreItem* FindShopItem(const std::string& name) {
        (void)name;
        return nullptr;
    }
    // True while a level is loaded in the gameplay.
    virtual bool IsLevelLoaded() { return false; }
};
