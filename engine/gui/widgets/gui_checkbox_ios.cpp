/*
 * Runs a two-state switch made of two textured quads, with the knob's transform parented to the
 * panel's. The first LoadResources makes the quads and later calls only put their textures back,
 * so the value and the knob's place survive a release. A press goes through OnPointerDown to
 * SetChecked, which hands a move to bots; Update ticks that move, and its finish callback sets
 * idle, which lets the next toggle through.
 */
#include "engine/gui/widgets/gui_checkbox_ios.h"

#include "engine/graphics/hot_spot.h"
#include "engine/gui/bots/bot_move.h"
#include "engine/gui/widgets/widget_texture.h"
#include "engine/platform/app/input.h"

namespace ZOR {

ZC_GUI_CHECKBOX_IOS::ZC_GUI_CHECKBOX_IOS(int32_t id, const std::string& panelTextureValue,
                                         const std::string& knobTextureValue)
    : ZC_GUI_CHECKBOX_INTERFACE(id), panelTexture(panelTextureValue), knobTexture(knobTextureValue) {
    typeCode = GUI_TYPE_CHECKBOX_IOS;
}

// A move still running holds the knob's transform: it goes first.
ZC_GUI_CHECKBOX_IOS::~ZC_GUI_CHECKBOX_IOS() { bots.Clear(); }

void ZC_GUI_CHECKBOX_IOS::Make() {
    panel = MakeWidgetQuad(panelTexture, transform);
    panel->SetHotSpot(HS_MID, 0.0f, 0.0f);
    knob = MakeWidgetQuad(knobTexture, nullptr);
    knob->transform->parent = panel->transform;
    knob->SetHotSpot(HS_MID, 0.0f, 0.0f);
    const ZS_VECTOR2 panelSize = panel->GetSize();
    const ZS_VECTOR2 knobSize = knob->GetSize();
    hitArea.Set(ZCHitArea::RECTANGLE, panelSize.x, panelSize.y, panel->transform);
    // Half the width difference keeps the centred knob flush with the panel's side: a panel 100
    // wide and a knob 40 wide give 30, so at -30 the knob's left edge lies at -50.
    const float travel = (panelSize.x - knobSize.x) * 0.5f;
    onPosition = ZS_VECTOR3(-travel, 0.0f, 0.0f);
    offPosition = ZS_VECTOR3(travel, 0.0f, 0.0f);
    // No test of the value is needed: it starts as true, and SetChecked refuses every change until
    // the knob exists.
    knob->transform->SetPosition(onPosition);
    made = true;
}

void ZC_GUI_CHECKBOX_IOS::SetChecked(bool value, bool instant) {
    if (!knob || value == on || !idle) return;
    // The value flips before the slide starts, so IsChecked gives the new one while the knob is
    // still on its way.
    on = value;
    const ZS_VECTOR3 target = on ? onPosition : offPosition;
    if (instant) {
        idle = true;
        knob->transform->SetPosition(target);
        return;
    }
    // Only OnMoveFinished raises this again after a slide, so without Update calls the switch
    // would refuse further changes, instant ones included.
    idle = false;
    auto* move = new ZCBot_Move(knob->transform, knob->transform->position, target, kMoveSeconds, 0.0f);
    move->SetFinishCallback(reinterpret_cast<intptr_t>(this), &OnMoveFinished);
    bots.Add(move);
}

void ZC_GUI_CHECKBOX_IOS::OnMoveFinished(intptr_t self) { reinterpret_cast<ZC_GUI_CHECKBOX_IOS*>(self)->idle = true; }

ZS_GUI_EVENT* ZC_GUI_CHECKBOX_IOS::Update() {
    bots.Update();
    return nullptr;
}

void ZC_GUI_CHECKBOX_IOS::Draw() {
    if (!made) return;
    panel->DrawWorld();
    knob->DrawWorld();
}

ZS_GUI_EVENT* ZC_GUI_CHECKBOX_IOS::OnPointerDown() {
    if (!made || gInput == nullptr) return nullptr;
    const ZS_POINT& cursor = gInput->mousePosition;
    if (!hitArea.Contains(static_cast<float>(cursor.x), static_cast<float>(cursor.y))) return nullptr;
    SetChecked(!on, false);
    return Report(EVENT_CLICK, clickRecord);
}

void ZC_GUI_CHECKBOX_IOS::LoadResources() {
    if (!made) {
        Make();
    } else {
        RestoreWidgetTexture(*panel, panelTexture);
        RestoreWidgetTexture(*knob, knobTexture);
    }
    OnAlphaChanged(alpha);
}

void ZC_GUI_CHECKBOX_IOS::ReleaseResources() {
    if (panel) GiveBackWidgetTexture(*panel);
    if (knob) GiveBackWidgetTexture(*knob);
}

void ZC_GUI_CHECKBOX_IOS::OnAlphaChanged(float a) {
    if (panel) panel->SetAlpha(a);
    if (knob) knob->SetAlpha(a);
}

}  // namespace ZOR
