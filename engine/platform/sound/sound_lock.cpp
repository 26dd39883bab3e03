#include "engine/platform/sound/sound_lock.h"

std::recursive_mutex& SoundLock() {
    // Never destroyed: a sound thread still running while the process ends
    // never meets a destroyed lock.
    static std::recursive_mutex* lock = new std::recursive_mutex;
    return *lock;
}

namespace {

// Made during static initialisation, before main, so that the first use by
// two threads at once cannot race.
[[maybe_unused]] std::recursive_mutex& gMadeBeforeMain = SoundLock();

}  // namespace
