#pragma once

#include <cstdint>

namespace ZOR {
class G_TROPHY;
}

// What the game object calls in the screens, which lie above it: the
// program's entry fills these in. A hook left null does nothing.
struct gcGameHooks {
    // Hands a just-achieved trophy to the pop-up "trophy_get"; true when
    // that window is loaded and is a trophy pop-up (it is then queued).
    bool (*queueTrophy)(ZOR::G_TROPHY* trophy) = nullptr;
    // Hands an offer to the window "offerwall" when it is loaded.
    void (*addOffer)(int32_t offerId) = nullptr;
};
