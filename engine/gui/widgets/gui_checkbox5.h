#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/mesh_quad.h"
#include "engine/gui/widgets/gui_checkbox_interface.h"
#include "engine/gui/widgets/hit_area.h"

namespace ZOR {

// A checkbox drawn from a five-frame strip. States: 0 off, 1 off with the
// pointer over it, 2 off and pressed, 3 on. A release after a press toggles it.
// Any press dispatched to it counts, whatever key or button made it.
class ZC_GUI_CHECKBOX5 : public ZC_GUI_CHECKBOX_INTERFACE {
public:
    enum State : int32_t { OFF = 0, OFF_OVER = 1, OFF_PRESSED = 2, ON = 3 };

    ZC_GUI_CHECKBOX5(int32_t id, const std::string& textureName);

    void Draw() override;
    ZS_GUI_EVENT* OnPointerUp() override;
    ZS_GUI_EVENT* OnPointerDown() override;
    ZS_GUI_EVENT* OnPointerMove() override;
    // Mesh and hit rectangle; nothing before the mesh is made.
    void SetSize(float w, float h) override;
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;

    bool IsChecked() override { return state == ON; }
    void SetChecked(bool on, bool instant) override;
    int32_t GetState() const { return state; }

private:
    void ShowState();

    std::string textureName;
    std::unique_ptr<ZCMeshQuad> mesh;
    ZCHitArea hitArea;
    int32_t state = OFF;
    bool overWhileOn = false;
    bool pressed = false;
};

}  // namespace ZOR
