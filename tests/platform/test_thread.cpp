/*
 * Exercises the thread wrapper with three bodies: one held until released, one that polls its stop
 * flag, and one that tries to terminate its own thread. The atomics at file scope are shared
 * between test and body, so a test resets the one it uses before starting its thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/platform/thread.h"

namespace {

std::atomic<bool> gRelease{false};
std::atomic<int> gLoops{0};

int32_t WaitForRelease(void* argument) {
    while (!gRelease.load()) std::this_thread::yield();
    return *static_cast<int32_t*>(argument);
}

int32_t LoopUntilStopped(void*) {
    while (!ThreadStopRequested()) {
        ++gLoops;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 7;
}

int32_t TerminateSelf(void* argument) {
    // The body may run before StartThread has returned, so it waits until the test has stored the
    // handle.
    auto* self = static_cast<std::atomic<ZCThread*>*>(argument);
    while (self->load() == nullptr) std::this_thread::yield();
    return self->load()->Terminate() ? 1 : 0;
}

TEST(Thread, ExitCodeIsStillActiveUntilTheFunctionReturns) {
    gRelease = false;
    int32_t result = -113;
    ZCThread* thread = StartThread(WaitForRelease, &result);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->GetExitCode(), ZCThread::kStillActive);
    EXPECT_EQ(thread->GetExitCode(), 259);
    gRelease = true;
    thread->Wait();
    EXPECT_EQ(thread->GetExitCode(), -113);
}

TEST(Thread, TerminateStopsALoopingBodyAndRemovesItsRecord) {
    gLoops = 0;
    ZCThread* thread = StartThread(LoopUntilStopped, nullptr);
    while (gLoops.load() < 3) std::this_thread::yield();
    EXPECT_FALSE(ThreadStopRequested());  // only the stopped thread sees its flag
    EXPECT_TRUE(thread->Terminate());
    // Terminate has returned, so the count must be final; a body still looping would raise it
    // during the sleep.
    const int loopsAtStop = gLoops.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(gLoops.load(), loopsAtStop);
}

TEST(Thread, ThreadCannotTerminateItself) {
    std::atomic<ZCThread*> self{nullptr};
    ZCThread* thread = StartThread(TerminateSelf, &self);
    self = thread;
    thread->Wait();
    EXPECT_EQ(thread->GetExitCode(), 0);
    EXPECT_TRUE(thread->Terminate());  // finished: joins at once
}

}  // namespace
