/*
 * Fades a widget from alpha 0 to 1 with a tween held in subActions; the bot is finished when that
 * list is empty.
 */
#include "engine/gui/windows/bot_gui_show.h"

#include "engine/core/result_codes.h"
#include "engine/gui/bots/bot_lerp_tick.h"
#include "engine/gui/widgets/gui_object.h"

void ApplyWidgetAlpha(intptr_t widget, float* alpha) {
    // The tween carries its target as an integer, so it must be made from a ZC_GUI_OBJECT pointer
    // and the widget must outlive the tween.
    reinterpret_cast<ZOR::ZC_GUI_OBJECT*>(widget)->SetAlpha(*alpha);
}

ZCBot_GuiShow::ZCBot_GuiShow(ZOR::ZC_GUI_OBJECT* widgetValue, float timeValue, float delay)
    : ZCBot(delay), widget(widgetValue), time(timeValue) {
    // Hidden here and not in OnStart, so the widget does not show during the delay.
    widget->SetVisible(false);
    widget->SetAlpha(0.0f);
}

void ZCBot_GuiShow::OnStart() {
    widget->SetVisible(true);
    widget->SetAlpha(0.0f);
    subActions.Add(new ZCBot_LerpTick<float>(time, 0.0f, 1.0f, reinterpret_cast<intptr_t>(widget),
                                             &ApplyWidgetAlpha, 0.0f));
}

int32_t ZCBot_GuiShow::Tick(float) { return subActions.Count() == 0 ? ZOR::RESULT_FINISHED : 0; }

void ZCBot_GuiShow::Finish() {
    ClearSubActions();
    widget->SetVisible(true);
    widget->SetAlpha(1.0f);
}
