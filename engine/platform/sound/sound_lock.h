#pragma once

#include <mutex>

// The one re-entrant lock that guards the sound system's list of sounds, the
// count of sources in use and every sound's state. The main thread and the
// sound thread both take it; operations nest inside one another (an update
// stops a sound, a play stops it on an error), hence re-entrant.
std::recursive_mutex& SoundLock();
