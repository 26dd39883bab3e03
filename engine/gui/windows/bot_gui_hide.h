#pragma once

#include <cstdint>

#include "engine/gui/bots/bot.h"

namespace ZOR {
class ZC_GUI_OBJECT;
}

// Fades a widget out over the time, then hides it; with time 0 it hides at
// once when it starts. The widget is not owned.
class ZCBot_GuiHide : public ZCBot {
public:
    ZCBot_GuiHide(ZOR::ZC_GUI_OBJECT* widget, float time, float delay);

    void OnStart() override;
    // 0 while the tween runs; then the widget is hidden and RESULT_FINISHED.
    int32_t Tick(float delta) override;
    // Drops the tween and leaves the widget hidden at alpha 0.
    void Finish() override;

    ZOR::ZC_GUI_OBJECT* widget = nullptr;
    float time = 0.0f;
};
