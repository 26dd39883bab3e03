/*
 * Fades a widget from alpha 1 to 0 with a tween held in subActions, then makes it invisible. Tick
 * only watches for that list to run empty.
 */
#include "engine/gui/windows/bot_gui_hide.h"

#include "engine/core/result_codes.h"
#include "engine/gui/windows/bot_gui_show.h"
#include "engine/gui/bots/bot_lerp_tick.h"
#include "engine/gui/widgets/gui_object.h"

ZCBot_GuiHide::ZCBot_GuiHide(ZOR::ZC_GUI_OBJECT* widgetValue, float timeValue, float delay)
    : ZCBot(delay), widget(widgetValue), time(timeValue) {}

void ZCBot_GuiHide::OnStart() {
    if (time == 0.0f) {
        widget->SetAlpha(0.0f);
        widget->SetVisible(false);
        // No tween was added, so the next Tick finds the list empty and finishes at once.
        return;
    }
    // The fade starts from full alpha, whatever the widget had before.
    widget->SetAlpha(1.0f);
    subActions.Add(new ZCBot_LerpTick<float>(time, 1.0f, 0.0f, reinterpret_cast<intptr_t>(widget),
                                             &ApplyWidgetAlpha, 0.0f));
}

int32_t ZCBot_GuiHide::Tick(float) {
    if (subActions.Count() != 0) return 0;
    widget->SetVisible(false);
    return ZOR::RESULT_FINISHED;
}

void ZCBot_GuiHide::Finish() {
    ClearSubActions();
    widget->SetAlpha(0.0f);
    widget->SetVisible(false);
}
