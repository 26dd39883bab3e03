/*
 * Plays a widget's named sound through the service locator's library, silently doing nothing
 * without a library or a name.
 */
#include "game/services/app/ui_sound.h"

#include "engine/platform/sound/sound_library.h"
#include "game/services/app/game_app.h"

void PlayUiSoundCallback(intptr_t, const std::string& sound) {
    ZCSoundLibrary* sounds = gcApp::Instance().GetSounds();
    if (sounds == nullptr || sound.empty()) return;
    sounds->PlaySound("sounds", sound);
}
