/*
 * Tells handler answers apart by address: null, the one static consumed record, or else a widget's
 * own record.
 */
#include "engine/gui/widgets/gui_event.h"

#include "engine/core/result_codes.h"

bool IsFocusEvent(int32_t kind) {
    return kind == EVENT_FOCUS || kind == EVENT_PRESS || kind == EVENT_CLICK || kind == EVENT_ACTIVATE;
}

ZS_GUI_EVENT* GuiEventConsumed() {
    static ZS_GUI_EVENT consumed{0, ZOR::RESULT_CONSUMED};
    return &consumed;
}

bool IsGuiEventRecord(const ZS_GUI_EVENT* answer) {
    return answer != nullptr && answer != GuiEventConsumed();
}
