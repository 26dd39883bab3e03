/*
 * Subscribes the options listener to the settings events, one handler per event. Each closure
 * pairs the listener with a plain function that calls the handler.
 */
#include "game/services/options/options_listener.h"

#include "game/services/events/event_id.h"

namespace {

// The handler is a template argument, so each one gets its own function and the closure need carry
// only the object.
template <void (gOptionsListener::*Handler)()>
void Forward(void* target) {
    (static_cast<gOptionsListener*>(target)->*Handler)();
}

template <void (gOptionsListener::*Handler)()>
Closure<void()> OptionHandler(gOptionsListener* listener) {
    // The listener must go in as gOptionsListener*, the type Forward casts back to.
    return Closure<void()>{listener, &Forward<Handler>};
}

}  // namespace

gOptionsListener::gOptionsListener() {
    Subscribe(GAME_EVENT_SOUND_VOLUME_CHANGED, OptionHandler<&gOptionsListener::OnSoundVolumeChanged>(this));
    Subscribe(GAME_EVENT_MUSIC_VOLUME_CHANGED, OptionHandler<&gOptionsListener::OnMusicVolumeChanged>(this));
    Subscribe(GAME_EVENT_FULLSCREEN_CHANGED, OptionHandler<&gOptionsListener::OnFullscreenChanged>(this));
    Subscribe(GAME_EVENT_GAME_CURSOR_CHANGED, OptionHandler<&gOptionsListener::OnGameCursorChanged>(this));
    Subscribe(GAME_EVENT_CARD_FACES_CHANGED, OptionHandler<&gOptionsListener::OnCardFacesChanged>(this));
    Subscribe(GAME_EVENT_CARD_BACK_CHANGED, OptionHandler<&gOptionsListener::OnCardBackChanged>(this));
}
