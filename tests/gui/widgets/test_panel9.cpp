/*
 * Checks that a panel assembled from nine images keeps its corners at image size, gives the space
 * left over to the edges and centre, and answers the pointer according to its size and flags. The
 * fixture loads one 100 x 60 panel at (500, 400) through the tree; the tests then read sizes,
 * probe a drawn image or send pointer input. Each input step starts from where the step before
 * left the pointer.
 */
#include <gtest/gtest.h>

#include "engine/gui/widgets/gui_panel9.h"
#include "gui/support/widget_fixture.h"

using ZOR::ZC_GUI_PANEL9;
using test::KindOf;

namespace {

constexpr uint32_t kCorner = 0xFFFF0000u, kEdge = 0xFF00FF00u, kCentre = 0xFF0000FFu;

// Corners 10 x 10 red, edges 10 x 10 green, centre 10 x 10 blue.
class Panel9 : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        WriteStrip("corner.png", 10, 10, {kCorner});
        WriteStrip("edge.png", 10, 10, {kEdge});
        WriteStrip("centre.png", 10, 10, {kCentre});
        MountImages();
        panel = new ZC_GUI_PANEL9(3, {"corner.png", "edge.png", "corner.png", "edge.png", "centre.png", "edge.png",
                                      "corner.png", "edge.png", "corner.png"});
        panel->SetPosition(500, 400, 0);
        panel->SetSize(100, 60);  // before the pieces exist
        tree->AddObject(panel);
        tree->RebuildDrawLists();
        tree->LoadResources();
    }

    ZC_GUI_PANEL9* panel = nullptr;
};

TEST_F(Panel9, StretchesEdgesAndCentreBetweenFixedCorners) {
    EXPECT_EQ(panel->GetWidth(), 100.0f);
    EXPECT_EQ(panel->GetHeight(), 60.0f);
    // The two corners take 10 pixels at each side, so the centre gets 100 - 20 = 80 by 60 - 20 =
    // 40.
    EXPECT_EQ(panel->GetPiece(4)->GetSize().x, 80.0f);
    EXPECT_EQ(panel->GetPiece(4)->GetSize().y, 40.0f);
    panel->SetVisible(false);  // drawn regardless
    test::TestImage image = DrawTreeImage("panel9_stretched");
    struct Probe {
        int x, y;
        uint32_t colour;
    };
    // The panel covers x 450 to 550 and y 370 to 430. The first nine points are the middles of the
    // pieces, the last two lie 5 pixels outside, where the background has to stay black.
    for (const Probe& p : {Probe{455, 375, kCorner}, Probe{500, 375, kEdge}, Probe{545, 375, kCorner},
                           Probe{455, 400, kEdge}, Probe{500, 400, kCentre}, Probe{545, 400, kEdge},
                           Probe{455, 425, kCorner}, Probe{500, 425, kEdge}, Probe{545, 425, kCorner},
                           Probe{445, 400, 0xFF000000u}, Probe{500, 435, 0xFF000000u}}) {
        EXPECT_EQ(image.At(p.x, p.y) & 0xFFFFFF, p.colour & 0xFFFFFF) << p.x << ", " << p.y;
    }
}

TEST_F(Panel9, NeverSmallerThanItsCorners) {
    panel->SetSize(5, 5);
    EXPECT_EQ(panel->GetMinimumWidth(), 20.0f);
    EXPECT_EQ(panel->GetWidth(), 20.0f);
    EXPECT_EQ(panel->GetHeight(), 20.0f);
    EXPECT_EQ(panel->GetPiece(4)->GetSize().x, 0.0f);
    // At the enforced 20 x 20 the panel ends at x = 510, so 515 is outside, though the fixture's
    // width of 100 would still have covered it.
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 505, 405)), EVENT_ENTER);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 515, 405)), EVENT_LEAVE);
}

TEST_F(Panel9, StaysPutUnlessMovableAndClicksOnRelease) {
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 520, 410)), EVENT_ENTER);
    EXPECT_EQ(KindOf(input.Press(*tree)), EVENT_PRESS);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 530, 420)), 0);
    EXPECT_EQ(panel->GetTransform()->position.x, 500.0f);
    EXPECT_EQ(KindOf(input.Release(*tree)), EVENT_CLICK);

    panel->movable = true;
    input.Press(*tree);
    // The second press happened at (530, 420), where the refused drag had left the pointer, so the
    // panel moves by 10 and not by the 20 since the first press.
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 540, 430)), EVENT_DRAG);
    EXPECT_EQ(panel->GetTransform()->position.x, 510.0f);
    EXPECT_EQ(panel->GetTransform()->position.y, 410.0f);
}

TEST_F(Panel9, DisabledPanelIgnoresEverything) {
    panel->SetEnabled(false);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 520, 410)), 0);
    EXPECT_EQ(KindOf(input.Press(*tree)), 0);
    EXPECT_EQ(KindOf(input.Release(*tree)), 0);
    EXPECT_FALSE(panel->IsOver());
}

}  // namespace
