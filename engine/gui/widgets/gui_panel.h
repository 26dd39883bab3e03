#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/mesh_quad.h"
#include "engine/gui/widgets/gui_panel_grab.h"

namespace ZOR {

// A textured panel that reports the pointer entering and leaving it and can
// be dragged while pressed. Its mesh is made on the first LoadResources with
// the texture's size (or the size set before), centred on the widget.
class ZC_GUI_PANEL : public ZC_GUI_PANEL_GRAB {
public:
    ZC_GUI_PANEL(int32_t id, const std::string& textureName);

    void Draw() override;
    float GetWidth() override { return width; }
    float GetHeight() override { return height; }
    // Size of the mesh and the hit rectangle; kept for the mesh when it is
    // made later.
    void SetSize(float w, float h) override;
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;

private:
    void ApplySize();

    std::string textureName;
    float width = 0.0f;
    float height = 0.0f;
    std::unique_ptr<ZCMeshQuad> mesh;
};

}  // namespace ZOR
