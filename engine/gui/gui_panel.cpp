/*
 * Draws a textured rectangle and turns pointer input into enter, leave, press, drag and click
 * events. OnPointerMove keeps the over flag, which OnPointerDown and OnPointerUp rely on, so a
 * press counts only if the last move found the pointer inside. The mesh is made once and outlives
 * ReleaseResources.
 */
#include "engine/gui/gui_panel.h"

#include "engine/graphics/hot_spot.h"
#include "engine/gui/widget_texture.h"
#include "engine/platform/input.h"

namespace ZOR {

ZC_GUI_PANEL::ZC_GUI_PANEL(int32_t id, const std::string& textureNameValue)
    : ZC_GUI_OBJECT(id), textureName(textureNameValue), hitArea(ZCHitArea::RECTANGLE, 0, 0, transform) {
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
        // A size set earlier is kept only when both sides are positive; 200 by 0 is replaced as a
        // whole by the mesh's own size.
        if (width <= 0.0f || height <= 0.0f) {
            const ZS_VECTOR2 size = mesh->GetSize();
            width = size.x;
            height = size.y;
        }
        ApplySize();
    } else if (mesh->texture == DefaultWidgetTexture()) {
        // A mesh that still has its own texture skips this, so a repeated load does not ask for
        // the texture twice.
        mesh->SetTexture(AcquireWidgetTexture(textureName));
    }
    OnAlphaChanged(alpha);
}

void ZC_GUI_PANEL::ReleaseResources() {
    if (mesh) GiveBackWidgetTexture(*mesh);
}

void ZC_GUI_PANEL::OnAlphaChanged(float value) {
    if (mesh) mesh->SetAlpha(value);
}

ZS_GUI_EVENT* ZC_GUI_PANEL::OnPointerMove() {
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
        SetPosition(static_cast<float>(cursorX - grabOffsetX), static_cast<float>(cursorY - grabOffsetY), 0.0f);
        ZCDelegate::Invoke(grabRecord.get(), reinterpret_cast<intptr_t>(this));
        // Takes the place of an enter or leave found in the same move, since one event is
        // returned.
        answer = Report(EVENT_DRAG);
    }
    return answer;
}

ZS_GUI_EVENT* ZC_GUI_PANEL::OnPointerDown() {
    if (gInput == nullptr || !gInput->IsPressedNow(1)) return nullptr;
    if (!over) {
        focus = false;
        return nullptr;
    }
    // Keeps the pointer's distance from the position: a press at 120 on a panel at 100 stores 20,
    // and a move to 150 then puts the panel at 130.
    grabOffsetX = cursorX - static_cast<int32_t>(transform->position.x);
    grabOffsetY = cursorY - static_cast<int32_t>(transform->position.y);
    grabbed = true;
    focus = true;
    return Report(EVENT_PRESS, pressRecord);
}

ZS_GUI_EVENT* ZC_GUI_PANEL::OnPointerUp() {
    if (!over || !focus || gInput == nullptr || !gInput->IsReleasedNow(1)) return nullptr;
    grabbed = false;
    return Report(EVENT_CLICK, clickRecord);
}

}  // namespace ZOR
