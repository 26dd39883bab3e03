/*
 * Turns horizontal dragging into a value and draws the matching fill. LoadResources builds the two
 * meshes once through Make and later only restores their textures, so place and value survive a
 * release. SetValue and OnPointerMove both go through PlaceAt, which works in screen pixels. Draw
 * takes the fill from the runner's position, not from the value.
 */
#include "engine/gui/widgets/gui_simple_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/hot_spot.h"
#include "engine/gui/widgets/widget_texture.h"

namespace ZOR {

ZC_GUI_SIMPLE_SLIDER::ZC_GUI_SIMPLE_SLIDER(int32_t id, const std::string& progressTextureValue,
                                           const std::string& runnerTextureValue)
    : ZC_GUI_OBJECT(id), progressTexture(progressTextureValue), runnerTexture(runnerTextureValue) {}

void ZC_GUI_SIMPLE_SLIDER::Make() {
    // Each mesh gets a transform of its own: the track under the widget, the
    // runner under the track, so the runner moves along the track's centre line.
    progress = MakeWidgetQuad(progressTexture, nullptr);
    progress->transform->parent = transform;
    const ZS_VECTOR2 whole = progress->GetSize();
    progress->SetSize(whole.x * 0.5f, whole.y);
    progress->SetTexel(0.0f, 0.0f, 0.5f, 1.0f);
    progress->SetHotSpot(HS_MID, 0.0f, 0.0f);

    runner = MakeWidgetQuad(runnerTexture, nullptr);
    runner->transform->parent = progress->transform;
    runner->SetHotSpot(HS_MID, 0.0f, 0.0f);
    const ZS_VECTOR2 knob = runner->GetSize();
    hitArea.Set(ZCHitArea::RECTANGLE, knob.x, knob.y, runner->transform);
    // The runner's centre stays half a runner inside either end: a 400-wide texture gives a
    // 200-wide track, and a 40-wide runner leaves 160 to travel, from -80 to 80.
    trackLength = whole.x * 0.5f - knob.x;
}

float ZC_GUI_SIMPLE_SLIDER::ProgressWorldX() const {
    ZS_TRANSFORM global;
    progress->transform->GetGlobal(global);
    return global.position.x;
}

void ZC_GUI_SIMPLE_SLIDER::PlaceAt(float x) {
    const float length = trackLength;
    if (length <= 0.0f) {
        // A track no longer than the runner has one place only: its centre.
        runner->transform->SetPosition(0.0f, 0.0f, 0.0f);
        // Leaves the value untouched and keeps the division below away from a zero length.
        return;
    }
    // With the track's centre at screen x 300 and length 160, left is 220 and right 380; x 260
    // gives value 0.25 and local position -40.
    const float left = ProgressWorldX() - length * 0.5f;
    const float right = left + length;
    if (x <= left) {
        value = 0.0f;
    } else if (x >= right) {
        value = 1.0f;
    } else {
        // Truncating can drop x just below a fractional left end (220.9 becomes 220 against
        // 220.5), hence the clamp.
        value = std::clamp((std::trunc(x) - left) / length, 0.0f, 1.0f);
    }
    runner->transform->SetPosition(value * length - length * 0.5f, 0.0f, 0.0f);
}

void ZC_GUI_SIMPLE_SLIDER::SetValue(float v) {
    value = v;
    // Before Make there is no track to place on, so the value is kept exactly as given, without a
    // clamp.
    if (!runner) return;
    const float left = ProgressWorldX() - trackLength * 0.5f;
    PlaceAt(std::trunc(left + trackLength * v));
}

void ZC_GUI_SIMPLE_SLIDER::Draw() {
    if (!progress) return;
    const ZS_VECTOR2 size = progress->GetSize();
    const float width = size.x;
    progress->DrawWorld();
    ZS_TRANSFORM knob;
    runner->transform->GetGlobal(knob);
    // Measured from the track's left edge to the runner's centre: with width 200 and a 40-wide
    // runner, value 0 fills 0.1 and value 1 fills 0.9.
    const float fill = width > 0.0f ? (knob.position.x - (ProgressWorldX() - width * 0.5f)) / width : 0.0f;
    // The fill keeps the track's pivot, so its left edge stays where the
    // track's is while it is drawn narrower.
    progress->SetTexel(0.5f, 0.0f, 0.5f + fill * 0.5f, 1.0f);
    progress->SetSize(fill * width, size.y);
    progress->DrawWorld();
    // The full size must come back, since the next Draw, GetWidth and GetHeight read it; otherwise
    // the track would shrink with each draw.
    progress->SetSize(width, size.y);
    progress->SetTexel(0.0f, 0.0f, 0.5f, 1.0f);
    runner->DrawWorld();
}

ZS_GUI_EVENT* ZC_GUI_SIMPLE_SLIDER::OnPointerDown() {
    if (!runner || !hitArea.Contains(static_cast<float>(cursorX), static_cast<float>(cursorY))) return nullptr;
    dragging = true;
    return Report(EVENT_PRESS);
}

ZS_GUI_EVENT* ZC_GUI_SIMPLE_SLIDER::OnPointerMove() {
    if (!dragging) return nullptr;
    // Centres the runner on the cursor; the offset of the press within the runner is not kept.
    PlaceAt(static_cast<float>(cursorX));
    return Report(EVENT_DRAG);
}

ZS_GUI_EVENT* ZC_GUI_SIMPLE_SLIDER::OnPointerUp() {
    if (!dragging) return nullptr;
    dragging = false;
    return Report(EVENT_CLICK);
}

float ZC_GUI_SIMPLE_SLIDER::GetWidth() { return progress ? progress->GetSize().x : 0.0f; }
float ZC_GUI_SIMPLE_SLIDER::GetHeight() { return progress ? progress->GetSize().y : 0.0f; }

void ZC_GUI_SIMPLE_SLIDER::LoadResources() {
    if (!progress) {
        Make();
        // A value set before the meshes existed places the runner now.
        SetValue(value);
    } else {
        RestoreWidgetTexture(*progress, progressTexture);
        RestoreWidgetTexture(*runner, runnerTexture);
    }
    OnAlphaChanged(alpha);
}

void ZC_GUI_SIMPLE_SLIDER::ReleaseResources() {
    if (progress) GiveBackWidgetTexture(*progress);
    if (runner) GiveBackWidgetTexture(*runner);
}

void ZC_GUI_SIMPLE_SLIDER::OnAlphaChanged(float a) {
    if (progress) progress->SetAlpha(a);
    if (runner) runner->SetAlpha(a);
}

}  // namespace ZOR
