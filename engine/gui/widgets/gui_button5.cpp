/*
 * Runs a button whose state number is also the strip frame it shows. HoverCheck, called on pointer
 * moves and at intervals from Update, switches between normal and hover and sets the focus that
 * press and release then require. ReleaseResources gives back the texture but keeps the mesh, so a
 * later load only restores the texture.
 */
#include "engine/gui/widgets/gui_button5.h"

#include "engine/gui/widgets/frame_strip.h"
#include "engine/gui/widgets/widget_texture.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"

namespace ZOR {

ZC_GUI_BUTTON5::ZC_GUI_BUTTON5(int32_t id, const std::string& textureNameValue)
    : ZC_GUI_OBJECT(id), textureName(textureNameValue) {
    typeCode = GUI_TYPE_BUTTON5;
}

void ZC_GUI_BUTTON5::SetState(int32_t value) {
    // Kept even without a mesh; LoadResources shows it once the mesh exists.
    state = value;
    if (mesh) frame_strip::Show(*mesh, state);
}

void ZC_GUI_BUTTON5::SetEnabled(bool value) {
    ZC_GUI_OBJECT::SetEnabled(value);
    // Enabling also drops a hover or press, so the next hover check reports a new enter if the
    // cursor is inside.
    SetState(value ? NORMAL : DISABLED);
}

bool ZC_GUI_BUTTON5::CursorInside() const {
    if (!mesh || gInput == nullptr) return false;
    float x = static_cast<float>(gInput->mousePosition.x);
    float y = static_cast<float>(gInput->mousePosition.y);
    transform->GlobalToLocal(x, y);
    const ZS_VECTOR2 size = mesh->GetSize();
    return 0.0f < x && x < size.x && 0.0f < y && y < size.y;
}

ZS_GUI_EVENT* ZC_GUI_BUTTON5::HoverCheck() {
    if (state == DISABLED) return nullptr;
    if (CursorInside()) {
        // A pressed button stays pressed while the cursor is inside instead of falling back to
        // hover.
        if (state != NORMAL) return nullptr;
        SetState(HOVER);
        focus = true;
        return Report(EVENT_ENTER, enterRecord);
    }
    if (state != HOVER && state != PRESSED) return nullptr;
    SetState(NORMAL);
    focus = false;
    return Report(EVENT_LEAVE, leaveRecord);
}

ZS_GUI_EVENT* ZC_GUI_BUTTON5::Update() {
    hoverAccumulator += gFrameDelta;
    if (hoverAccumulator >= kHoverCheckInterval) {
        // Reset rather than reduced by the interval, so a frame of 0.35 s runs one check, not
        // three.
        hoverAccumulator = 0.0f;
        HoverCheck();
    }
    return nullptr;
}

ZS_GUI_EVENT* ZC_GUI_BUTTON5::OnPointerMove() { return HoverCheck(); }

ZS_GUI_EVENT* ZC_GUI_BUTTON5::OnPointerDown() {
    if (!focus || state != HOVER || gInput == nullptr || !gInput->IsPressedNow(1)) return nullptr;
    SetState(PRESSED);
    return Report(EVENT_PRESS, pressRecord);
}

ZS_GUI_EVENT* ZC_GUI_BUTTON5::OnPointerUp() {
    if (!focus || state != PRESSED || gInput == nullptr || !gInput->IsReleasedNow(1)) return nullptr;
    SetState(CursorInside() ? HOVER : NORMAL);
    return Report(EVENT_CLICK, clickRecord);
}

void ZC_GUI_BUTTON5::Draw() {
    if (visible && mesh) mesh->DrawWorld();
}

void ZC_GUI_BUTTON5::LoadResources() {
    if (!mesh) {
        mesh = frame_strip::Make(AcquireWidgetTexture(textureName), transform);
        frame_strip::Show(*mesh, state);
    } else {
        RestoreWidgetTexture(*mesh, textureName);
    }
    // An alpha change that came before the mesh existed had nothing to act on, so the current
    // alpha is applied here.
    OnAlphaChanged(alpha);
}

void ZC_GUI_BUTTON5::ReleaseResources() {
    if (mesh) GiveBackWidgetTexture(*mesh);
}

void ZC_GUI_BUTTON5::OnAlphaChanged(float value) {
    if (mesh) mesh->SetAlpha(value);
}

}  // namespace ZOR
