#pragma once

#include <cstdint>

// The game's event ids on the event hub (gListenerList). Argument-less
// events are sent at once or queued until the hub's flush at the end of the
// frame; events with arguments are always delivered at once. The payload of
// each is noted beside it.
enum gcEventId : int32_t {
    GAME_EVENT_SOUND_VOLUME_CHANGED = 0,     // none
    GAME_EVENT_MUSIC_VOLUME_CHANGED = 1,     // none
    GAME_EVENT_FULLSCREEN_CHANGED = 2,       // none
    GAME_EVENT_GAME_CURSOR_CHANGED = 3,      // none
    GAME_EVENT_CARD_BACK_CHANGED = 4,        // none
    GAME_EVENT_CARD_FACES_CHANGED = 5,       // none
    GAME_EVENT_TUTORIAL_STEP_STARTED = 6,    // tutorial step
    GAME_EVENT_TUTORIAL_STEP_CLOSED = 7,     // tutorial step
    GAME_EVENT_TUTORIAL_STEP_COMPLETED = 8,  // tutorial step
    GAME_EVENT_TUTORIAL_FINISHED = 9,        // none
    // 10 is not used.
    GAME_EVENT_LEVEL_STARTED = 11,           // none, queued
    GAME_EVENT_CARDS_DEALT = 12,             // none, queued
    GAME_EVENT_CARDS_SETTLED = 13,           // none, queued
    GAME_EVENT_CHAIN_CARD_REMOVED = 14,      // none, queued
    GAME_EVENT_LEVEL_CLEARED = 15,           // none, queued
    GAME_EVENT_STOCK_DEAL_UNDONE = 16,       // none
    GAME_EVENT_STOCK_EMPTY = 17,             // none
    GAME_EVENT_PROPERTY_CHANGED = 18,        // property name, property list
    GAME_EVENT_NEXT_LEVEL = 19,              // none, queued
    GAME_EVENT_BOARD_TAPPED = 20,            // none
    GAME_EVENT_BONUS_EARNED = 21,            // unsigned value
    GAME_EVENT_CARD_RETURNED = 22,           // card
    GAME_EVENT_RESHUFFLE = 23,               // value list or null
    GAME_EVENT_JOKER_USED = 24,              // none, queued
    GAME_EVENT_STOCK_DEAL_STARTED = 25,      // none
    GAME_EVENT_STOCK_DEALT = 26,             // none, queued
    GAME_EVENT_CARD_SELECTED = 27,           // card
    GAME_EVENT_PAIR_MATCHED = 28,            // card, card
    GAME_EVENT_PAIR_REMOVED = 29,            // card, card
    GAME_EVENT_PAIR_RESTORED = 30,           // card, card
    GAME_EVENT_CHAIN_CARD_RETURNED = 31,     // card
    // 32 is not used.
    GAME_EVENT_CHAIN_CARD_CLICKED = 33,      // card
    GAME_EVENT_CHAIN_CARD_MATCHED = 34,      // card
    GAME_EVENT_CHAIN_CARD_TAKEN = 35,        // card
    GAME_EVENT_STOCK_EMPTY_UNDONE = 36,      // none: the redeal after an empty-stock press was undone
};
