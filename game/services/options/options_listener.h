#pragma once

#include "engine/core/listener.h"

// The base of the objects that follow the player's option changes (the game
// object, the deck of a running level). Its constructor enters one
// argument-less handler for each option event, in the order 0, 1, 2, 3, 5,
// 4; each calls the virtual handler of its event, so the derived class's
// version runs. An id that already has a handler keeps it. Registering with
// the event hub is left to the derived class.
class gOptionsListener : public ZOR::gListener {
public:
    gOptionsListener();
    virtual ~gOptionsListener() = default;

    virtual void OnSoundVolumeChanged() {}  // GAME_EVENT_SOUND_VOLUME_CHANGED (0)
    virtual void OnMusicVolumeChanged() {}  // GAME_EVENT_MUSIC_VOLUME_CHANGED (1)
    virtual void OnFullscreenChanged() {}   // GAME_EVENT_FULLSCREEN_CHANGED (2)
    virtual void OnGameCursorChanged() {}   // GAME_EVENT_GAME_CURSOR_CHANGED (3)
    virtual void OnCardFacesChanged() {}    // GAME_EVENT_CARD_FACES_CHANGED (5)
    virtual void OnCardBackChanged() {}     // GAME_EVENT_CARD_BACK_CHANGED (4)

    gOptionsListener(const gOptionsListener&) = delete;
    gOptionsListener& operator=(const gOptionsListener&) = delete;
};
