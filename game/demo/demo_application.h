#pragma once

// PLACEHOLDER until the game's start-up exists: the application callbacks
// that run the engine demo (demo_scene.h).

#include <cstdint>

namespace demo {

// The program's entry callback: fills the application's slots, starts the
// application and runs its loop. With "-demo_frames N" on the command line
// the demo clicks its button once its window is in place and ends by itself
// after N frames (for headless runs). kApplicationFinished after a normal
// end, kApplicationFailed when start-up failed (the message already shown).
int StartDemoApplication(intptr_t);

}  // namespace demo
