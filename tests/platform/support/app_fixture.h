#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/app/application.h"
#include "platform/support/fake_clock.h"
#include "platform/support/recorded_callbacks.h"

namespace test {

// An application of its own (not the process-wide instance) on the headless
// driver, its clocks on a fake clock that only sleeps and the callbacks move,
// and an init callback that answers 1. Shut down after each test.
class AppFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<FakeClock> clock;
    std::unique_ptr<ZCApplication> app;
    std::unique_ptr<ScopedSlot> init;
};

}  // namespace test
