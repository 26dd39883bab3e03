#pragma once

#include <cstdint>

#include "engine/gui/widgets/gui_object.h"

namespace ZOR {

// A value between a minimum and a maximum shown as a ratio from 0 to 1. The
// class that draws it shows the ratio in Apply.
class ZC_BASEPROGRESS : public ZC_GUI_OBJECT {
public:
    explicit ZC_BASEPROGRESS(int32_t id) : ZC_GUI_OBJECT(id) {}

    // Shows what the fields now hold.
    virtual void Apply() {}

    // ratio := p / 100 kept within 0 and 1; value follows between minimum and
    // maximum; then Apply.
    void SetPercent(float p);
    float GetPercent() const { return ratio * 100.0f; }

    bool full = false;
    float minimum = 0.0f;
    float maximum = 100.0f;
    float value = 0.0f;
    float ratio = 0.0f;
};

}  // namespace ZOR
