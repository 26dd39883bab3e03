/*
 * Turns pointer input into a value along a line between two points and places the knob from that
 * value. Update and the pointer handlers all go through Drive, which ends a drag that left the
 * track, continues a running one, or offers the input to the parts in order until one answers.
 * SetGeometry finds the local ends, SetRange derives the pixels per unit from them, and SetValue
 * places the knob from both, so the three must run in that order.
 */
#include "engine/gui/widgets/gui_baseslider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/saturating_int.h"
#include "engine/platform/app/input.h"

namespace ZOR {

namespace {

float Dot(const ZS_VECTOR2& a, const ZS_VECTOR2& b) { return a.x * b.x + a.y * b.y; }

}  // namespace

ZC_BASESLIDER::ZC_BASESLIDER(int32_t id, float startX, float startY, float endX, float endY, float radiusValue,
                             float buttonDistanceValue, float minimumValue, float maximumValue, float stepValue,
                             float valueValue)
    : ZC_GUI_OBJECT(id),
      buttonDistance(buttonDistanceValue),
      startInput(startX, startY),
      endInput(endX, endY),
      radius(radiusValue),
      minimum(minimumValue),
      maximum(maximumValue),
      step(stepValue),
      value(valueValue) {
    for (int i = 0; i < PART_COUNT; ++i) {
        parts[i].parent = transform;
        // The circle is tied to the part's own transform, so the knob's hit area goes where the
        // knob goes.
        areas[i].Set(ZCHitArea::CIRCLE, radius, 0.0f, &parts[i]);
    }
    // Frame size and inset are still 0 here. A derived class that sets them must call SetGeometry
    // again for them to take effect.
    SetGeometry();
}

// Works from the untouched input points, so repeated calls do not pull the ends in further. Points
// (0, 0) and (200, 0) with a frame size of 20 are pulled to 10 and 190; the widget sits at 100 and
// the local ends are -90 and 90. A radius of 15 then gives a box from -105 to 105 across.
void ZC_BASESLIDER::SetGeometry() {
    unitDirection = endInput - startInput;
    unitDirection.Normalize();
    const ZS_VECTOR2 pulledStart = startInput + unitDirection * (frameSize / 2.0f);
    const ZS_VECTOR2 pulledEnd = endInput - unitDirection * (frameSize / 2.0f);
    const ZS_VECTOR2 middle = (pulledStart + pulledEnd) / 2.0f;
    SetPosition(middle.x, middle.y, 0.0f);
    start = pulledStart - middle;
    end = pulledEnd - middle;
    parts[START_BUTTON].SetPosition(start);
    parts[END_BUTTON].SetPosition(end);
    // Ends and radius come from the description: the box is computed in
    // double and clamped to 32 bits.
    const double r = radius;
    box[0] = SaturateToInt32(std::min<double>(start.x, end.x) - r);
    box[1] = SaturateToInt32(std::min<double>(start.y, end.y) - r);
    box[2] = SaturateToInt32(std::max<double>(start.x, end.x) + r);
    box[3] = SaturateToInt32(std::max<double>(start.y, end.y) + r);
    SetRange();
    SetValue(value);
}

// The inset is taken off at both ends: with ends 180 apart, an inset of 10 and a range of 0 to
// 100, one unit is (180 - 20) / 100 = 1.6 pixels.
void ZC_BASESLIDER::SetRange() {
    const float range = std::fabs(maximum - minimum);
    // An empty range has no pixels per unit: the knob stays at the start.
    pixelsPerUnit = range > 0.0f ? (Distance(start, end) - 2.0f * inset) / range : 0.0f;
    unitsVector = unitDirection * pixelsPerUnit;
    insetVector = unitDirection * inset;
}

void ZC_BASESLIDER::SetValue(float newValue) {
    // The maximum is applied last, so it wins if the minimum is larger.
    value = std::min(std::max(newValue, minimum), maximum);
    // With the numbers from SetRange, value 50 lies 10 + 80 = 90 pixels from the start, the middle
    // of the track.
    parts[KNOB].SetPosition(start + insetVector + unitsVector * (value - minimum));
    OnChanged();
    ZCDelegate::Invoke(valueChangedRecord.get(), 0);
}

ZS_VECTOR2 ZC_BASESLIDER::ScreenCursor(Source source) const {
    if (source == Source::Update) {
        if (gInput == nullptr) return ZS_VECTOR2();
        return ZS_VECTOR2(static_cast<float>(gInput->mousePosition.x), static_cast<float>(gInput->mousePosition.y));
    }
    return ZS_VECTOR2(static_cast<float>(cursorX), static_cast<float>(cursorY));
}

ZS_VECTOR2 ZC_BASESLIDER::ToLocal(const ZS_VECTOR2& screen) const {
    ZS_TRANSFORM global;
    transform->GetGlobal(global);
    // Only the world position is taken off; rotation and scale play no part in the track test.
    return screen - ZS_VECTOR2(global.position.x, global.position.y);
}

bool ZC_BASESLIDER::NearTrack(const ZS_VECTOR2& local) const {
    const float length = Distance(start, end);
    // The distances to both ends may add up to 1.05 times the length. A track of 200 allows 210,
    // which reaches 5 pixels past each end and about 32 to the side at the middle.
    return length * 0.05f >= Distance(end, local) + Distance(start, local) - length;
}

ZS_GUI_EVENT* ZC_BASESLIDER::Update() { return Drive(Source::Update); }

ZS_GUI_EVENT* ZC_BASESLIDER::OnPointerMove() { return Drive(Source::Move); }

ZS_GUI_EVENT* ZC_BASESLIDER::OnPointerDown() {
    // Invoked for each press dispatched here, before the parts are asked whether it concerns them.
    ZCDelegate::Invoke(pressRecord, 0);
    return Drive(Source::Down);
}

ZS_GUI_EVENT* ZC_BASESLIDER::OnPointerUp() {
    ZCDelegate::Invoke(clickRecord, 0);
    return Drive(Source::Up);
}

ZS_GUI_EVENT* ZC_BASESLIDER::Drive(Source source) {
    const ZS_VECTOR2 screen = ScreenCursor(source);
    const ZS_VECTOR2 local = ToLocal(screen);
    const bool near = NearTrack(local);
    if (!near && dragging && states[KNOB] == PRESSED) {
        // Leaving the track ends the drag where the knob is.
        dragging = false;
        // Drag leaves the knob under the pointer while the value is snapped, and does not invoke
        // the value-changed record. Setting the same value again moves the knob to its exact place
        // and invokes the record.
        SetValue(value);
        return SetState(KNOB, IDLE, EVENT_TEXT_CHANGED);
    }
    // A running drag goes first, so that the knob passing over an end
    // button does not make that button hover.
    const bool follows = source == Source::Move || source == Source::Update;
    const bool released = gInput != nullptr && gInput->IsReleasedNow(1);
    // Skipped when the button has just been released, so that DrivePart can handle the release.
    if (follows && near && dragging && states[KNOB] == PRESSED && !released) return Drag(local);
    ZS_GUI_EVENT* answer = nullptr;
    // The first answer ends the loop, so at most one part changes state per call.
    for (int i = 0; i < PART_COUNT && answer == nullptr; ++i) {
        answer = DrivePart(static_cast<Part>(i), source, screen, near);
    }
    return answer;
}

bool ZC_BASESLIDER::MayHover(Part part, Source source) const {
    if (source != Source::Update) return true;
    if (part == START_BUTTON) return states[END_BUTTON] == IDLE && states[KNOB] == IDLE;
    if (part == END_BUTTON) return states[KNOB] == IDLE;
    return true;
}

ZS_GUI_EVENT* ZC_BASESLIDER::DrivePart(Part part, Source source, const ZS_VECTOR2& screen, bool near) {
    const bool inside = areas[part].Contains(screen.x, screen.y);
    const bool pointerDown = source == Source::Down || source == Source::Update;
    const bool pointerUp = source == Source::Up || source == Source::Update;
    switch (states[part]) {
        case IDLE:
            if (source == Source::Down || source == Source::Up) return nullptr;
            if (near && inside && MayHover(part, source)) return SetState(part, HOVER, EVENT_ENTER);
            return nullptr;
        case HOVER:
            if (!inside) {
                dragging = false;
                return SetState(part, IDLE, EVENT_LEAVE);
            }
            if (near && pointerDown && gInput != nullptr && gInput->IsPressedNow(1)) {
                // Set for a press on any part, but only a pressed knob drags, which is why Drive
                // also tests its state.
                dragging = true;
                return SetState(part, PRESSED, EVENT_PRESS);
            }
            return nullptr;
        case PRESSED:
            if (pointerUp && gInput != nullptr && gInput->IsReleasedNow(1)) return Release(part, source, inside);
            return nullptr;
    }
    return nullptr;
}

ZS_GUI_EVENT* ZC_BASESLIDER::Release(Part part, Source source, bool inside) {
    if (part == KNOB) {
        dragging = false;
        SetValue(value);
        return SetState(KNOB, HOVER, EVENT_TEXT_CHANGED);
    }
    // A release seen by the update off the button counts as leaving and does not step the value.
    if (source == Source::Update && !inside) {
        dragging = false;
        return SetState(part, IDLE, EVENT_LEAVE);
    }
    // SetValue clamps, so a step at either limit keeps the limit but still notifies.
    SetValue(part == START_BUTTON ? value - step : value + step);
    return SetState(part, HOVER, EVENT_TEXT_CHANGED);
}

ZS_GUI_EVENT* ZC_BASESLIDER::Drag(const ZS_VECTOR2& cursor) {
    // Projects the cursor onto the track; a point behind the start counts as the start.
    const float along = std::max(0.0f, Dot(cursor - start, unitDirection));
    ZS_VECTOR2 knob = start + unitDirection * along;
    float newValue = minimum;
    if (pixelsPerUnit > 0.0f) newValue = std::floor((Distance(knob, start) - inset) / pixelsPerUnit + minimum);
    // A step below 1 has no whole-number remainder: no snapping then. The
    // remainder is of the whole parts; they are taken as doubles, so that a
    // range or step beyond any integer type from a damaged description
    // stays defined.
    if (step >= 1.0f) {
        // Snaps down to a multiple of the step, counted from 0 and not from the minimum. With an
        // inset of 10, 1.6 pixels per unit, minimum 0 and step 5, a cursor 95 along gives 53.125,
        // floored to 53, then 50.
        newValue -= static_cast<float>(
            std::fmod(std::trunc(static_cast<double>(newValue)), std::trunc(static_cast<double>(step))));
    }
    // Less than a step from the maximum jumps to it, so a maximum that is no multiple stays
    // reachable: with maximum 98 and step 5, 95 becomes 98.
    if (newValue > maximum - step) {
        newValue = maximum;
        knob = end - insetVector;
    }
    // Tested second, so a step larger than the range ends at the minimum.
    if (newValue < minimum + step) {
        newValue = minimum;
        knob = start + insetVector;
    }
    value = newValue;
    parts[KNOB].SetPosition(knob);
    OnChanged();
    return Report(EVENT_TEXT_CHANGED);
}

ZS_GUI_EVENT* ZC_BASESLIDER::SetState(Part part, int32_t state, int32_t kind) {
    // The one place that changes a part's state, so OnChanged follows each change.
    states[part] = state;
    OnChanged();
    return Report(kind);
}

}  // namespace ZOR
