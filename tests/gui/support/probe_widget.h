#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "engine/gui/widgets/gui_object.h"

namespace test {

// A widget that answers every press, move and release with its own record,
// whatever the pointer's place, so that input reaches it without textures.
class ProbeWidget : public ZOR::ZC_GUI_OBJECT {
public:
    explicit ProbeWidget(int32_t id) : ZC_GUI_OBJECT(id) {}
    ZS_GUI_EVENT* OnPointerDown() override { return Report(EVENT_PRESS); }
    ZS_GUI_EVENT* OnPointerMove() override { return Report(EVENT_ENTER); }
    ZS_GUI_EVENT* OnPointerUp() override { return Report(EVENT_CLICK); }
};

// The gui factory of the probe, for a "PROBE" element with its "ID".
inline ZOR::ZC_GUI_OBJECT* MakeProbeWidget(const pugi::xml_node& element) {
    return new ProbeWidget(element.attribute("ID").as_int());
}

}  // namespace test
