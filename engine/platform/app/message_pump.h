#pragma once

class ZCInput;
class ZCMainWindow;

// Drains the event queue once per update step: keys and mouse buttons go into
// the input and fire the key callbacks, mouse moves update the logical pointer
// position (through the letterbox in full screen at the desktop's resolution)
// and fire the pointer callback, and every event then reaches the window
// procedure. Never ends the program by itself.
void PumpMessages(ZCInput* input, ZCMainWindow* window);
