#include "engine/platform/app/app_callbacks.h"

// Constant-initialised, so slots filled by static initialisers elsewhere are
// never overwritten by these definitions.
ZCDelegate* OnEntry = nullptr;
ZCDelegate* OnInit = nullptr;
ZCDelegate* OnStart = nullptr;
ZCDelegate* OnUpdate = nullptr;
ZCDelegate* OnRender = nullptr;
ZCDelegate* OnKeyDown = nullptr;
ZCDelegate* OnKeyUp = nullptr;
ZCDelegate* OnPointerMove = nullptr;
ZCDelegate* OnPause = nullptr;
ZCDelegate* OnResume = nullptr;
ZCDelegate* OnQuitRequest = nullptr;
ZCDelegate* OnExit = nullptr;
ZCDelegate* OnDeviceReset = nullptr;

void FireCallback(const ZCDelegate* slot, intptr_t argument) {
    if (slot == nullptr || slot->function == nullptr) return;
    slot->function(argument != 0 ? argument : slot->userValue);
}
