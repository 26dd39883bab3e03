/*
 * Gives each test a created window, an input and recording callbacks.
 */
#include "platform/support/pump_fixture.h"

#include "engine/platform/app/message_pump.h"
#include "engine/platform/app/system_services.h"
#include "platform/support/sdl_events.h"

namespace test {

void PumpFixture::SetUp() {
    UseHeadlessVideo();
    window = std::make_unique<ZCMainWindow>();
    ASSERT_EQ(window->Create(""), 1);
    input = std::make_unique<ZCInput>();
    PumpMessages(input.get(), window.get());
    // Installed after the first pump, so callbacks set off by the window's creation events are not
    // recorded.
    callbacks = std::make_unique<RecordedCallbacks>();
}

void PumpFixture::TearDown() {
    callbacks.reset();
    // The input is still null when SetUp stopped at its window assertion.
    if (input) input->ClearGlobal();
    input.reset();
    window.reset();
    SetScreenSizeOverride(ZS_POINT(0, 0));
}

void PumpFixture::Pump() { PumpMessages(input.get(), window.get()); }

}  // namespace test
