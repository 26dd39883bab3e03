/*
 * Attaches recording objects to a window and checks which messages reach them as it opens,
 * updates, takes pointer input and closes, and who deletes them. The recorders write to a vector
 * owned by the test, which must outlive them because their destructors log too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/base_object.h"
#include "engine/gui/windows/window.h"
#include "engine/platform/app/frame_clock.h"
#include "gui/support/window_fixture.h"

using test::LoadDescription;
using test::LoggingWindow;

namespace {

// An object that notes the messages it gets (ticks and draws apart) and its
// own deletion.
class Recorder : public ZOR::ZC_BASE {
public:
    Recorder(std::vector<std::string>& log, const char* tag) : log(log), tag(tag) {}
    ~Recorder() override { log.push_back(tag + " deleted"); }
    int32_t Handle(int32_t message, float, float, float, intptr_t data) override {
        if (message == ZOR::MSG_TICK) ++ticks;
        // Ticks and draws return before the log, so the comparisons see only single events.
        if (message == ZOR::MSG_TICK || message == ZOR::MSG_DRAW) return 0;
        log.push_back(tag + " " + std::to_string(message) + ":" + std::to_string(data));
        return 0;
    }
    std::vector<std::string>& log;
    std::string tag;
    int ticks = 0;
};

class WindowObjects : public test::WindowFixture {};

TEST_F(WindowObjects, ObjectsHearTheWindowsOpenCloseAndPointerMessages) {
    std::vector<std::string> log;
    auto* window = new LoggingWindow();
    ASSERT_TRUE(LoadDescription(*window, "<w _name='w' _typeOpen='SH_MOMENTAL'/>"));
    auto* first = new Recorder(log, "first");
    window->AddObject(first);
    window->AddObject(nullptr);  // nothing to add
    EXPECT_EQ(window->GetObjectCount(), 1u);

    window->Open();
    // A line reads tag, message number, data; opening alone sends message 50, before any show.
    EXPECT_EQ(log, (std::vector<std::string>{"first 50:0"}));
    window->Show(true);
    gFrameDelta = kDelta;
    window->Update();
    EXPECT_EQ(first->ticks, 1);
    log.clear();
    window->OnPointerMove();
    // The key state is set by hand before each pointer call, in place of real input.
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kPressedNow;
    window->OnPointerDown(1);
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kReleasedNow;
    window->OnPointerUp(1);
    // The move carries 0, while press and release carry the button number 1.
    EXPECT_EQ(log, (std::vector<std::string>{"first 49:0", "first 47:1", "first 48:1"}));

    log.clear();
    window->Close(true);
    EXPECT_EQ(log, (std::vector<std::string>{"first 51:0"}));

    // Taken out, the object is the caller's again; the window deletes only
    // what it still holds.
    auto* second = new Recorder(log, "second");
    window->AddObject(second);
    EXPECT_TRUE(window->RemoveObject(first));
    EXPECT_FALSE(window->RemoveObject(first));
    EXPECT_EQ(window->GetObjectCount(), 1u);
    log.clear();
    window->Open();
    EXPECT_EQ(log, (std::vector<std::string>{"second 50:0"}));
    log.clear();
    delete window;
    // Only second is named: first was removed earlier and is deleted by the test itself.
    EXPECT_EQ(log, (std::vector<std::string>{"second deleted"}));
    delete first;
    // The frame time is global, so it is put back for the tests that follow.
    gFrameDelta = 0.0f;
}

}  // namespace
