#pragma once

#include <string>

#include "game/app/startup/frame_hook.h"

// The probe's end-to-end plays of the real game, driven only by synthetic
// mouse and keyboard input at the widgets' screen positions (see
// synthetic_input.h). Each play is a fixed list of steps, every step with a
// budget of frames: a step that does not get what it waits for within its
// budget ends the run with "probe: e2e failed: STEP: ..." naming the step and
// the windows on screen, and a close request. Game time runs at a steady
// 1/60 s a frame, and once loading is over the frames run as fast as the
// machine draws them, so a run takes the same number of frames anywhere. A
// trophy pop-up that comes over a step is closed with its button first.
//
//   first    a fresh application-data folder: past the splashes with clicks,
//            Play, a name typed into the name entry, the tutorial skipped on
//            the mode screen, the normal mode, the first pack, its first
//            level played to the finish panel (each move read from the board:
//            a free pair, else the stock), Next, the pause menu to the title,
//            exit confirmed
//   second   the same folder again: the title's greeting, the first pack's
//            level tiles, back to the title and exit confirmed
//
// Lines written (besides the probe's own): "probe: e2e step NAME done after
// N frames", "probe: e2e image PATH", "probe: e2e shown WINDOW" each time a
// screen window comes up, "probe: e2e move ...", "probe: e2e trophy pop-up
// closed", "probe: e2e greeting TEXT", "probe: e2e level N open O score
// TEXT" (the second play), or the failure line. The last step done is "exit
// confirmed": the release of its click ends the program.
//
// A picture of every step that reaches a screen or changes it (the presses
// are seen in the next step's): "<build>/test-images/PREFIX_NN_STEP.png",
// the prefix "e2e_NAME" unless one is given. A play of another name fails
// at once.
void RunEndToEndFrame(const std::string& name, const std::string& images, const gcFrameInfo& info);

// The name the first play types into the name entry.
extern const char kEndToEndPlayerName[];
