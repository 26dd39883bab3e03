/*
 * Steps the show and hide fade bots through chosen frame times and checks alpha and visibility on
 * a parent widget and its child, so that the effect on the whole subtree is seen. A test adds a
 * bot to the frame list, runs frames and reads the widgets between them. The tick on which a bot's
 * delay has run out only starts the fade; progress counts from the tick after it. Sending a stop
 * jumps to the final state and lets the bot leave on the next frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/property_map.h"
#include "engine/gui/bots/bot_factories.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/platform/app/frame_clock.h"
#include "gui/support/bot_frames.h"

using ZOR::ZC_GUI_OBJECT;

namespace {

struct FadeFixture : ::testing::Test {
    FadeFixture() : widget(1) { widget.AddChild(child = new ZC_GUI_OBJECT(2)); }
    // The frame time is a global that outlives the fixture, so it goes back to zero here rather
    // than leak into the next test.
    ~FadeFixture() override { gFrameDelta = 0.0f; }

    ZC_GUI_OBJECT widget;
    ZC_GUI_OBJECT* child = nullptr;
    test::FrameList frames;
};

TEST_F(FadeFixture, ShowHidesAtOnceThenFadesInToExactlyOne) {
    frames.Add(new ZCBot_GuiShow(&widget, 1.0f, 0.0f));
    EXPECT_FALSE(widget.IsVisible());
    EXPECT_FALSE(child->IsVisible());
    EXPECT_EQ(widget.GetAlpha(), 0.0f);

    frames.Frame(0.3f);  // starts
    EXPECT_TRUE(child->IsVisible());
    EXPECT_EQ(child->GetAlpha(), 0.0f);
    frames.Frame(0.3f);
    frames.Frame(0.3f);
    EXPECT_GT(child->GetAlpha(), 0.0f);
    EXPECT_LT(child->GetAlpha(), 1.0f);
    // Two steps after the start make 0.6 of the one second fade. The next ones reach 0.9 and 1.2,
    // so the last overshoots and alpha must still land on exactly 1.
    EXPECT_LE(frames.RunUntilEmpty(0.3f, 10), 3);
    EXPECT_EQ(frames.Count(), 0u);
    EXPECT_EQ(child->GetAlpha(), 1.0f);
    EXPECT_TRUE(widget.IsVisible());
}

TEST_F(FadeFixture, AStoppedShowStopsFading) {
    frames.Add(new ZCBot_GuiShow(&widget, 1.0f, 0.0f));
    frames.Frame(0.1f);
    frames.Frame(0.1f);
    frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0);
    EXPECT_EQ(widget.GetAlpha(), 1.0f);
    widget.SetAlpha(0.5f);  // someone else sets it after the stop
    // The stopped bot is still in the list and takes one more frame to go; that frame must not
    // write over the 0.5.
    EXPECT_EQ(frames.RunUntilEmpty(0.1f, 20), 1);
    EXPECT_EQ(widget.GetAlpha(), 0.5f);
    EXPECT_TRUE(widget.IsVisible());
}

TEST_F(FadeFixture, HideFadesOutThenHides) {
    frames.Add(new ZCBot_GuiHide(&widget, 0.5f, 0.2f));
    EXPECT_TRUE(widget.IsVisible());
    frames.Frame(0.1f);
    EXPECT_EQ(widget.GetAlpha(), 1.0f);  // still in its delay
    frames.Frame(0.1f);                  // starts
    frames.Frame(0.25f);
    // 0.25 of the 0.5 second fade is half, so alpha is 1 - 0.5.
    EXPECT_NEAR(child->GetAlpha(), 0.5f, 1e-5f);
    EXPECT_TRUE(widget.IsVisible());
    frames.RunUntilEmpty(0.25f, 10);
    EXPECT_FALSE(child->IsVisible());
    EXPECT_EQ(child->GetAlpha(), 0.0f);
}

TEST_F(FadeFixture, HideWithTimeZeroHidesOnItsStartTickAndEndsOnTheNext) {
    frames.Add(new ZCBot_GuiHide(&widget, 0.0f, 0.0f));
    frames.Frame(0.1f);
    EXPECT_FALSE(widget.IsVisible());
    EXPECT_EQ(widget.GetAlpha(), 0.0f);
    EXPECT_EQ(frames.Count(), 1u);
    frames.Frame(0.1f);
    EXPECT_EQ(frames.Count(), 0u);
}

TEST_F(FadeFixture, AStoppedHideLeavesTheWidgetHiddenAndStopsFading) {
    frames.Add(new ZCBot_GuiHide(&widget, 1.0f, 0.0f));
    frames.Frame(0.1f);
    frames.Frame(0.1f);
    frames.list.Send(ZOR::MSG_STOP, 0, 0, 0, 0);
    EXPECT_FALSE(widget.IsVisible());
    EXPECT_EQ(widget.GetAlpha(), 0.0f);
    EXPECT_EQ(frames.RunUntilEmpty(0.1f, 20), 1);
    EXPECT_EQ(widget.GetAlpha(), 0.0f);
}

TEST_F(FadeFixture, FactoriesReadTimeAndDelay) {
    ZCPropertyMap description;
    description.SetString("time", "0.4");
    description.SetString("delay", "0.1");
    // The factories return bare pointers, and no frame list takes these bots, so the test owns
    // them.
    std::unique_ptr<ZCBot_GuiShow> show(CreateBotGuiShow(description, &widget));
    EXPECT_EQ(show->time, 0.4f);
    EXPECT_EQ(show->GetDelay(), 0.1f);
    EXPECT_EQ(show->widget, &widget);
    std::unique_ptr<ZCBot_GuiHide> hide(CreateBotGuiHide(ZCPropertyMap(), child));
    EXPECT_EQ(hide->time, 0.0f);
    EXPECT_EQ(hide->GetDelay(), 0.0f);
}

}  // namespace
