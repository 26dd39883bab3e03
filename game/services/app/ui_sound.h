#pragma once

#include <cstdint>
#include <string>

// The button-sound callback of the window managers (the screens' and the
// running level's HUD): plays the named sound of the group "sounds" when the
// sound library exists. A widget without a sound gives the empty name, which
// plays nothing. The user value is not used.
void PlayUiSoundCallback(intptr_t user, const std::string& sound);
