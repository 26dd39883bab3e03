#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object_list.h"
#include "engine/core/vector3.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/gui/widgets/gui_checkbox_interface.h"
#include "engine/gui/widgets/hit_area.h"

namespace ZOR {

// An on/off switch: a knob that slides across a panel, at the left end when
// on and at the right end when off. A press on the panel toggles it; while
// the knob is moving (0.3 s) further toggles are ignored. Any press
// dispatched to it counts, whatever key or button made it.
class ZC_GUI_CHECKBOX_IOS : public ZC_GUI_CHECKBOX_INTERFACE {
public:
    static constexpr float kMoveSeconds = 0.3f;

    ZC_GUI_CHECKBOX_IOS(int32_t id, const std::string& panelTexture, const std::string& knobTexture);
    ~ZC_GUI_CHECKBOX_IOS() override;

    // Ticks the knob's move; answers nothing.
    ZS_GUI_EVENT* Update() override;
    // Panel, then knob; drawn whether visible or not.
    void Draw() override;
    // With the input's cursor on the panel: toggles (animated) and answers a
    // click at once.
    ZS_GUI_EVENT* OnPointerDown() override;
    float GetWidth() override { return panel ? panel->GetSize().x : 0.0f; }
    float GetHeight() override { return panel ? panel->GetSize().y : 0.0f; }
    ZCTexture* GetTexture() override { return panel ? panel->texture : nullptr; }
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;

    bool IsChecked() override { return on; }
    // Nothing before the meshes are made, for the current value, or while the
    // knob is moving.
    void SetChecked(bool on, bool instant) override;

    bool IsIdle() const { return idle; }
    ZCMeshQuad* GetKnob() const { return knob.get(); }
    const ZS_VECTOR3& GetOnPosition() const { return onPosition; }
    const ZS_VECTOR3& GetOffPosition() const { return offPosition; }

private:
    void Make();
    static void OnMoveFinished(intptr_t self);

    std::string panelTexture;
    std::string knobTexture;
    std::unique_ptr<ZCMeshQuad> panel;
    std::unique_ptr<ZCMeshQuad> knob;
    ZCHitArea hitArea;
    bool on = true;
    bool idle = true;
    ZS_VECTOR3 onPosition;
    ZS_VECTOR3 offPosition;
    ZCObjectList bots;  // the knob's move
    bool made = false;
};

}  // namespace ZOR
