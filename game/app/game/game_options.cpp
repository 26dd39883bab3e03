// The game object's reactions to the option events: the volumes, the window
// mode, the cursor and the card sheet follow the current profile.
#include "engine/platform/app/main_window.h"
#include "engine/platform/sound/sound_group.h"
#include "engine/platform/sound/sound_library.h"
#include "game/app/game/game.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/services/app/game_app.h"

namespace {

// The current profile's settings, or the template's while none is current.
const ZCPlayer& VolumeSource(const gPlayer_Solitaire& fallback) {
    const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    return player != nullptr ? static_cast<const ZCPlayer&>(*player) : fallback;
}

}  // namespace

void gcGame::OnSoundVolumeChanged() {
    if (ZCSoundLibrary* sounds = gcApp::Instance().GetSounds())
        sounds->SetGroupVolume("sounds", VolumeSource(template_).GetSoundVolume());
}

void gcGame::OnMusicVolumeChanged() {
    ZCSoundLibrary* sounds = gcApp::Instance().GetSounds();
    if (sounds == nullptr) return;
    const ZCSoundGroup* music = sounds->FindGroup("music");
    const bool wasSilent = music != nullptr && music->volume <= 0.0f;
    sounds->SetGroupVolume("music", VolumeSource(template_).GetMusicVolume());
    // A playlist running at volume 0 started no track; raised, the music
    // starts at once rather than at the playlist's next check.
    if (wasSilent && music->playing && music->volume > 0.0f) PlayMusic();
}

void gcGame::OnFullscreenChanged() {
    if (OnMainThread())
        ApplyWindowModeNow();
    else
        deferred_.fetch_or(DEFER_WINDOW_MODE);
}

void gcGame::OnGameCursorChanged() {
    if (OnMainThread())
        ApplyGameCursorNow();
    else
        deferred_.fetch_or(DEFER_CURSOR);
}

void gcGame::OnCardFacesChanged() {
    const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (player != nullptr && cardSheet_ != nullptr) cardSheet_->SetTexture(player->GetFacesTexture());
}

void gcGame::OnCardBackChanged() {
    const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (player != nullptr && cardSheet_ != nullptr) cardSheet_->SetBackIndex(player->GetCounter("player_back_id"));
}

void gcGame::ApplyDeferredOptions() {
    if (!OnMainThread()) return;
    const unsigned waiting = deferred_.exchange(0);
    if ((waiting & DEFER_WINDOW_MODE) != 0) ApplyWindowModeNow();
    if ((waiting & DEFER_CURSOR) != 0) ApplyGameCursorNow();
}

void gcGame::ApplyWindowModeNow() {
    gcApp::Instance().ApplyWindowMode();
}

void gcGame::ApplyGameCursorNow() {
    gcApp& app = gcApp::Instance();
    if (app.IsTouchPlatform()) {
        cursor_.visible = false;
        return;
    }
    const gPlayer_Solitaire* player = app.GetPlayer();
    const bool own = player == nullptr || player->GetGameCursor();
    // Exactly one of the two cursors shows.
    if (gMainWindow != nullptr) gMainWindow->ShowCursor(!own);
    cursor_.visible = own;
}
