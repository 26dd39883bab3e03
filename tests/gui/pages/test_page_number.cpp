#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/gui/pages/gui_page_number.h"
#include "gui/support/widget_fixture.h"

using ZOR::ZC_GUI_BUTTON5;
using test::KindOf;

namespace {

constexpr uint32_t kCurrent = 0xFFFF0000u, kOther = 0xFF0000FFu, kBlack = 0xFF000000u;

// The indicator at (512, 600): dots from a 64 x 16 texture (32-pixel dots,
// red for the current page, blue for the others), a previous button 200
// pixels left and a next button 200 pixels right, each 40 x 20.
constexpr const char* kIndicator = R"(<PAGE_NUMBER ID="20" FILE="dots.png">
  <BUTTONS>
    <BUTTON5 ID="21" TEXTURE="previous.png"><TRANSFORM>-200 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></BUTTON5>
    <BUTTON5 ID="22" TEXTURE="next.png"><TRANSFORM>200 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></BUTTON5>
  </BUTTONS>
</PAGE_NUMBER>)";

void CountChange(intptr_t counter) { ++*reinterpret_cast<int*>(counter); }

class PageNumber : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        WriteStrip("dots.png", 32, 16, {kCurrent, kOther});
        WriteStrip("previous.png", 40, 20, {0xFF00FF00u, 0xFF00FFFFu, 0xFFFFFF00u, 0xFF808080u, 0xFF404040u});
        WriteStrip("next.png", 40, 20, {0xFF00FF00u, 0xFF00FFFFu, 0xFFFFFF00u, 0xFF808080u, 0xFF404040u});
        MountImages();
        ASSERT_TRUE(document.load_string(kIndicator));
        indicator = new ZCGUI_PageNumber(document.first_child());
        indicator->SetPosition(512, 600, 0);
        indicator->SetChangeCallback(reinterpret_cast<intptr_t>(&changes), &CountChange);
        tree->AddObject(indicator);
        tree->RebuildDrawLists();
        tree->LoadResources();
    }

    int PreviousState() const { return indicator->GetPreviousButton()->GetState(); }
    int NextState() const { return indicator->GetNextButton()->GetState(); }
    // Moves onto the button at that x and clicks; the release's answer.
    ZS_GUI_EVENT* ClickAt(int x) {
        input.MoveTo(*tree, x, 600);
        return input.Click(*tree);
    }

    pugi::xml_document document;
    ZCGUI_PageNumber* indicator = nullptr;
    int changes = 0;
};

TEST_F(PageNumber, ReadsItsButtonsFromTheDescription) {
    EXPECT_EQ(indicator->GetId(), 20);
    EXPECT_EQ(indicator->GetPreviousButton()->GetId(), 21);
    EXPECT_EQ(indicator->GetNextButton()->GetId(), 22);
    EXPECT_EQ(indicator->GetPreviousButton()->GetTransform()->parent, indicator->GetTransform());
    EXPECT_FLOAT_EQ(indicator->GetNextButton()->GetTransform()->position.x, 200.0f);
    // A 64-pixel texture gives dots 32 pixels apart.
    EXPECT_FLOAT_EQ(indicator->GetDots().GetDotWidth(), 32.0f);
    // Without a description the buttons still exist.
    pugi::xml_document bare;
    bare.load_string(R"(<PAGE_NUMBER ID="5"/>)");
    ZCGUI_PageNumber loose(bare.first_child());
    ASSERT_NE(loose.GetPreviousButton(), nullptr);
    ASSERT_NE(loose.GetNextButton(), nullptr);
}

TEST_F(PageNumber, ButtonsFollowTheFirstLastAndOnlyPage) {
    struct Case {
        int32_t count, current;
        int previous, next;
    };
    const Case cases[] = {
        {3, 0, ZC_GUI_BUTTON5::DISABLED, ZC_GUI_BUTTON5::NORMAL},
        {3, 1, ZC_GUI_BUTTON5::NORMAL, ZC_GUI_BUTTON5::NORMAL},
        {3, 2, ZC_GUI_BUTTON5::NORMAL, ZC_GUI_BUTTON5::DISABLED},
        {1, 0, ZC_GUI_BUTTON5::DISABLED, ZC_GUI_BUTTON5::DISABLED},
        {0, 0, ZC_GUI_BUTTON5::DISABLED, ZC_GUI_BUTTON5::DISABLED},  // no pages: nowhere to go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.current << " of " << c.count);
        indicator->SetCount(c.count);
        indicator->SetCurrent(0);
        indicator->SetCurrent(c.current);
        EXPECT_EQ(indicator->GetCurrent(), c.current);
        EXPECT_EQ(PreviousState(), c.previous);
        EXPECT_EQ(NextState(), c.next);
    }
    // A count that shrinks below the current page leaves no next page.
    indicator->SetCount(4);
    indicator->SetCurrent(3);
    indicator->SetCount(2);
    EXPECT_EQ(NextState(), ZC_GUI_BUTTON5::DISABLED);
    EXPECT_EQ(PreviousState(), ZC_GUI_BUTTON5::NORMAL);
}

TEST_F(PageNumber, ClicksMoveTheDotAndRunTheCallbackButNotPastTheEnds) {
    indicator->SetCount(2);
    // Previous on the first page is disabled: nothing happens.
    EXPECT_EQ(ClickAt(312), nullptr);
    EXPECT_EQ(changes, 0);
    ZS_GUI_EVENT* click = ClickAt(712);
    ASSERT_EQ(KindOf(click), EVENT_CLICK);
    EXPECT_EQ(click->id, 20);
    EXPECT_EQ(indicator->GetCurrent(), 1);
    EXPECT_EQ(changes, 1);
    // The next button went disabled under the pointer and cannot be pressed.
    EXPECT_EQ(NextState(), ZC_GUI_BUTTON5::DISABLED);
    EXPECT_EQ(ClickAt(712), nullptr);
    EXPECT_EQ(indicator->GetCurrent(), 1);
    EXPECT_EQ(KindOf(ClickAt(312)), EVENT_CLICK);
    EXPECT_EQ(indicator->GetCurrent(), 0);
    EXPECT_EQ(changes, 2);
    // The previous button, disabled again, stays so though it is hovered.
    EXPECT_EQ(PreviousState(), ZC_GUI_BUTTON5::DISABLED);
}

TEST_F(PageNumber, DotsChangeOnlyWithinTheCount) {
    ZCPageDots dots;
    dots.SetCount(3);
    dots.Previous();
    EXPECT_EQ(dots.GetCurrent(), 0);
    dots.Next();
    dots.Next();
    dots.Next();
    EXPECT_EQ(dots.GetCurrent(), 2);
    dots.SetCurrent(7);
    dots.SetCurrent(-1);
    EXPECT_EQ(dots.GetCurrent(), 2);
    // A smaller count leaves the current dot alone.
    dots.SetCount(1);
    EXPECT_EQ(dots.GetCurrent(), 2);
}

TEST_F(PageNumber, DrawsOneDotPerPageWithTheCurrentHighlighted) {
    indicator->SetCount(1);
    test::TestImage one = DrawTreeImage("page_number_one_page");
    auto at = [](const test::TestImage& image, int x, int y) { return image.argb[static_cast<size_t>(y) * image.width + x]; };
    EXPECT_EQ(at(one, 496, 600), kBlack);

    indicator->SetCount(2);
    test::TestImage two = DrawTreeImage("page_number_two_pages");
    // The row starts one dot left of the centre: dot 0 from 480, dot 1 from 512.
    EXPECT_EQ(at(two, 496, 600), kCurrent);
    EXPECT_EQ(at(two, 528, 600), kOther);
    EXPECT_EQ(at(two, 470, 600), kBlack);
    EXPECT_EQ(at(two, 550, 600), kBlack);

    indicator->SetCount(3);
    indicator->SetCurrent(2);
    test::TestImage three = DrawTreeImage("page_number_three_pages");
    // An odd count reaches half a dot further right.
    EXPECT_EQ(at(three, 496, 600), kOther);
    EXPECT_EQ(at(three, 560, 600), kCurrent);
    // The buttons draw with the dots: the next button disabled (dark grey).
    EXPECT_EQ(at(three, 712, 600), 0xFF404040u);

    indicator->SetVisible(false);
    test::TestImage hidden = DrawTreeImage("page_number_hidden");
    EXPECT_EQ(at(hidden, 496, 600), kBlack);
}

}  // namespace
