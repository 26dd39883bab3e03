#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/app/input.h"
#include "engine/platform/app/main_window.h"
#include "platform/support/recorded_callbacks.h"

namespace test {

// A real window on the headless driver, an input, and recording callbacks;
// the events of the window's own creation are drained before a test starts.
class PumpFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Pumps once, as the update step does after ageing.
    void Pump();

    std::unique_ptr<ZCMainWindow> window;
    std::unique_ptr<ZCInput> input;
    std::unique_ptr<RecordedCallbacks> callbacks;
};

}  // namespace test
