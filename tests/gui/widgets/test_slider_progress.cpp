/*
 * Checks how a slider turns a pointer position into a value from 0 to 1 and back into a runner
 * position, and how a progress bar clamps its percentage and reports completion. The helpers add
 * one widget to the tree and load it, so that the tests can compare exact coordinates, drawn
 * pixels and event kinds. Completions are counted in a global, which the fixture clears before
 * each test. Both widgets take their two colours from one strip, the plain frame first and the
 * filled one second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <pugixml.hpp>

#include "engine/core/delegate.h"
#include "engine/gui/widgets/gui_progress_bar.h"
#include "engine/gui/widgets/gui_simple_slider.h"
#include "gui/support/widget_fixture.h"

using ZOR::ZC_GUI_PROGRESS_BAR;
using ZOR::ZC_GUI_SIMPLE_SLIDER;
using test::KindOf;

namespace {

constexpr uint32_t kTrack = 0xFF808080u, kFill = 0xFF00FF00u, kKnob = 0xFFFF0000u, kBack = 0xFF202020u,
                   kBar = 0xFFFFFF00u;

int gCompletions = 0;
// The record holds a plain function pointer, which cannot capture the fixture, hence the global
// counter.
int CountCompletion(intptr_t) {
    ++gCompletions;
    return 0;
}

// Resolves the runner's transform to its global position, so the result can be compared directly
// with pointer coordinates and with the 260 to 340 range.
float RunnerWorldX(const ZC_GUI_SIMPLE_SLIDER& slider) {
    ZS_TRANSFORM global;
    slider.GetRunner()->transform->GetGlobal(global);
    return global.position.x;
}

// A slider whose track is 100 x 20 (texture 200 wide: track | fill) with a
// 20 x 20 runner, centred at (300, 400): the runner's centre runs from 260
// to 340. A progress bar of 100 x 10 centred at (500, 500).
class SliderProgress : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        WriteStrip("track.png", 100, 20, {kTrack, kFill});
        WriteStrip("runner.png", 20, 20, {kKnob});
        // As wide as the track, which leaves this runner no room to travel.
        WriteStrip("wide_runner.png", 100, 20, {kKnob});
        WriteStrip("bar.png", 100, 10, {kBack, kBar});
        MountImages();
        gCompletions = 0;
    }

    ZC_GUI_SIMPLE_SLIDER* AddSlider(const char* runnerTexture, float value) {
        auto* slider = new ZC_GUI_SIMPLE_SLIDER(6, "track.png", runnerTexture);
        slider->SetPosition(300, 400, 0);
        slider->SetValue(value);  // before the meshes exist, as the options screen does
        tree->AddObject(slider);
        tree->RebuildDrawLists();
        tree->LoadResources();
        return slider;
    }

    ZC_GUI_PROGRESS_BAR* AddBar() {
        pugi::xml_document document;
        document.load_string(R"(<PROGRESS_BAR ID="8" TEXTURE="bar.png"/>)");
        auto* bar = new ZC_GUI_PROGRESS_BAR();
        EXPECT_TRUE(bar->Load(document.first_child()));
        bar->SetPosition(500, 500, 0);
        // The bar is given the address of this fixture member, not of a local, so the record is
        // still there when a test calls SetPercent after AddBar has returned.
        completion.function = &CountCompletion;
        bar->completionRecord = &completion;
        tree->AddObject(bar);
        tree->RebuildDrawLists();
        tree->LoadResources();
        return bar;
    }

    ZCDelegate completion;
};

TEST_F(SliderProgress, SliderValueSetBeforeLoadingPlacesTheRunner) {
    ZC_GUI_SIMPLE_SLIDER* slider = AddSlider("runner.png", 0.25f);
    // The travel is the track less the runner, 100 - 20 = 80. A value of 0.25 therefore puts the
    // runner's centre at 260 + 0.25 * 80 = 280.
    EXPECT_EQ(slider->GetTrackLength(), 80.0f);
    EXPECT_EQ(RunnerWorldX(*slider), 280.0f);
    EXPECT_EQ(slider->value, 0.25f);
    slider->SetValue(1.5f);  // kept on the track
    EXPECT_EQ(slider->value, 1.0f);
    EXPECT_EQ(RunnerWorldX(*slider), 340.0f);
}

TEST_F(SliderProgress, SliderDragsPastBothEndsToExactlyZeroAndOne) {
    ZC_GUI_SIMPLE_SLIDER* slider = AddSlider("runner.png", 0.5f);
    // At value 0.5 the runner covers 290 to 310. A press at 250 hits only the bare track and must
    // neither start a drag nor make the value jump; 305 is on the runner.
    input.MoveTo(*tree, 250, 400);  // on the track, off the runner
    EXPECT_EQ(KindOf(input.Press(*tree)), 0);
    input.Release(*tree);
    input.MoveTo(*tree, 305, 405);
    EXPECT_EQ(KindOf(input.Press(*tree)), EVENT_PRESS);
    EXPECT_TRUE(slider->IsDragging());
    // Once grabbed, the runner follows the pointer far outside the slider, in y as well, and stops
    // at the ends of its travel.
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 1000, 700)), EVENT_DRAG);
    EXPECT_EQ(slider->value, 1.0f);
    EXPECT_EQ(RunnerWorldX(*slider), 340.0f);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, -40, 10)), EVENT_DRAG);
    EXPECT_EQ(slider->value, 0.0f);
    EXPECT_EQ(RunnerWorldX(*slider), 260.0f);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 290, 400)), EVENT_DRAG);
    // (290 - 260) / 80 = 0.375. The runner's centre goes to the pointer itself: the 5 pixels
    // between them at the press are not kept, which would have given 0.3125.
    EXPECT_EQ(slider->value, 0.375f);
    EXPECT_EQ(KindOf(input.Release(*tree)), EVENT_CLICK);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 330, 400)), 0);
    EXPECT_EQ(slider->value, 0.375f);
}

// With a travel of 0 there is no length to divide the pointer offset by. The value must stay
// finite all the same, and the runner keeps to the middle whatever the value or the pointer says.
TEST_F(SliderProgress, SliderWithATrackNoLongerThanItsRunnerStaysCentred) {
    ZC_GUI_SIMPLE_SLIDER* slider = AddSlider("wide_runner.png", 0.7f);
    EXPECT_EQ(slider->GetTrackLength(), 0.0f);
    EXPECT_EQ(RunnerWorldX(*slider), 300.0f);
    input.MoveTo(*tree, 300, 400);
    EXPECT_EQ(KindOf(input.Press(*tree)), EVENT_PRESS);
    input.MoveTo(*tree, 900, 400);
    EXPECT_TRUE(std::isfinite(slider->value));
    EXPECT_EQ(RunnerWorldX(*slider), 300.0f);
    DrawTreeCounted();
}

TEST_F(SliderProgress, DisabledSliderIgnoresEverything) {
    ZC_GUI_SIMPLE_SLIDER* slider = AddSlider("runner.png", 0.5f);
    slider->SetEnabled(false);
    // All these points would hit the runner or drag it if the slider were enabled, so a kind of 0
    // at each step shows that none of them gets through.
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 300, 400)), 0);
    EXPECT_EQ(KindOf(input.Press(*tree)), 0);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 330, 400)), 0);
    EXPECT_EQ(KindOf(input.Release(*tree)), 0);
    EXPECT_EQ(slider->value, 0.5f);
}

TEST_F(SliderProgress, SliderDrawsTrackFillUpToTheRunnerAndRunner) {
    AddSlider("runner.png", 0.25f);
    // Track, fill and runner: three quads, two textures.
    EXPECT_GE(DrawTreeCounted(), 2);
    test::TestImage image = DrawTreeImage("simple_slider_quarter");
    // The runner is centred at 280 and covers 270 to 290. The track shows its filled frame to the
    // left of it, here at 255, and its plain frame to the right, here at 320.
    EXPECT_EQ(image.At(255, 400) & 0xFFFFFF, kFill & 0xFFFFFF);
    EXPECT_EQ(image.At(280, 400) & 0xFFFFFF, kKnob & 0xFFFFFF);
    EXPECT_EQ(image.At(320, 400) & 0xFFFFFF, kTrack & 0xFFFFFF);
}

TEST_F(SliderProgress, ProgressClampsAndShowsTheRatio) {
    ZC_GUI_PROGRESS_BAR* bar = AddBar();
    EXPECT_EQ(bar->GetWidth(), 100.0f);
    EXPECT_EQ(bar->GetHeight(), 10.0f);
    struct Case {
        float percent, shown;
    };
    // The bar is 100 pixels wide, so the fill's width in pixels equals the percentage. The 0 and
    // 40 after the first full value show that the full flag is cleared again.
    for (const Case& c : {Case{150.0f, 100.0f}, Case{-10.0f, 0.0f}, Case{40.0f, 40.0f}, Case{100.0f, 100.0f}}) {
        bar->SetPercent(c.percent);
        EXPECT_EQ(bar->GetPercent(), c.shown) << c.percent;
        EXPECT_EQ(bar->full, c.shown == 100.0f) << c.percent;
        EXPECT_EQ(bar->GetFill().GetWidth(), c.shown) << c.percent;
    }
    bar->SetPercent(150.0f);
    // The bar covers 450 to 550, so 548 and 452 test the last and first few pixels; at 50 percent
    // the fill ends at 500, between the two points probed.
    test::TestImage image = DrawTreeImage("progress_full");
    EXPECT_EQ(image.At(548, 500) & 0xFFFFFF, kBar & 0xFFFFFF);
    bar->SetPercent(-10.0f);
    image = DrawTreeImage("progress_empty");
    EXPECT_EQ(image.At(452, 500) & 0xFFFFFF, kBack & 0xFFFFFF);
    bar->SetPercent(50.0f);
    image = DrawTreeImage("progress_half");
    EXPECT_EQ(image.At(460, 500) & 0xFFFFFF, kBar & 0xFFFFFF);
    EXPECT_EQ(image.At(540, 500) & 0xFFFFFF, kBack & 0xFFFFFF);
}

TEST_F(SliderProgress, ProgressCompletionFiresOncePerArming) {
    ZC_GUI_PROGRESS_BAR* bar = AddBar();
    struct Step {
        float percent;
        int completions;
    };
    // Reaching 100 fires and disarms; any value below 100 arms again. So 120 and the second 100
    // add nothing, while 99.9 and -5 each allow one more completion, three in all.
    const Step steps[] = {{50, 0}, {100, 1}, {120, 1}, {100, 1}, {99.9f, 1}, {100, 2}, {-5, 2}, {300, 3}};
    for (const Step& step : steps) {
        bar->SetPercent(step.percent);
        EXPECT_EQ(gCompletions, step.completions) << step.percent;
    }
    EXPECT_FALSE(bar->IsArmed());
    tree->ReleaseResources();
    tree->LoadResources();  // reloading is no new arming
    EXPECT_EQ(gCompletions, 3);
}

TEST_F(SliderProgress, ProgressBarNeedsAnId) {
    pugi::xml_document document;
    document.load_string(R"(<PROGRESS_BAR TEXTURE="bar.png"/>)");
    ZC_GUI_PROGRESS_BAR bar;
    EXPECT_EQ(bar.GetId(), -1);  // no id until one is read
    // Without an ID attribute loading fails and leaves the id at -1, even though the texture is
    // named.
    EXPECT_FALSE(bar.Load(document.first_child()));
    EXPECT_EQ(bar.GetId(), -1);
}

}  // namespace
