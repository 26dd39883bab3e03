/*
 * Runs a checkbox as a small state machine whose state number is also the strip frame shown. A
 * pointer move sets the hover, a press needs that hover, and a release needs the press before it
 * toggles the box. The on state has no hover or pressed frames of its own, so two flags carry
 * these and Draw turns them into a box frame under the mark.
 */
#include "engine/gui/widgets/gui_checkbox5.h"

#include "engine/graphics/hot_spot.h"
#include "engine/gui/widgets/frame_strip.h"
#include "engine/gui/widgets/widget_texture.h"

namespace ZOR {

ZC_GUI_CHECKBOX5::ZC_GUI_CHECKBOX5(int32_t id, const std::string& textureNameValue)
    : ZC_GUI_CHECKBOX_INTERFACE(id), textureName(textureNameValue) {
    typeCode = GUI_TYPE_CHECKBOX5;
}

void ZC_GUI_CHECKBOX5::ShowState() {
    if (mesh) frame_strip::Show(*mesh, state);
}

void ZC_GUI_CHECKBOX5::SetChecked(bool on, bool) {
    // The second argument is ignored: the change shows at once and reports no event.
    state = on ? ON : OFF;
    ShowState();
}

ZS_GUI_EVENT* ZC_GUI_CHECKBOX5::OnPointerMove() {
    ZS_GUI_EVENT* answer = nullptr;
    if (hitArea.Contains(static_cast<float>(cursorX), static_cast<float>(cursorY))) {
        if (state == ON) {
            overWhileOn = true;
            focus = true;
            answer = Report(EVENT_ENTER, enterRecord);
        } else if (state == OFF) {
            state = OFF_OVER;
            answer = Report(EVENT_ENTER, enterRecord);
            focus = true;
        }
    } else if (state == ON) {
        overWhileOn = false;
        // Dropping the press here means that a release away from a checked box leaves it on.
        pressed = false;
    } else if (state == OFF_OVER) {
        state = OFF;
        pressed = false;
        answer = Report(EVENT_LEAVE, leaveRecord);
        focus = false;
    }
    ShowState();
    return answer;
}

ZS_GUI_EVENT* ZC_GUI_CHECKBOX5::OnPointerDown() {
    if (state == OFF_OVER && focus) {
        state = OFF_PRESSED;
        ShowState();
    } else if (!(state == ON && overWhileOn)) {
        // A press counts only on a box the pointer has already moved over.
        return nullptr;
    }
    pressed = true;
    return Report(EVENT_PRESS, pressRecord);
}

ZS_GUI_EVENT* ZC_GUI_CHECKBOX5::OnPointerUp() {
    if (!pressed) return nullptr;
    if (state == ON) {
        // Goes to the hover state and not to OFF, because leaving a checked box would have cleared
        // the press.
        state = OFF_OVER;
    } else if (state == OFF_PRESSED) {
        state = ON;
    } else {
        return nullptr;
    }
    pressed = false;
    ShowState();
    return Report(EVENT_CLICK, clickRecord);
}

void ZC_GUI_CHECKBOX5::Draw() {
    if (!visible || !mesh) return;
    if (state == ON) {
        // The empty box first, in its hover or pressed look, then the mark.
        const int box = !overWhileOn ? OFF : (pressed ? OFF_PRESSED : OFF_OVER);
        // One mesh is drawn twice with different frames: a checked box that is hovered but not
        // pressed draws frame 1, then frame 3. The mesh ends on the frame that matches the state.
        frame_strip::Show(*mesh, box);
        mesh->DrawWorld();
        frame_strip::Show(*mesh, ON);
    }
    mesh->DrawWorld();
}

void ZC_GUI_CHECKBOX5::SetSize(float w, float h) {
    if (!mesh) return;
    mesh->SetSize(w, h);
    mesh->SetHotSpot(HS_MID, 0, 0);
    // Resized along with the mesh, so the area that reacts matches the one drawn.
    hitArea.SetWidth(w);
    hitArea.SetHeight(h);
}

void ZC_GUI_CHECKBOX5::LoadResources() {
    if (!mesh) {
        mesh = frame_strip::Make(AcquireWidgetTexture(textureName), transform);
        const ZS_VECTOR2 size = mesh->GetSize();
        // Set only when the mesh is first made, so a reload does not undo a hit size given through
        // SetSize.
        hitArea.Set(ZCHitArea::RECTANGLE, size.x, size.y, transform);
        ShowState();
    } else {
        RestoreWidgetTexture(*mesh, textureName);
    }
}

void ZC_GUI_CHECKBOX5::ReleaseResources() {
    // The mesh itself stays, which sends the next load to the restoring branch.
    if (mesh) GiveBackWidgetTexture(*mesh);
}

void ZC_GUI_CHECKBOX5::OnAlphaChanged(float value) {
    if (mesh) mesh->SetAlpha(value);
}

}  // namespace ZOR
