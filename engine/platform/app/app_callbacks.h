#pragma once

#include <cstdint>

#include "engine/core/delegate.h"
#include "engine/core/engine_error.h"  // OnError, the resource layer's slot

// The slots through which the game plugs into the application: global
// delegate pointers, each holding a delegate or null. All are null at program
// start; the entry slot and the default quit request are filled during static
// initialisation by RegisterApplication, the rest by the game's start-up.
extern ZCDelegate* OnEntry;        // fired once by the program entry
extern ZCDelegate* OnInit;         // last step of ZCApplication::Init
extern ZCDelegate* OnStart;        // before the main loop
extern ZCDelegate* OnUpdate;       // update step
extern ZCDelegate* OnRender;       // render step, inside the frame
extern ZCDelegate* OnKeyDown;      // key or button down (key code)
extern ZCDelegate* OnKeyUp;        // key or button up (key code)
extern ZCDelegate* OnPointerMove;  // mouse move
extern ZCDelegate* OnPause;        // focus lost
extern ZCDelegate* OnResume;       // focus gained
extern ZCDelegate* OnQuitRequest;  // the window's close request
extern ZCDelegate* OnExit;         // after the main loop
extern ZCDelegate* OnDeviceReset;  // renderer, after a device reset

// Calls a slot's function directly, as the window procedure and the message
// pump do: nothing without a delegate or function, an argument of 0 replaced
// by the user value, the answer ignored.
void FireCallback(const ZCDelegate* slot, intptr_t argument = 0);
