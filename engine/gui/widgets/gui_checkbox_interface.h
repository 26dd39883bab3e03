#pragma once

#include <cstdint>

#include "engine/gui/widgets/gui_object.h"

namespace ZOR {

// What the checkbox and the switch share: an on/off value.
class ZC_GUI_CHECKBOX_INTERFACE : public ZC_GUI_OBJECT {
public:
    explicit ZC_GUI_CHECKBOX_INTERFACE(int32_t id) : ZC_GUI_OBJECT(id) {}

    virtual bool IsChecked() = 0;
    // instant: no animation where the widget would animate.
    virtual void SetChecked(bool on, bool instant) = 0;
};

}  // namespace ZOR
