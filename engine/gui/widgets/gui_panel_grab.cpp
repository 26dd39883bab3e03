/*
 * Tracks hovering, grabbing and clicking for panels from the stored cursor position. OnPointerMove
 * alone updates the hover flag, which presses and releases then rely on, so a move has to be
 * dispatched before a press can count. The hit area starts at 0 by 0 and derived classes give it
 * its size.
 */
#include "engine/gui/widgets/gui_panel_grab.h"

#include "engine/platform/app/input.h"

namespace ZOR {

ZC_GUI_PANEL_GRAB::ZC_GUI_PANEL_GRAB(int32_t id, bool movableValue)
    : ZC_GUI_OBJECT(id), movable(movableValue), hitArea(ZCHitArea::RECTANGLE, 0, 0, transform) {}

ZS_GUI_EVENT* ZC_GUI_PANEL_GRAB::OnPointerMove() {
    ZS_GUI_EVENT* answer = nullptr;
    const bool inside = hitArea.Contains(static_cast<float>(cursorX), static_cast<float>(cursorY));
    if (inside && !over) {
        over = true;
        answer = Report(EVENT_ENTER, enterRecord);
    } else if (!inside && over) {
        over = false;
        answer = Report(EVENT_LEAVE, leaveRecord);
    }
    if (grabbed && movable) {
        // A panel at x 100 pressed at 130 keeps an offset of 30, so a cursor at 150 puts it at
        // 120.
        SetPosition(static_cast<float>(cursorX - grabOffsetX), static_cast<float>(cursorY - grabOffsetY), 0.0f);
        ZCDelegate::Invoke(grabRecord.get(), reinterpret_cast<intptr_t>(this));
        // Replaces an enter or leave answer from the same move, whose record has already been
        // invoked.
        answer = Report(EVENT_DRAG);
    }
    return answer;
}

ZS_GUI_EVENT* ZC_GUI_PANEL_GRAB::OnPointerDown() {
    if (gInput == nullptr || !gInput->IsPressedNow(1)) return nullptr;
    if (!over) {
        focus = false;
        return nullptr;
    }
    grabOffsetX = cursorX - static_cast<int32_t>(transform->position.x);
    grabOffsetY = cursorY - static_cast<int32_t>(transform->position.y);
    grabbed = true;
    focus = true;
    return Report(EVENT_PRESS, pressRecord);
}

ZS_GUI_EVENT* ZC_GUI_PANEL_GRAB::OnPointerUp() {
    if (gInput == nullptr || !gInput->IsReleasedNow(1)) return nullptr;
    // Any left release ends the grab: a fast drag can leave the pointer
    // outside the rectangle, and the panel must not go on following it.
    grabbed = false;
    // A click needs the pointer still over the panel and the focus that a press gave it.
    if (!over || !focus) return nullptr;
    return Report(EVENT_CLICK, clickRecord);
}

}  // namespace ZOR
