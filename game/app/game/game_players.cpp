// The game object's profiles: creating and selecting one, saving, the
// counters' change event and the trophies fed from the profile.
#include <memory>

#include "engine/core/listener_list.h"
#include "engine/graphics/effect_library.h"
#include "engine/graphics/font_manager.h"
#include "engine/gui/windows/window_manager.h"
#include "game/app/game/game.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_list.h"
#include "game/services/trophies/trophy_manager.h"
#include "game/services/trophies/trophy_value.h"
#include "game/services/tutorial/tutorial.h"

// Builds the profile as a copy of the template, so the template must be loaded before. Answers
// null for an empty name, a missing list or a profile the list refuses; it neither selects nor
// saves the new one.
gPlayer_Solitaire* gcGame::CreatePlayer(const std::wstring& name) {
    ZCPlayerList* players = gcApp::Instance().GetPlayers();
    if (name.empty() || players == nullptr) return nullptr;
    auto player = std::make_unique<gPlayer_Solitaire>(template_);
    player->SetName(name);
    // Until the list has accepted it, the unique_ptr deletes the profile on return; release() then
    // gives up that ownership.
    if (!players->Add(player.get())) return nullptr;
    return player.release();
}

// Makes the profile current and brings all that follows it up to date. Null is allowed and leaves
// no profile current; the events, the title refresh and the save still run.
void gcGame::SelectPlayer(gPlayer_Solitaire* player) {
    gcApp& app = gcApp::Instance();
    gPlayer_Solitaire* old = app.GetPlayer();
    // Selecting the current profile again does not drop its faces first.
    if (old != nullptr && old != player) old->ReleaseFacesTexture();
    // Set before the events below, because the option handlers and UpdateTrophyProgress read the
    // profile from the app, not from this argument.
    app.SetPlayer(player);
    if (ZCPlayerList* players = app.GetPlayers()) players->Select(player);
    if (player != nullptr) {
        // Must come before the card faces event, whose handler hands this texture to the card
        // sheet.
        player->LoadFacesTexture();
        player->SetCounterListener(this, &gcGame::PlayerPropertyChangedCallback);
    }
    // Null too: the tutorial must not keep a profile that may be deleted.
    if (ZCTutorial* tutorial = app.GetTutorial()) tutorial->SetPlayer(player);

    if (gListenerList* hub = app.GetListeners()) {
        // Sent on each selection, as any of these options may differ between two profiles; the
        // handlers then apply the new profile's values.
        for (int32_t id : {GAME_EVENT_SOUND_VOLUME_CHANGED, GAME_EVENT_MUSIC_VOLUME_CHANGED,
                           GAME_EVENT_CARD_BACK_CHANGED, GAME_EVENT_CARD_FACES_CHANGED,
                           GAME_EVENT_FULLSCREEN_CHANGED, GAME_EVENT_GAME_CURSOR_CHANGED})
            hub->Send(id, false);
    }
    UpdateTrophyProgress();
    if (windows_ != nullptr) windows_->Refresh("title_top");
    Save();
}

void gcGame::Save() {
    gcApp& app = gcApp::Instance();
    // The hash of the profiles just written goes to the app before the settings are saved. At the
    // next start the loader passes the app's hash to Load along with the same folder, so the two
    // have to match.
    if (ZCPlayerList* players = app.GetPlayers()) app.SetPlayerHash(players->Save(app.GetSaveFolder()));
    app.SaveSettings();
}

void gcGame::OnPlayerPropertyChanged(const char* key, const ZOR::gPlist* list) {
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->Send(GAME_EVENT_PROPERTY_CHANGED, key, list);
}

// A plain function for the listener: user is the gcGame that SelectPlayer registered, and the list
// is passed on by address for the length of the call.
void gcGame::PlayerPropertyChangedCallback(void* user, const char* key, const ZOR::gPlist& list) {
    if (user != nullptr) static_cast<gcGame*>(user)->OnPlayerPropertyChanged(key, &list);
}

void gcGame::UpdateTrophyProgress() {
    gcApp& app = gcApp::Instance();
    const gPlayer_Solitaire* player = app.GetPlayer();
    ZCTrophyManager* trophies = app.GetTrophies();
    if (player == nullptr || trophies == nullptr) return;
    // Cleared before anything is fed, so the results follow from this profile and not from the one
    // before it. Without a profile the function returns earlier and nothing is cleared.
    trophies->ResetAchieved();

    // One record, its forms overwritten in turn; the name stays empty.
    ZS_TROPHY_VALUE value;
    // Holds the record by reference and sends it as last written. The other forms keep older
    // values, so the form a trophy reads must be set right before its feed.
    auto feed = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) trophies->Update(name, value);
    };
    auto counter = [&](const char* key, std::initializer_list<const char*> names) {
        // One counter serves several trophies: player_joker_counter at 7 is read once and sent as
        // 7 to three names.
        value.intValue = player->GetCounter(key);
        feed(names);
    };
    counter("player_shuffle_counter", {"achievements_txt_reshuffle01_name", "achievements_txt_reshuffle02_name",
                                       "achievements_txt_reshuffle03_name"});
    counter("player_joker_counter",
            {"achievements_txt_joker01_name", "achievements_txt_joker02_name", "achievements_txt_joker03_name"});
    counter("player_slots_amount", {"trophy_slots"});
    counter("player_undo_bought", {"achievements_txt_mulligan_name"});
    counter("player_strike_counter_max", {"achievements_txt_score_max01_name", "achievements_txt_score_max02_name",
                                          "achievements_txt_score_max03_name"});
    counter("player_money",
            {"achievements_txt_score01_name", "achievements_txt_score02_name", "achievements_txt_score03_name"});

    const gLevelManager* levels = app.GetLevelManager();
    // Without a level manager false is fed, rather than whatever the record held.
    value.boolValue = levels != nullptr && levels->AreAllPacksWon(PACKS_EASY);
    feed({"achievements_txt_easy_all_levels_name"});
    value.boolValue = levels != nullptr && levels->AreAllPacksWon(PACKS_HARD);
    feed({"achievements_txt_hard_all_levels_name"});

    value.intValue = player->CountPacksWithScore(300, PACKS_EASY);
    feed({"trophy_packs_normalmode_01", "trophy_packs_normalmode_02", "trophy_packs_normalmode_03"});
    value.intValue = player->CountPacksWithScore(300, PACKS_HARD);
    feed({"trophy_packs_hardmode_01", "trophy_packs_hardmode_02", "trophy_packs_hardmode_03"});
    value.intValue = player->CountCompletedPacks(PACKS_EASY);
    feed({"achievements_txt_easy_score01_name", "achievements_txt_easy_score02_name",
          "achievements_txt_easy_score03_name"});
    value.intValue = player->CountCompletedPacks(PACKS_HARD);
    feed({"achievements_txt_hard_score01_name", "achievements_txt_hard_score02_name",
          "achievements_txt_hard_score03_name"});
}

void gcGame::ShowTrophyGet(ZOR::G_TROPHY* trophy) {
    if (trophy == nullptr) return;
    // The scores are reported even when no pop-up can be shown.
    PostLeaderboardScores();
    // The hook runs first and its answer decides: the window is queued only after it has taken the
    // trophy, so the pop-up does not come up without one.
    if (hooks_.queueTrophy != nullptr && hooks_.queueTrophy(trophy) && windows_ != nullptr)
        windows_->QueueWindow("trophy_get", false);
}

void gcGame::Exit() {
    gcApp& app = gcApp::Instance();
    if (!app.IsTouchPlatform()) cursor_.ReleaseTexture();
    if (gPlayer_Solitaire* player = app.GetPlayer()) player->ReleaseFacesTexture();
    if (ZCEffectLibrary* effects = app.GetEffects()) effects->ReleaseResources();
    if (windows_ != nullptr) {
        windows_->HideAll(false);
        // Windows are closed before the font textures go, so none is left open to draw with them.
        windows_->CloseAll(true);
    }
    if (fonts_ != nullptr) fonts_->ReleaseTextures();
    // The profile is still the current one here; only its texture was released above.
    Save();
}
