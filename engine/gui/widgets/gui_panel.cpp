/*
 * Draws a draggable panel as one textured quad and keeps its hit rectangle at the same size. Until
 * LoadResources makes the quad, SetSize reaches only the stored size and the hit rectangle; later
 * loads just restore the texture.
 */
#include "engine/gui/widgets/gui_panel.h"

#include "engine/graphics/hot_spot.h"
#include "engine/gui/widgets/widget_texture.h"

namespace ZOR {

ZC_GUI_PANEL::ZC_GUI_PANEL(int32_t id, const std::string& textureNameValue)
    : ZC_GUI_PANEL_GRAB(id, true), textureName(textureNameValue) {
    typeCode = GUI_TYPE_PANEL;
}

void ZC_GUI_PANEL::Draw() {
    if (visible && mesh) mesh->DrawWorld();
}

void ZC_GUI_PANEL::SetSize(float w, float h) {
    width = w;
    height = h;
    ApplySize();
}

void ZC_GUI_PANEL::ApplySize() {
    hitArea.SetWidth(width);
    hitArea.SetHeight(height);
    if (!mesh) return;
    mesh->SetSize(width, height);
    mesh->SetHotSpot(HS_MID, 0, 0);
}

void ZC_GUI_PANEL::LoadResources() {
    if (!mesh) {
        mesh = std::make_unique<ZCMeshQuad>(AcquireWidgetTexture(textureName), transform);
        // One unset side discards both: 200 by 0 with a 64 by 32 texture becomes 64 by 32.
        if (width <= 0.0f || height <= 0.0f) {
            const ZS_VECTOR2 size = mesh->GetSize();
            width = size.x;
            height = size.y;
        }
        ApplySize();
    } else {
        RestoreWidgetTexture(*mesh, textureName);
    }
    // An alpha set before the mesh existed reached no mesh, so it is applied now.
    OnAlphaChanged(alpha);
}

void ZC_GUI_PANEL::ReleaseResources() {
    if (mesh) GiveBackWidgetTexture(*mesh);
}

void ZC_GUI_PANEL::OnAlphaChanged(float value) {
    if (mesh) mesh->SetAlpha(value);
}

}  // namespace ZOR
