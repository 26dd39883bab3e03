/*
 * Builds an application on headless video with a fake clock starting at 50000 ms, publishes it
 * through gApplication for the test, and dismantles both afterwards.
 */
#include "platform/support/app_fixture.h"

#include "engine/platform/app/app_callbacks.h"
#include "engine/platform/app/system_services.h"
#include "platform/support/sdl_events.h"

namespace test {

namespace {

int AnswerOne(intptr_t) { return 1; }

}  // namespace

void AppFixture::SetUp() {
    UseHeadlessVideo();
    clock = std::make_unique<FakeClock>(50000);
    app = std::make_unique<ZCApplication>();
    gApplication = app.get();
    init = std::make_unique<ScopedSlot>(OnInit, AnswerOne);
}

void AppFixture::TearDown() {
    // Shutdown runs while gApplication, the init callback and the fake clock are still in place.
    app->Shutdown();
    gApplication = nullptr;
    app.reset();
    init.reset();
    clock.reset();
    SetScreenSizeOverride(ZS_POINT(0, 0));
}

}  // namespace test
