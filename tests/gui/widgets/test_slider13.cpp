#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/delegate.h"
#include "engine/gui/widgets/gui_slider13.h"
#include "gui/support/widget_fixture.h"

using test::KindOf;
using ZOR::ZC_BASESLIDER;
using ZOR::ZC_GUI_SLIDER13;

namespace {

// Frames 0-8 the parts (idle, hover, pressed), 9 start cap, 10 middle,
// 11 end cap, 12 filled track.
const std::vector<uint32_t> kFrames = {0xFF100000u, 0xFF200000u, 0xFF300000u, 0xFF001000u, 0xFF002000u,
                                       0xFF003000u, 0xFFFF0000u, 0xFFFF8000u, 0xFFFFFF00u, 0xFF0000FFu,
                                       0xFF00FF00u, 0xFF00FFFFu, 0xFFFFFFFFu};

int gValueChanges = 0;
int CountChange(intptr_t) { return ++gValueChanges; }

// A track from (100, 300) to (500, 300) with frames of 20: the ends are pulled
// in to 110 and 490, the first value position lies 30 further in, and a unit
// is 3.2 pixels.
class Slider13 : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        WriteStrip("slider.png", 20, 20, kFrames);
        MountImages();
    }

    ZC_GUI_SLIDER13* Make(float minimum, float maximum, float step, float x1 = 500, float y1 = 300) {
        auto* slider = new ZC_GUI_SLIDER13(4, "slider.png", 100, 300, x1, y1, 20, 1.5f, minimum, maximum, step, 0);
        tree->AddObject(slider);
        tree->RebuildDrawLists();
        tree->LoadResources();
        return slider;
    }

    // Ends the press and starts again on an empty tree.
    void NewTree() {
        input.Release(*tree);
        delete tree;
        tree = new ZCGuiTree();
    }

    // Hover and press the knob where it is.
    void GrabKnob(ZC_GUI_SLIDER13& slider) {
        const ZS_VECTOR3& knob = slider.GetPartTransform(ZC_BASESLIDER::KNOB).position;
        const int x = static_cast<int>(std::lround(knob.x + 300)), y = static_cast<int>(std::lround(knob.y + 300));
        ASSERT_EQ(KindOf(input.MoveTo(*tree, x, y)), EVENT_ENTER);
        ASSERT_EQ(KindOf(input.Press(*tree)), EVENT_PRESS);
    }
};

TEST_F(Slider13, DraggingSnapsToTheStepAndReachesTheEnds) {
    ZC_GUI_SLIDER13* slider = Make(0, 100, 5);
    EXPECT_FLOAT_EQ(slider->GetPixelsPerUnit(), 3.2f);
    EXPECT_FLOAT_EQ(slider->GetPartTransform(ZC_BASESLIDER::KNOB).position.x, -160.0f);  // 140 on screen
    GrabKnob(*slider);
    struct Case {
        int x;
        float value;
    };
    // (x - 140) / 3.2, rounded down, then down to a multiple of 5; above 95 the end.
    for (const Case& c : {Case{258, 35}, Case{447, 95}, Case{450, 95}, Case{460, 100}, Case{480, 100}, Case{141, 0},
                          Case{156, 5}, Case{172, 10}, Case{115, 0}}) {
        ZS_GUI_EVENT* answer = input.MoveTo(*tree, c.x, 300);
        EXPECT_EQ(KindOf(answer), EVENT_TEXT_CHANGED) << c.x;
        EXPECT_FLOAT_EQ(slider->GetValue(), c.value) << c.x;
        EXPECT_EQ(std::fmod(slider->GetValue(), 5.0f), 0.0f);
    }
    input.MoveTo(*tree, 480, 300);
    EXPECT_FLOAT_EQ(slider->GetPartTransform(ZC_BASESLIDER::KNOB).position.x, 160.0f);  // end - inset
    EXPECT_EQ(KindOf(input.Release(*tree)), EVENT_TEXT_CHANGED);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(slider->GetPartState(ZC_BASESLIDER::KNOB), ZC_BASESLIDER::HOVER);
}

TEST_F(Slider13, EndButtonsStepAndClampAndStillAnswer) {
    ZC_GUI_SLIDER13* slider = Make(0, 100, 5);
    gValueChanges = 0;
    slider->valueChangedRecord.reset(ZCDelegate::Create(&CountChange, "changed", 0));
    slider->SetValue(100);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 490, 300)), EVENT_ENTER);
    EXPECT_EQ(KindOf(input.Press(*tree)), EVENT_PRESS);
    EXPECT_EQ(KindOf(input.Release(*tree)), EVENT_TEXT_CHANGED);
    EXPECT_FLOAT_EQ(slider->GetValue(), 100.0f);
    // One part changes per move: the start button's enter comes first.
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 110, 300)), EVENT_ENTER);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 110, 301)), EVENT_LEAVE);
    input.Press(*tree);
    EXPECT_EQ(KindOf(input.Release(*tree)), EVENT_TEXT_CHANGED);
    EXPECT_FLOAT_EQ(slider->GetValue(), 95.0f);
    EXPECT_EQ(gValueChanges, 3);
    // A press far from the track does nothing.
    input.MoveTo(*tree, 300, 500);
    EXPECT_EQ(KindOf(input.Press(*tree)), 0);
}

TEST_F(Slider13, LeavingTheTrackEndsADrag) {
    ZC_GUI_SLIDER13* slider = Make(0, 100, 5);
    GrabKnob(*slider);
    input.MoveTo(*tree, 300, 300);
    EXPECT_FLOAT_EQ(slider->GetValue(), 50.0f);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 300, 400)), EVENT_TEXT_CHANGED);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_FLOAT_EQ(slider->GetValue(), 50.0f);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 320, 300)), 0);
    EXPECT_FLOAT_EQ(slider->GetValue(), 50.0f);
}

TEST_F(Slider13, EmptyRangeAndSmallStepsStaySafe) {
    ZC_GUI_SLIDER13* same = Make(50, 50, 5);
    EXPECT_EQ(same->GetPixelsPerUnit(), 0.0f);
    EXPECT_FLOAT_EQ(same->GetPartTransform(ZC_BASESLIDER::KNOB).position.x, -160.0f);
    GrabKnob(*same);
    input.MoveTo(*tree, 300, 300);
    EXPECT_FLOAT_EQ(same->GetValue(), 50.0f);
    EXPECT_FLOAT_EQ(same->GetPartTransform(ZC_BASESLIDER::KNOB).position.x, -160.0f);
    NewTree();

    // A step of 0 snaps nothing: whole values follow the pointer.
    ZC_GUI_SLIDER13* fine = Make(0, 100, 0);
    GrabKnob(*fine);
    input.MoveTo(*tree, 258, 300);
    EXPECT_FLOAT_EQ(fine->GetValue(), 36.0f);
    NewTree();

    // A range and step beyond any integer type (a damaged description) still
    // snap to a whole step: 36.875e18 down to 30e18.
    ZC_GUI_SLIDER13* huge = Make(0, 1e20f, 1e19f);
    GrabKnob(*huge);
    input.MoveTo(*tree, 258, 300);
    EXPECT_NEAR(huge->GetValue() / 1e19f, 3.0f, 1e-3f);
}

// Ends and radius from a damaged description, beyond the 32-bit range: the
// bounding box clamps instead of overflowing, and its size stays the true
// (non-negative) span.
TEST_F(Slider13, ExtremeEndsAndRadiusClampTheBox) {
    constexpr int32_t kMax = 2147483647;
    constexpr int32_t kMin = -kMax - 1;
    const struct {
        float x0, y0, x1, y1, radius;
        int32_t box[4];
        float width, height;
    } cases[] = {
        {-2e9f, 0, 2e9f, 0, 20, {-2000000010, -20, 2000000010, 20}, 4000000020.0f, 40.0f},
        {0, 0, 100, 0, 1e30f, {kMin, kMin, kMax, kMax}, 4294967295.0f, 4294967295.0f},
        {-3e9f, -3e9f, 3e9f, 3e9f, 20, {kMin, kMin, kMax, kMax}, 4294967295.0f, 4294967295.0f},
        {0, 0, 100, 0, std::nanf(""), {0, 0, 0, 0}, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        ZC_GUI_SLIDER13 slider(4, "slider.png", c.x0, c.y0, c.x1, c.y1, c.radius, 1.5f, 0, 100, 5, 0);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(slider.GetBoundingBox()[i], c.box[i], 64) << i;
        EXPECT_FLOAT_EQ(slider.GetWidth(), c.width);
        EXPECT_FLOAT_EQ(slider.GetHeight(), c.height);
    }
}

TEST_F(Slider13, DrawsItsPiecesAlongTheTrack) {
    ZC_GUI_SLIDER13* slider = Make(0, 100, 5);
    slider->SetValue(50);  // knob at 300
    test::TestImage image = DrawTreeImage("slider13_horizontal");
    const auto rgb = [&](int x, int y) { return image.At(x, y) & 0xFFFFFF; };
    EXPECT_EQ(rgb(110, 300), kFrames[0] & 0xFFFFFF);   // start button
    EXPECT_EQ(rgb(490, 300), kFrames[3] & 0xFFFFFF);   // end button
    EXPECT_EQ(rgb(300, 300), kFrames[6] & 0xFFFFFF);   // knob
    EXPECT_EQ(rgb(200, 300), kFrames[12] & 0xFFFFFF);  // filled up to the knob
    EXPECT_EQ(rgb(400, 300), kFrames[10] & 0xFFFFFF);  // the bare middle
    EXPECT_EQ(rgb(400, 285), 0u);                      // a frame wide: 290 to 310

    delete tree;
    tree = new ZCGuiTree();
    ZC_GUI_SLIDER13* upright = Make(0, 100, 5, 100, 700);
    upright->SetValue(0);
    image = DrawTreeImage("slider13_vertical");
    EXPECT_EQ(rgb(100, 310), kFrames[0] & 0xFFFFFF);
    EXPECT_EQ(rgb(100, 690), kFrames[3] & 0xFFFFFF);
    EXPECT_EQ(rgb(100, 500), kFrames[10] & 0xFFFFFF);
    EXPECT_EQ(rgb(115, 500), 0u);
}

}  // namespace
