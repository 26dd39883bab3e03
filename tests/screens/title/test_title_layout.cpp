// Where the title's pieces lie on the screen once shown: the menu's buttons
// below the logo's plate, apart from each other, and on the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/platform/render/texture.h"
#include "screens/support/screen_fixture.h"

namespace test {
namespace {

struct Box {
    float top = 0, bottom = 0;
};

// The widget's rectangle on the screen (its position is its centre), of
// its own height or, for a button (which has no size of its own), of the
// height given.
Box ScreenBox(ZCWindow* window, int32_t id, float givenHeight = 0.0f) {
    Box box;
    ZOR::ZC_GUI_OBJECT* widget = window != nullptr ? window->GetGuiTree()->FindById(id) : nullptr;
    if (widget == nullptr) return box;
    ZS_TRANSFORM global;
    widget->GetTransform()->GetGlobal(global);
    const float height = givenHeight > 0.0f ? givenHeight : widget->GetHeight();
    box.top = global.position.y - height / 2.0f;
    box.bottom = global.position.y + height / 2.0f;
    return box;
}

class TitleLayout : public ScreenFixture {};

TEST_F(TitleLayout, TheMenuButtonsLieBelowTheLogoAndOnTheScreen) {
    ZCWindow* title = ShowAndSettle("title");
    ZCWindow* logo = ShowAndSettle("title_logo");
    ZCWindow* bar = ShowAndSettle("title_top");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(bar, nullptr);
    const Box plate = ScreenBox(logo, 100);
    const Box top = ScreenBox(bar, 1);
    ASSERT_GT(plate.bottom - plate.top, 100.0f);
    EXPECT_GE(plate.top, top.bottom) << "the plate below the title bar";
    // Top to bottom on the screen: play, options, players, trophies, shop,
    // help, exit.
    // A button's states lie side by side in its texture, as tall as it.
    ZCTexture* face = Texture("title_button.png");
    ASSERT_NE(face, nullptr);
    const float height = static_cast<float>(face->GetHeight());
    const int32_t order[] = {1, 2, 6, 4, 7, 5, 3};
    float above = plate.bottom;
    for (int32_t id : order) {
        SCOPED_TRACE(id);
        const Box button = ScreenBox(title, id, height);
        ASSERT_GT(button.bottom - button.top, 20.0f);
        EXPECT_GE(button.top, above + 2.0f) << "apart from what lies above it";
        EXPECT_LE(button.bottom, 768.0f);
        above = button.bottom;
    }
    EXPECT_GE(768.0f - above, 10.0f) << "a margin below the last button";
}

}  // namespace
}  // namespace test
