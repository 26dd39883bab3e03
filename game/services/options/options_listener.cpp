#include "game/services/options/options_listener.h"

#include "game/services/events/event_id.h"

namespace {

template <void (gOptionsListener::*Handler)()>
void Forward(void* target) {
    (static_cast<gOptionsListener*>(target)->*Handler)();
}

template <void (gOptionsListener::*Handler)()>
Closure<void()> HandlerOf(gOptionsListener* listener) {
    return Closure<void()>{listener, &Forward<Handler>};
}

}  // namespace

gOptionsListener::gOptionsListener() {
    Subscribe(GAME_EVENT_SOUND_VOLUME_CHANGED, HandlerOf<&gOptionsListener::OnSoundVolumeChanged>(this));
    Subscribe(GAME_EVENT_MUSIC_VOLUME_CHANGED, HandlerOf<&gOptionsListener::OnMusicVolumeChanged>(this));
    Subscribe(GAME_EVENT_FULLSCREEN_CHANGED, HandlerOf<&gOptionsListener::OnFullscreenChanged>(this));
    Subscribe(GAME_EVENT_GAME_CURSOR_CHANGED, HandlerOf<&gOptionsListener::OnGameCursorChanged>(this));
    Subscribe(GAME_EVENT_CARD_FACES_CHANGED, HandlerOf<&gOptionsListener::OnCardFacesChanged>(this));
    Subscribe(GAME_EVENT_CARD_BACK_CHANGED, HandlerOf<&gOptionsListener::OnCardBackChanged>(this));
}
