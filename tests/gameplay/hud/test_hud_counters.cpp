// The counter's floating texts and the multiplier's strip frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/graphics/animation.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/gameplay/hud/hud_multipler.h"
#include "gameplay/support/hud_fixture.h"

namespace {

using test::ElementXml;
using test::ImageXml;
using test::LabelXml;
using test::PanelXml;

std::string CounterSettings(const std::string& link, const std::string& text = "+%i") {
    // The text moves by the shift in one second while its colour keeps the same RGB and its alpha
    // falls from FF to 00. The text is a printf format that receives the gain.
    return "<properties><item key=\"effect_link\" value=\"" + link +
           "\"/><item key=\"effect_time\" value=\"1\"/>"
           "<item key=\"effect_color_start\" value=\"FFF2C14E\"/><item key=\"effect_color_end\" value=\"00F2C14E\"/>"
           "<item key=\"effect_text\" value=\"" + text + "\"/><item key=\"effect_shift\" value=\"0 -40\"/></properties>";
}

class HudCounters : public test::HudFixture {
protected:
    // Label 3 follows the money through its link, while label 4 carries the floating texts and
    // stays hidden between them.
    gcHUD_Counter* MakeCounter(const std::string& text = "+%i") {
        auto* counter = MakeAs<gcHUD_Counter>(
            PanelXml("HUD_COUNTER", LabelXml(3, 900, 30, "0") + LabelXml(4, 900, 60, "float"),
                     "<elements>" + ElementXml(3, {{"link", "player_money"}}) + "</elements>" +
                         CounterSettings("player_money", text)));
        EXPECT_NE(counter, nullptr);
        return counter;
    }
    // Runs frames until the label is hidden again, at most limit.
    int FramesUntilHidden(gcHUD_Counter* counter, int limit) {
        // The count starts at 1, so the result is the number of frames run. The -1 for a label
        // still visible at the limit also fails a lower bound in the caller.
        for (int i = 1; i <= limit; ++i) {
            Frames(counter, 1);
            if (!counter->GetLabel()->IsVisible()) return i;
        }
        return -1;
    }
};

TEST_F(HudCounters, RisesBetweenNonZeroValuesFloatOneTextAfterAnother) {
    UsePlayer();
    gcHUD_Counter* counter = MakeCounter();
    ASSERT_NE(counter->GetLabel(), nullptr);
    EXPECT_FALSE(counter->GetLabel()->IsVisible());
    EXPECT_FLOAT_EQ(counter->GetStartPosition().y, 60.0f);
    // The label stands at 60 and the shift is -40, so the text ends at 20.
    EXPECT_FLOAT_EQ(counter->GetEndPosition().y, 20.0f);
    // The panel must be shown before the values change, since a hidden one queues nothing.
    counter->Show(true);
    Frames(counter, 1);

    // The step from 0 to 100 floats nothing because the old value is zero. Then 100 to 150 gives
    // +50, the repeat and the fall give nothing, and 120 to 180 gives +60, counted from the
    // lowered value and not from the earlier 150.
    const int32_t values[] = {100, 150, 150, 120, 180};
    for (int32_t value : values) SetCounter("player_money", value);
    // +50 shows, +60 waits; the fall and the equal value float nothing.
    ASSERT_EQ(counter->GetQueue().size(), 2u);
    // The text on display stays at the front of the queue until it is done, so a size of 2 means
    // one showing and one waiting.
    EXPECT_EQ(counter->GetQueue()[0], L"+50");
    EXPECT_EQ(counter->GetQueue()[1], L"+60");
    EXPECT_EQ(counter->GetLabel()->GetText(), L"+50");
    EXPECT_TRUE(counter->GetLabel()->IsVisible());
    EXPECT_EQ(counter->GetLastValue(), 180);

    // Halfway the first text is halfway up and half faded.
    Frames(counter, 5);
    // A frame of 1/8 s moves the text 40 / 8 = 5 units. Five frames give 35, or 40 if the first
    // one only starts the motion, and the tolerance covers both.
    EXPECT_NEAR(counter->GetLabel()->GetTransform()->position.y, 40.0f, 5.1f);
    // The colour is ARGB, so the top byte is the alpha; the wide bounds only ask that the fade is
    // well under way.
    const uint32_t alpha = counter->GetLabel()->GetFont().GetColor() >> 24;
    EXPECT_GT(alpha, 0x40u);
    EXPECT_LT(alpha, 0xC0u);
    // The second starts when the first is done, from the start again, in
    // the start colour.
    for (int i = 0; i < 20 && counter->GetQueue().size() == 2; ++i) Frames(counter, 1);
    // The loop stops on the very frame that drops the first text, so the second has not moved or
    // faded yet.
    ASSERT_EQ(counter->GetQueue().size(), 1u);
    EXPECT_EQ(counter->GetLabel()->GetText(), L"+60");
    EXPECT_TRUE(counter->GetLabel()->IsVisible());
    EXPECT_FLOAT_EQ(counter->GetLabel()->GetTransform()->position.y, 60.0f);
    EXPECT_EQ(counter->GetLabel()->GetFont().GetColor(), 0xFFF2C14Eu);
    // It takes the full text time (1 s at 1/8 s a frame, after its start).
    const int frames = FramesUntilHidden(counter, 20);
    // Eight frames of 1/8 s make the full second, and up to two more are allowed for starting and
    // ending.
    EXPECT_GE(frames, 8);
    EXPECT_LE(frames, 10);
    EXPECT_TRUE(counter->GetQueue().empty());
    // The linked label followed every change.
    EXPECT_EQ(static_cast<ZOR::ZC_GUI_WLABEL*>(counter->GetGuiTree()->FindById(3))->GetText(), L"180");
}

TEST_F(HudCounters, AHiddenPanelFloatsNothingButFollowsTheValue) {
    UsePlayer();
    gcHUD_Counter* counter = MakeCounter();
    SetCounter("player_money", 100);
    SetCounter("player_money", 150);
    EXPECT_TRUE(counter->GetQueue().empty());
    EXPECT_FALSE(counter->GetLabel()->IsVisible());
    // The last value is kept up to date even while nothing floats; otherwise the first gain after
    // showing would be far too large.
    EXPECT_EQ(counter->GetLastValue(), 150);
    counter->Show(true);
    Frames(counter, 1);
    // The gain counts from the value followed while hidden.
    SetCounter("player_money", 200);
    // From 150 to 200 is +50; a count from the last value before hiding would give another text.
    ASSERT_EQ(counter->GetQueue().size(), 1u);
    EXPECT_EQ(counter->GetQueue()[0], L"+50");
    // Other properties are not watched.
    SetCounter("player_joker_amount", 5);
    // From 5 to 9 is a rise between non-zero values, so it would float if this property were
    // watched.
    SetCounter("player_joker_amount", 9);
    EXPECT_EQ(counter->GetQueue().size(), 1u);
    // Showing again empties the queue and hides the label.
    counter->Hide(true);
    // Two frames are only a quarter of the text's second, so the text cannot have run out by
    // itself before the panel is shown again.
    Frames(counter, 2);
    counter->Show(true);
    EXPECT_TRUE(counter->GetQueue().empty());
    EXPECT_FALSE(counter->GetLabel()->IsVisible());
}

TEST_F(HudCounters, AFormatFromDataThatDoesNotFitShowsAsPlainText) {
    UsePlayer();
    // The gain is an integer, and a %s would make printf read it as a pointer, so such a format
    // must never reach it with the number.
    gcHUD_Counter* counter = MakeCounter("+%s coins");
    counter->Show(true);
    Frames(counter, 1);
    SetCounter("player_money", 10);
    SetCounter("player_money", 25);
    ASSERT_EQ(counter->GetQueue().size(), 1u);
    EXPECT_EQ(counter->GetQueue()[0], L"+%s coins");
}

TEST_F(HudCounters, WithoutLabelFourNothingFloats) {
    UsePlayer();
    // Widget 4 exists here but is an image, so finding the id is not enough: it must also be a
    // label.
    auto* counter = MakeAs<gcHUD_Counter>(PanelXml("HUD_COUNTER", ImageXml(4, 10, 10), CounterSettings("player_money")));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetLabel(), nullptr);
    counter->Show(true);
    SetCounter("player_money", 10);
    // From 10 to 20 would queue +10 if there were a label to show it.
    SetCounter("player_money", 20);
    EXPECT_TRUE(counter->GetQueue().empty());
}

TEST_F(HudCounters, MultiplierFillChoosesTheStripFrameTestedAsAFloat) {
    auto* multiplier = MakeAs<gcHUD_Multipler>(
        PanelXml("HUD_MULTIPLER", ImageXml(1, 512, 30, 10) + LabelXml(4, 512, 60, ""), CounterSettings("multipler_value")));
    ASSERT_NE(multiplier, nullptr);
    EXPECT_EQ(multiplier->GetAnimation(), nullptr);  // bound when opened
    multiplier->Open();
    ZOR::G_ANIMATION* strip = multiplier->GetAnimation();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->frames, 10);
    EXPECT_EQ(strip->GetFrame(), 0);

    struct Case {
        float fill;
        int frame;  // the frame shown after it
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The cases share one strip and run in order, so a rejected fill shows the frame of the case
    // before it. A fill from 0 up to but not including 1 picks the whole part of fill times 10:
    // 0.37 gives 3.7, so frame 3. NaN and -0.25 leave 9, then 0.1 moves to 1 and the huge and
    // infinite values leave that. The range must be tested before the conversion, because
    // converting such floats to an integer is undefined.
    const Case cases[] = {
        {0.0f, 0}, {0.5f, 5}, {0.37f, 3}, {0.999f, 9}, {1.0f, 9},  // full: unchanged
        {nan, 9},  {-0.25f, 9}, {0.1f, 1}, {1e30f, 1}, {-1e30f, 1}, {std::numeric_limits<float>::infinity(), 1},
    };
    for (const Case& c : cases) {
        SetLevelFloat("multipler_percent", c.fill);
        EXPECT_EQ(strip->GetFrame(), c.frame) << c.fill;
    }
    // Another property leaves the frame.
    SetLevelFloat("score_earned", 0.0f);
    EXPECT_EQ(strip->GetFrame(), 1);
    multiplier->Close(true);
}

}  // namespace
