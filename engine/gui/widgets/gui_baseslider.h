#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/delegate.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/hit_area.h"

namespace ZOR {

// A slider whose track runs between two points, with a draggable knob and a
// button at each end that steps the value. A release of an end button or of
// the knob, and every drag step, answer EVENT_TEXT_CHANGED (the value
// changed). The pointer counts only inside an ellipse around the track.
class ZC_BASESLIDER : public ZC_GUI_OBJECT {
public:
    enum Part : int { START_BUTTON = 0, END_BUTTON = 1, KNOB = 2, PART_COUNT = 3 };
    enum PartState : int32_t { IDLE = 0, HOVER = 1, PRESSED = 2 };

    // The points lie in the parent's frame; the widget sits at their midpoint.
    ZC_BASESLIDER(int32_t id, float startX, float startY, float endX, float endY, float radius, float buttonDistance,
                  float minimum, float maximum, float step, float value);

    // Hover, press, release and drag, all from the input's cursor.
    ZS_GUI_EVENT* Update() override;
    ZS_GUI_EVENT* OnPointerUp() override;
    ZS_GUI_EVENT* OnPointerDown() override;
    ZS_GUI_EVENT* OnPointerMove() override;
    // The box's sides may span more than 32 bits hold: subtracted in 64.
    float GetWidth() override { return static_cast<float>(static_cast<int64_t>(box[2]) - box[0]); }
    float GetHeight() override { return static_cast<float>(static_cast<int64_t>(box[3]) - box[1]); }

    // Clamped to the range; places the knob and invokes the value-changed record.
    virtual void SetValue(float value);

    float GetValue() const { return value; }
    float GetMinimum() const { return minimum; }
    float GetMaximum() const { return maximum; }
    float GetStep() const { return step; }
    float GetInset() const { return inset; }
    float GetPixelsPerUnit() const { return pixelsPerUnit; }
    int32_t GetPartState(Part part) const { return states[part]; }
    bool IsDragging() const { return dragging; }
    const ZS_VECTOR2& GetStart() const { return start; }
    const ZS_VECTOR2& GetEnd() const { return end; }
    // Left, top, right, bottom in the widget's frame.
    const int32_t* GetBoundingBox() const { return box; }
    ZS_TRANSFORM& GetPartTransform(Part part) { return parts[part]; }

    // Invoked after every SetValue; made by the loader.
    std::unique_ptr<ZCDelegate> valueChangedRecord;

protected:
    // Pulls the ends in by half a frame, puts the widget at their midpoint and
    // lays out buttons, range and knob again.
    void SetGeometry();
    // Called after a part's state or the knob changed (the drawn form shows it).
    virtual void OnChanged() {}

    float frameSize = 0.0f;
    float buttonDistance;
    float inset = 0.0f;
    ZS_VECTOR2 unitDirection;
    ZS_VECTOR2 unitsVector;
    ZS_VECTOR2 insetVector;
    ZS_VECTOR2 start;
    ZS_VECTOR2 end;
    ZS_TRANSFORM parts[PART_COUNT];

private:
    enum class Source { Update, Down, Up, Move };

    ZS_GUI_EVENT* Drive(Source source);
    ZS_GUI_EVENT* DrivePart(Part part, Source source, const ZS_VECTOR2& cursor, bool near);
    ZS_GUI_EVENT* Release(Part part, Source source, bool inside);
    ZS_GUI_EVENT* Drag(const ZS_VECTOR2& cursor);
    ZS_GUI_EVENT* SetState(Part part, int32_t state, int32_t kind);
    // Whether a part may start hovering from this source (the update keeps
    // the knob before the end button before the start button).
    bool MayHover(Part part, Source source) const;
    // The input's cursor for the update, else the one the move dispatch stored.
    ZS_VECTOR2 ScreenCursor(Source source) const;
    // A screen point relative to the widget's world position.
    ZS_VECTOR2 ToLocal(const ZS_VECTOR2& screen) const;
    bool NearTrack(const ZS_VECTOR2& cursor) const;
    void SetRange();

    ZS_VECTOR2 startInput;
    ZS_VECTOR2 endInput;
    float radius;
    float minimum;
    float maximum;
    float step;
    float value;
    float pixelsPerUnit = 0.0f;
    int32_t box[4] = {0, 0, 0, 0};
    ZCHitArea areas[PART_COUNT];
    int32_t states[PART_COUNT] = {IDLE, IDLE, IDLE};
    bool dragging = false;
};

}  // namespace ZOR
