#pragma once

#include <cstdint>

#include "engine/gui/bots/bot.h"

namespace ZOR {
class ZC_GUI_OBJECT;
}

// Fades a widget in: hidden with alpha 0 from construction, visible and
// tweened from alpha 0 to 1 over the time once started. The widget is not owned.
class ZCBot_GuiShow : public ZCBot {
public:
    ZCBot_GuiShow(ZOR::ZC_GUI_OBJECT* widget, float time, float delay);

    void OnStart() override;
    // RESULT_FINISHED once the tween has ended at alpha 1.
    int32_t Tick(float delta) override;
    // Drops the tween, so a stopped show does not keep fading, and leaves the
    // widget visible at alpha 1.
    void Finish() override;

    ZOR::ZC_GUI_OBJECT* widget = nullptr;
    float time = 0.0f;
};

// The apply function of the fade tweens: the widget's SetAlpha.
void ApplyWidgetAlpha(intptr_t widget, float* alpha);
