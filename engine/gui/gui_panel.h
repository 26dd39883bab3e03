#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/gui/gui_object.h"
#include "engine/gui/hit_area.h"

namespace ZOR {

// A textured panel that reports the pointer entering and leaving it and can
// be dragged while pressed. Its mesh is made on the first LoadResources with
// the texture's size (or the size set before), centred on the widget.
class ZC_GUI_PANEL : public ZC_GUI_OBJECT {
public:
    ZC_GUI_PANEL(int32_t id, const std::string& textureName);

    void Draw() override;
    ZS_GUI_EVENT* OnPointerUp() override;
    ZS_GUI_EVENT* OnPointerDown() override;
    // Enter or leave, then, while grabbed and movable, the drag.
    ZS_GUI_EVENT* OnPointerMove() override;
    float GetWidth() override { return width; }
    float GetHeight() override { return height; }
    // Size of the mesh and the hit rectangle; kept for the mesh when it is
    // made later.
    void SetSize(float w, float h) override;
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;

    bool movable = true;
    // Invoked with the panel on every drag step; made by the loader.
    std::unique_ptr<ZCDelegate> grabRecord;

    bool IsOver() const { return over; }
    bool IsGrabbed() const { return grabbed; }

private:
    void ApplySize();

    std::string textureName;
    float width = 0.0f;
    float height = 0.0f;
    int32_t grabOffsetX = 0;
    int32_t grabOffsetY = 0;
    std::unique_ptr<ZCMeshQuad> mesh;
    ZCHitArea hitArea;
    bool over = false;
    bool grabbed = false;
};

}  // namespace ZOR
