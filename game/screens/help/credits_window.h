#pragma once

#include <cstdint>

#include "engine/gui/windows/window.h"

// The credits ("credits"): everything is in the description; button 1
// hides the window. Like help, it tells its user callback 5 when hidden.
class SG_WINDOW_CREDITS : public ZCWindow {
public:
    enum : int32_t { ID_CLOSE = 1 };

    void OnButton(int32_t widgetId) override;
};
