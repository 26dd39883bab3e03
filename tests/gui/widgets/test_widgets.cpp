/*
 * Drives a panel with a button and a checkbox as its children through the tree, and checks which
 * widget answers each pointer step, the state it ends in and the pixels it draws. The fixture
 * writes the images, mounts them, builds the tree and loads it, then hooks a counting click record
 * to the button. Child positions are offsets from the panel's centre, so the button sits at (250,
 * 200) and the checkbox at (350, 200). The order of the moves matters, because a press or release
 * acts at the last pointer position.
 */
#include <gtest/gtest.h>

#include "engine/core/delegate.h"
#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_checkbox5.h"
#include <fstream>

#include "engine/gui/widgets/gui_panel.h"
#include "engine/gui/widgets/gui_simple_slider.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/graphics/hot_spot.h"
#include "gui/support/bot_frames.h"
#include "gui/support/widget_fixture.h"

using ZOR::ZC_GUI_BUTTON5;
using ZOR::ZC_GUI_CHECKBOX5;
using ZOR::ZC_GUI_PANEL;
using test::KindOf;

namespace {

// Click records get the widget as their argument: count the calls per widget.
int gClicks = 0;
// Holds the widget's address as an integer. The fixture sets only the record's function, so a
// match with the button shows that the button passes itself as the argument.
intptr_t gLastClicked = 0;
int CountClick(intptr_t widget) {
    ++gClicks;
    gLastClicked = widget;
    return 0;
}

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kGrey = 0xFF808080u,
                   kWhite = 0xFFFFFFFFu, kPanel = 0xFF204060u;

// A panel (200 x 100 at 300, 200) holding a button (40 x 20 at its centre
// offset by -50) and a checkbox (16 x 16, offset +50).
class Widgets : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        WriteStrip("panel.png", 200, 100, {kPanel});
        // One colour for each frame, so a probed pixel tells which frame was drawn: green, the
        // second, is the hover frame.
        WriteStrip("button.png", 40, 20, {kRed, kGreen, kBlue, kGrey, kWhite});
        // The first frame, red, is the unchecked box, and the fourth, white, is the mark drawn
        // over it.
        WriteStrip("box.png", 16, 16, {kRed, kGreen, kBlue, kWhite, kGrey});
        // A slider track of 120 x 10 (grey | yellow) with an 8 x 14 runner, and a
        // label in a one-glyph font whose "A" is an 8 x 12 white block.
        WriteStrip("slider_track.png", 120, 10, {kGrey, 0xFFFFFF00u});
        WriteStrip("slider_runner.png", 8, 14, {kBlue});
        WriteStrip("glyph.png", 8, 12, {kWhite});
        // The advance of 10 is wider than the 8 pixel glyph, which leaves a gap of 2 pixels
        // between letters that the read-back test can probe.
        std::ofstream(folder + "/glyph.xml") << R"(<font><info face="block"/>
<common lineHeight="12" base="10" scaleW="8" scaleH="12"/>
<chars><char id="65" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="10"/></chars></font>)";
        MountImages();
        panel = new ZC_GUI_PANEL(1, "panel.png");
        panel->SetPosition(300, 200, 0);
        button = new ZC_GUI_BUTTON5(2, "button.png");
        button->SetPosition(-50, 0, 0);
        box = new ZC_GUI_CHECKBOX5(3, "box.png");
        box->SetPosition(50, 0, 0);
        panel->AddChild(button);
        panel->AddChild(box);
        tree->AddObject(panel);
        tree->RebuildDrawLists();
        tree->LoadResources();
        gClicks = 0;
        gLastClicked = 0;
        clickRecord.function = &CountClick;
        button->clickRecord = &clickRecord;
    }

    ZC_GUI_PANEL* panel = nullptr;
    ZC_GUI_BUTTON5* button = nullptr;
    ZC_GUI_CHECKBOX5* box = nullptr;
    ZCDelegate clickRecord;
};

TEST_F(Widgets, ButtonPressedLeftAndReturnedDoesNotClick) {
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 250, 200)), EVENT_ENTER);
    EXPECT_EQ(button->GetState(), ZC_GUI_BUTTON5::HOVER);
    ZS_GUI_EVENT* press = input.Press(*tree);
    ASSERT_EQ(KindOf(press), EVENT_PRESS);
    EXPECT_EQ(press->id, 2);
    // The press was answered by the button, yet the focus goes to the panel that holds it.
    EXPECT_TRUE(panel->HasFocus());
    // Leaving drops the press along with the hover. The button is merely hovered after the return,
    // so the release that follows has no press to complete.
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 500, 500)), EVENT_LEAVE);
    EXPECT_EQ(button->GetState(), ZC_GUI_BUTTON5::NORMAL);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 250, 200)), EVENT_ENTER);
    EXPECT_NE(KindOf(input.Release(*tree)), EVENT_CLICK);
    EXPECT_EQ(gClicks, 0);

    // The pointer has not moved since the return, so this full press and release on the same spot
    // gives the first click.
    input.Press(*tree);
    ZS_GUI_EVENT* click = input.Release(*tree);
    EXPECT_EQ(KindOf(click), EVENT_CLICK);
    EXPECT_EQ(gClicks, 1);
    EXPECT_EQ(gLastClicked, reinterpret_cast<intptr_t>(button));
    EXPECT_EQ(button->GetState(), ZC_GUI_BUTTON5::HOVER);
}

TEST_F(Widgets, ButtonIgnoresTheRightButtonAndAnyInputWhileDisabled) {
    input.MoveTo(*tree, 250, 200);
    EXPECT_NE(KindOf(input.Press(*tree, 2)), EVENT_PRESS);
    EXPECT_NE(KindOf(input.Release(*tree, 2)), EVENT_CLICK);
    EXPECT_EQ(button->GetState(), ZC_GUI_BUTTON5::HOVER);

    button->SetEnabled(false);
    EXPECT_EQ(button->GetState(), ZC_GUI_BUTTON5::DISABLED);
    // Moves away and back so that the button would have a fresh enter to react to if it were not
    // disabled.
    input.MoveTo(*tree, 500, 500);
    input.MoveTo(*tree, 250, 200);
    // The panel behind it answers; the button does not.
    EXPECT_EQ(input.Press(*tree)->id, 1);
    EXPECT_EQ(button->GetState(), ZC_GUI_BUTTON5::DISABLED);
    EXPECT_EQ(input.Release(*tree)->id, 1);
    {
        // More than the two updates of 0.05 after which an enabled button notices the pointer in
        // the next test; a disabled one must not turn to hover here.
        test::FrameDelta delta(0.2f);
        tree->Update();
    }
    EXPECT_EQ(button->GetState(), ZC_GUI_BUTTON5::DISABLED);
    EXPECT_EQ(gClicks, 0);
    button->SetEnabled(true);
    // The pointer still rests on the button, but enabling it gives the normal state and not the
    // hover one.
    EXPECT_EQ(button->GetState(), ZC_GUI_BUTTON5::NORMAL);
}

TEST_F(Widgets, ButtonHoverIsAlsoNoticedByTheUpdate) {
    input.Place(250, 200);  // no move dispatched
    test::FrameDelta delta(0.05f);
    // The first update leaves the state alone and the second changes it. Both return null, so a
    // hover found this way raises no event, unlike one found by a move.
    EXPECT_EQ(tree->Update(), nullptr);
    EXPECT_EQ(button->GetState(), ZC_GUI_BUTTON5::NORMAL);
    EXPECT_EQ(tree->Update(), nullptr);
    EXPECT_EQ(button->GetState(), ZC_GUI_BUTTON5::HOVER);
}

TEST_F(Widgets, CheckboxPressesThenClicksAndToggles) {
    std::vector<int> kinds;
    kinds.push_back(KindOf(input.MoveTo(*tree, 350, 200)));
    kinds.push_back(KindOf(input.Press(*tree)));
    // The press alone must not toggle the box; the change comes with the release.
    EXPECT_FALSE(box->IsChecked());
    kinds.push_back(KindOf(input.Release(*tree)));
    EXPECT_TRUE(box->IsChecked());
    kinds.push_back(KindOf(input.MoveTo(*tree, 351, 200)));  // every move over a box that is on
    kinds.push_back(KindOf(input.Press(*tree)));
    kinds.push_back(KindOf(input.Release(*tree)));
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(kinds, (std::vector<int>{EVENT_ENTER, EVENT_PRESS, EVENT_CLICK, EVENT_ENTER, EVENT_PRESS, EVENT_CLICK}));
    // Switched off again, but still in its hover variant, as the pointer has stayed on the box.
    EXPECT_EQ(box->GetState(), ZC_GUI_CHECKBOX5::OFF_OVER);
}

TEST_F(Widgets, CheckboxTakesAKeyPressDispatchedAsAPress) {
    input.MoveTo(*tree, 350, 200);
    // The code 32 takes the same path as a mouse button. The checkbox accepts it as a press,
    // whereas the button above turns down code 2.
    EXPECT_EQ(KindOf(input.Press(*tree, 32)), EVENT_PRESS);
    EXPECT_EQ(KindOf(input.Release(*tree, 32)), EVENT_CLICK);
    EXPECT_TRUE(box->IsChecked());
}

TEST_F(Widgets, CheckboxLeftBeforeThePressDoesNothing) {
    input.MoveTo(*tree, 350, 200);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 600, 600)), EVENT_LEAVE);
    // (600, 600) is outside the panel too, so no widget answers and the tree returns null instead
    // of an event.
    EXPECT_EQ(input.Press(*tree), nullptr);
    EXPECT_EQ(input.Release(*tree), nullptr);
    EXPECT_FALSE(box->IsChecked());
    box->SetChecked(true, true);
    EXPECT_EQ(box->GetState(), ZC_GUI_CHECKBOX5::ON);
}

TEST_F(Widgets, PanelIsDraggedAndClickedWhereNoChildAnswers) {
    // (300, 230) is on the panel but below both children, which end at y = 210 and y = 208, so the
    // panel itself takes the press.
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 300, 230)), EVENT_ENTER);
    EXPECT_EQ(KindOf(input.Press(*tree)), EVENT_PRESS);
    EXPECT_TRUE(panel->IsGrabbed());
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 320, 240)), EVENT_DRAG);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 330, 250)), EVENT_DRAG);
    // The panel moves by the pointer's whole way since the press, 30 right and 20 down, from (300,
    // 200) to (330, 220).
    EXPECT_EQ(panel->GetTransform()->position.x, 330.0f);
    EXPECT_EQ(panel->GetTransform()->position.y, 220.0f);
    // A drag that ends with the pointer over the panel still counts as a click.
    EXPECT_EQ(KindOf(input.Release(*tree)), EVENT_CLICK);
    EXPECT_FALSE(panel->IsGrabbed());
    // The button moved with the panel.
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 280, 220)), EVENT_ENTER);
    EXPECT_EQ(button->GetState(), ZC_GUI_BUTTON5::HOVER);

    panel->movable = false;
    input.MoveTo(*tree, 330, 250);
    input.Press(*tree);
    EXPECT_NE(KindOf(input.MoveTo(*tree, 340, 260)), EVENT_DRAG);
    EXPECT_EQ(panel->GetTransform()->position.x, 330.0f);
}

TEST_F(Widgets, ReleaseAfterAFastDragEndsTheGrabWithoutAClick) {
    input.MoveTo(*tree, 300, 230);
    ASSERT_EQ(KindOf(input.Press(*tree)), EVENT_PRESS);
    // One long step: the pointer is outside the old rectangle when tested.
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 700, 600)), EVENT_DRAG);
    EXPECT_FALSE(panel->IsOver());
    // The pointer counts as off the panel, so the release yields no event, but it must still end
    // the grab, or the next move would go on dragging.
    EXPECT_EQ(input.Release(*tree), nullptr);  // not a click
    EXPECT_FALSE(panel->IsGrabbed());
    const float x = panel->GetTransform()->position.x, y = panel->GetTransform()->position.y;
    EXPECT_NE(KindOf(input.MoveTo(*tree, 750, 650)), EVENT_DRAG);
    EXPECT_EQ(panel->GetTransform()->position.x, x);
    EXPECT_EQ(panel->GetTransform()->position.y, y);
}

TEST_F(Widgets, TexturesGoBackOnReleaseAndReturnOnLoad) {
    // Takes a second reference, which keeps the count above zero while the entry is read after the
    // button has given up its own.
    ZCTexture* strip = Texture("button.png");
    ZCResourceEntry* entry = manager.Lookup("button.png");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->useCount, 2);  // the button's and ours
    tree->ReleaseResources();
    EXPECT_EQ(entry->useCount, 1);
    // Releasing twice gives back one reference only, and loading twice below takes only one;
    // otherwise the count would drift from the real number of users.
    tree->ReleaseResources();
    EXPECT_EQ(entry->useCount, 1);
    tree->LoadResources();
    tree->LoadResources();
    EXPECT_EQ(entry->useCount, 2);
    manager.ReleaseTexture(strip);
    EXPECT_EQ(panel->GetWidth(), 200.0f);
}

TEST_F(Widgets, DrawsEveryWidgetAndShowsTheStateFrames) {
    // Panel, button, and the checkbox's box and mark from one texture in one batch.
    EXPECT_EQ(DrawTreeCounted(), 3);
    input.MoveTo(*tree, 250, 200);
    test::TestImage image = DrawTreeImage("widgets_panel_button_checkbox");
    EXPECT_EQ(image.At(300, 230) & 0xFFFFFF, kPanel & 0xFFFFFF);
    EXPECT_EQ(image.At(250, 200) & 0xFFFFFF, kGreen & 0xFFFFFF);  // hover frame
    EXPECT_EQ(image.At(350, 200) & 0xFFFFFF, kRed & 0xFFFFFF);    // unchecked box
    box->SetChecked(true, true);
    image = DrawTreeImage("widgets_checked");
    EXPECT_EQ(image.At(350, 200) & 0xFFFFFF, kWhite & 0xFFFFFF);  // the mark over the box
    // Hiding the panel hides its children as well, so no batch is left to draw.
    panel->SetVisible(false);
    EXPECT_EQ(DrawTreeCounted(), 0);
}

TEST_F(Widgets, PanelWithButtonCheckboxSliderAndLabelReadBack) {
    auto* slider = new ZOR::ZC_GUI_SIMPLE_SLIDER(4, "slider_track.png", "slider_runner.png");
    slider->SetPosition(0, 30, 0);
    slider->SetValue(0.5f);
    auto* label = new ZOR::ZC_GUI_WLABEL(5, "glyph.xml", "glyph.png", L"AAA");
    label->SetPosition(-20, -35, 0);
    label->SetAlignment(HS_UL);
    panel->AddChild(slider);
    panel->AddChild(label);
    // The slider and label join after the fixture has loaded the tree, so the draw lists are
    // rebuilt and resources loaded once more.
    tree->RebuildDrawLists();
    tree->LoadResources();

    input.MoveTo(*tree, 250, 200);
    box->SetChecked(true, true);
    test::TestImage image = DrawTreeImage("widgets_panel_button_checkbox_slider_label");
    EXPECT_EQ(image.At(300, 180) & 0xFFFFFF, kPanel & 0xFFFFFF);
    EXPECT_EQ(image.At(250, 200) & 0xFFFFFF, kGreen & 0xFFFFFF);  // hovered button
    EXPECT_EQ(image.At(350, 200) & 0xFFFFFF, kWhite & 0xFFFFFF);  // checked box
    // The slider is centred at (300, 230) and its runner covers 296 to 304, so 280 and 320 fall on
    // the track at either side of it.
    EXPECT_EQ(image.At(300, 230) & 0xFFFFFF, kBlue & 0xFFFFFF);   // runner at the middle
    EXPECT_EQ(image.At(280, 230) & 0xFFFFFF, 0xFFFF00u);          // fill left of it
    EXPECT_EQ(image.At(320, 230) & 0xFFFFFF, kGrey & 0xFFFFFF);   // track right of it
    // The label's upper left corner is at (280, 165). The first letter covers x 280 to 288 and the
    // next starts at 290, which leaves 289 in the gap.
    EXPECT_EQ(image.At(284, 170) & 0xFFFFFF, kWhite & 0xFFFFFF);  // the first "A"
    EXPECT_EQ(image.At(289, 170) & 0xFFFFFF, kPanel & 0xFFFFFF);  // the gap after it
}

}  // namespace
