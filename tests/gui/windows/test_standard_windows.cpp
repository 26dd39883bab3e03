/*
 * Tests the confirm window and the simple window through the window manager, from a description on
 * disk to clicks and drawn pixels. A confirm window turns a button id into a yes or no answer and
 * a numeric result, calls the callbacks and hides itself; a simple window only reports the click
 * and stays. The callbacks get the address of a local record as their user value, so the record
 * has to live until the callback is cleared or can no longer run. Drawing is checked by reading
 * single pixels back from the screen.
 */
#include <gtest/gtest.h>

#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_confirm.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/gui/windows/window_simple.h"
#include "gui/support/window_fixture.h"
#include "platform/support/gl_test_window.h"

using test::gWindowLog;

namespace {

// The result starts at 99, which none of the three buttons gives, so a callback that did not run
// can be told from one that delivered 0.
struct Answer {
    int answers = 0;
    bool yes = false;
    int results = 0;
    int32_t result = 99;
};

void OnAnswer(intptr_t user, bool yes) {
    auto* a = reinterpret_cast<Answer*>(user);
    ++a->answers;
    a->yes = yes;
}

void OnResult(intptr_t user, int32_t result) {
    auto* a = reinterpret_cast<Answer*>(user);
    ++a->results;
    a->result = result;
}

class StandardWindows : public test::WindowFixture {
protected:
    // The order counts: the descriptions are written before the images are mounted, and the
    // windows are loaded after that. The confirm description has an empty GUI element, so its
    // three buttons are added by hand, at offsets from the window's centre.
    void SetUp() override {
        WindowFixture::SetUp();
        WriteDescription("confirm.xml",
                         "<window _type='G_WINDOW_CONFIRM' _name='confirm' _typeOpen='SH_MOVE_DOWN' "
                         "_typeClose='SH_MOVE_UP' _modal='1'><GUI/></window>");
        WriteDescription("plain.xml", "<window _type='T' _name='plain'/>");
        WriteDescription("slide.xml", "<window _type='T' _name='slide' _typeOpen='SH_MOVE_DOWN'/>");
        MountImages();
        confirm = dynamic_cast<ZCWindow_Confirm*>(manager->LoadWindow("confirm.xml"));
        ASSERT_NE(confirm, nullptr);
        ASSERT_NE(manager->LoadWindow("plain.xml"), nullptr);
        AddButton(*confirm, ZCWindow_Confirm::ID_YES, -60, 0);
        AddButton(*confirm, ZCWindow_Confirm::ID_NO, 60, 0);
        AddButton(*confirm, ZCWindow_Confirm::ID_CLOSE, 0, -40);
    }

    test::TestImage DrawManager(const std::string& name) {
        fixture.render.SetClearColor(0xFF000000u);
        fixture.render.BeginFrame();
        fixture.render.Clear();
        manager->Draw();
        // The batch is flushed before the read-back, or sprites still queued would be missing from
        // the image. The clear colour is opaque black, so a red value of 255 can only come from a
        // widget.
        fixture.render.FlushBatch();
        test::TestImage image =
            test::ReadBackBuffer(fixture.render.GetBackBufferWidth(), fixture.render.GetBackBufferHeight());
        test::SaveTestImage(image, name);
        fixture.render.EndFrame();
        return image;
    }

    ZCWindow_Confirm* confirm = nullptr;
};

// The first three rows pair each button with its answer and result: yes gives 1, no gives -1, and
// close gives 0 while still answering false. The id 7 belongs to no button, so neither callback
// runs, the record keeps its starting values and the window stays up.
TEST_F(StandardWindows, ConfirmAnswersByButton) {
    struct Case {
        int32_t id;
        int answers;
        bool yes;
        int32_t result;
        bool hides;
    } cases[] = {
        {ZCWindow_Confirm::ID_YES, 1, true, 1, true},
        {ZCWindow_Confirm::ID_NO, 1, false, -1, true},
        {ZCWindow_Confirm::ID_CLOSE, 1, false, 0, true},
        {7, 0, false, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Answer a;
        ASSERT_EQ(manager->ShowConfirm("confirm", reinterpret_cast<intptr_t>(&a), &OnAnswer, true), confirm);
        confirm->SetResultCallback(reinterpret_cast<intptr_t>(&a), &OnResult);
        Frames(1);
        confirm->OnButton(c.id);
        EXPECT_EQ(a.answers, c.answers);
        EXPECT_EQ(a.yes, c.yes);
        // The answer and result callbacks fire together, once per known button, so one expected
        // count serves both.
        EXPECT_EQ(a.results, c.answers);
        EXPECT_EQ(a.result, c.result);
        Frames(6);
        EXPECT_EQ(manager->FindVisibleWindow("confirm") == nullptr, c.hides);
        // The row with the unknown id leaves the window shown, so it is hidden here to give the
        // next row a fresh show.
        manager->Hide("confirm", true);
        Frames(2);
        // The record is a local of this iteration; the window outlives it and must not keep its
        // address.
        confirm->SetAnswerCallback(0, nullptr);
        confirm->SetResultCallback(0, nullptr);
    }
}

TEST_F(StandardWindows, ConfirmAnswersAClickAndIsDrawnOverTheScreen) {
    manager->Show("plain", true);
    Answer a;
    ASSERT_EQ(manager->ShowConfirmWithResult("confirm", reinterpret_cast<intptr_t>(&a), &OnResult, false), confirm);
    Frames(5);  // slid in
    ASSERT_FALSE(confirm->IsInTransition());
    // The screen centre is (512, 384), so the buttons at offsets -60, 60 and -40 land on the
    // pixels read below, and the centre itself shows background.
    const test::TestImage image = DrawManager("confirm_window");
    EXPECT_EQ(image.Red(512 - 60, 384), 255);  // the yes and no buttons, normal frame
    EXPECT_EQ(image.Red(512 + 60, 384), 255);
    EXPECT_EQ(image.Red(512, 384), 0);
    EXPECT_EQ(image.Red(512, 344), 255);  // close

    // The modal confirm takes a press that misses its buttons.
    EXPECT_TRUE(ClickAt(100, 100));
    EXPECT_TRUE(ClickAt(512 - 60, 384));
    EXPECT_EQ(a.results, 1);
    EXPECT_EQ(a.result, 1);
    Frames(6);
    EXPECT_EQ(manager->FindVisibleWindow("confirm"), nullptr);
    EXPECT_NE(std::find(gWindowLog.begin(), gWindowLog.end(), "click.confirm.3"), gWindowLog.end());
}

TEST_F(StandardWindows, ConfirmCallbacksOnlyForConfirmWindows) {
    Answer a;
    // A window of another class is still shown, but the null return tells the caller that no
    // answer callback was attached.
    EXPECT_EQ(manager->ShowConfirm("plain", reinterpret_cast<intptr_t>(&a), &OnAnswer, true), nullptr);
    EXPECT_NE(manager->FindVisibleWindow("plain"), nullptr);  // shown all the same
    EXPECT_EQ(manager->ShowConfirm("missing", 0, &OnAnswer, true), nullptr);
    EXPECT_EQ(confirm->GetMessageLabel(), nullptr);  // no widget 2
}

TEST_F(StandardWindows, WindowMidSlideIsDrawnWhereItsRootIs) {
    ZCWindow* slide = manager->LoadWindow("slide.xml");
    ASSERT_NE(slide, nullptr);
    AddButton(*slide, 1);
    manager->Show("slide", false);
    Frames(4);  // three quarters of the way from y -384 to 384
    // The slide covers 768 pixels from -384, and -384 + 0.75 * 768 = 192. The first frame shows
    // the start, which is why four frames make only three quarters.
    EXPECT_FLOAT_EQ(slide->GetRootTransform().position.y, 192.0f);
    const test::TestImage image = DrawManager("window_mid_slide");
    EXPECT_EQ(image.Red(512, 192), 255);
    // The resting place at the centre is still black, so the button was drawn at the moving root
    // and not at the target.
    EXPECT_EQ(image.Red(512, 384), 0);
}

void LogSimpleClick(intptr_t, int32_t id) { gWindowLog.push_back("clicked " + std::to_string(id)); }

class SimpleWindow : public test::WindowFixture {};

// A simple window's button does nothing of its own: the click reaches the
// window's click callback and the manager's report, and the window stays.
TEST_F(SimpleWindow, ButtonsOnlyClick) {
    // The class has to be registered before the load, which finds it by the _type attribute.
    RegisterWindowClass<ZCWindow_Simple>("T_SIMPLE");
    WriteDescription("simple.xml", "<window _type='T_SIMPLE' _name='simple'/>");
    MountImages();
    ZCWindow* window = manager->LoadWindow("simple.xml");
    ASSERT_NE(dynamic_cast<ZCWindow_Simple*>(window), nullptr);
    AddButton(*window, 3);
    window->SetEventCallback(EVENT_CLICK, 0, &LogSimpleClick);
    manager->Show("simple", true);
    Frames(1);
    // Showing the window may log lines of its own; clearing them leaves only what the click
    // causes.
    gWindowLog.clear();
    EXPECT_TRUE(ClickAt(512, 384));
    // The window's own callback runs before the manager's report.
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"clicked 3", "click.simple.3"}));
    Frames(6);
    EXPECT_EQ(manager->FindVisibleWindow("simple"), window);
    EXPECT_TRUE(window->IsShown());
    EXPECT_TRUE(window->IsOpen());
}

}  // namespace
