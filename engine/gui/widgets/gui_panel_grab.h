#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/delegate.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/hit_area.h"

namespace ZOR {

// What both panel kinds share: they report the pointer entering and leaving
// their hit rectangle, and a left press on them grabs them so that, when
// movable, they follow the pointer until released.
class ZC_GUI_PANEL_GRAB : public ZC_GUI_OBJECT {
public:
    ZC_GUI_PANEL_GRAB(int32_t id, bool movableValue);

    ZS_GUI_EVENT* OnPointerUp() override;
    ZS_GUI_EVENT* OnPointerDown() override;
    // Enter or leave, then, while grabbed and movable, the drag.
    ZS_GUI_EVENT* OnPointerMove() override;

    bool movable;
    // Invoked with the panel on every drag step; made by the loader.
    std::unique_ptr<ZCDelegate> grabRecord;

    bool IsOver() const { return over; }
    bool IsGrabbed() const { return grabbed; }

protected:
    ZCHitArea hitArea;  // on the widget's transform

private:
    int32_t grabOffsetX = 0;
    int32_t grabOffsetY = 0;
    bool over = false;
    bool grabbed = false;
};

}  // namespace ZOR
