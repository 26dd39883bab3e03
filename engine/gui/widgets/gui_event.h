#pragma once

#include <cstdint>

// What a widget reports about an input: its id and what happened. Each widget
// keeps one of these; a handler with something to report sets the kind and
// answers the record's address, a handler with nothing to report answers null.
struct ZS_GUI_EVENT {
    int32_t id = 0;
    int32_t kind = 0;
};

enum : int32_t {
    EVENT_FOCUS = 2,  // moves the focus; no widget reports it
    EVENT_ENTER = 3,
    EVENT_LEAVE = 4,
    EVENT_PRESS = 7,
    EVENT_CLICK = 8,
    EVENT_DRAG = 9,
    EVENT_TEXT_CHANGED = 10,
    EVENT_ACTIVATE = 11,  // moves the focus; no widget reports it
};

// True for the kinds after which the answering branch takes the focus.
bool IsFocusEvent(int32_t kind);

// The answer of a handler that took an input without a widget's record (a
// window still sliding in): one fixed address whose kind is RESULT_CONSUMED.
// Callers tell it from a widget's record with IsGuiEventRecord before reading
// an answer; the record behind it is real, so even a careless read is safe.
ZS_GUI_EVENT* GuiEventConsumed();

// True for a widget's record: neither null nor the consumed answer.
bool IsGuiEventRecord(const ZS_GUI_EVENT* answer);
